// What the controls tell the user: a pointing hand and a tooltip over each hot spot, tooltips on
// the two turn buttons, and the mouse wheel over the knob, which turns it like those buttons.
#include <QPushButton>

#include "pcmain/qt/form1.h"
#include "shell/qt/hotspot.h"
#include "shell/qt/knobwheel.h"

void Form1::AddControlHints() {
    for (HotSpot* spot : {Image3, Image5, Image6}) spot->setCursor(Qt::PointingHandCursor);
    Image3->setToolTip(QStringLiteral("F1 (up)"));
    Image5->setToolTip(QStringLiteral("Push knob (turn it with the mouse wheel)"));
    Image6->setToolTip(QStringLiteral("F2 (down)"));
    Button3->setToolTip(QStringLiteral("Turn the knob clockwise"));
    Button4->setToolTip(QStringLiteral("Turn the knob anticlockwise"));
    const KnobWheel* wheel = new KnobWheel(Image5);  // the knob owns it
    connect(wheel, &KnobWheel::clockwise, this, &Form1::Button3Click);
    connect(wheel, &KnobWheel::antiClockwise, this, &Form1::Button4Click);
}
