// What the controls tell the user: the tooltip of every control from the controls' table, a
// pointing hand over each hot spot, and the mouse wheel over the knob, which turns it like the two
// turn buttons. The slider's tooltip works out its example from the pulses per revolution as RPM
// SETUP has them now.
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "core/state.h"
#include "engine/controls.h"
#include "engine/facekeys.h"
#include "window/form1.h"
#include "window/form1layout.h"
#include "window/hotspot.h"
#include "window/imagebox.h"
#include "window/knobwheel.h"
#include "window/shape.h"

// The setting reads 0 until the first "ON", which loads the factory PUL/REV; the example is the
// RPM the instrument's count gives, at most RPM_LIMIT.
QString SliderHint(uint32_t pulsesPerRev100) {
    char text[SLIDER_HINT_SIZE];
    SliderHintText(pulsesPerRev100, text);
    return QString::fromLatin1(text);
}

void Form1::AddControlHints() {
    for (HotSpot* spot : {Image3, Image5, Image6}) spot->setCursor(Qt::PointingHandCursor);
    for (QWidget* control : findChildren<QWidget*>()) {
        for (const form1::DesignerName& entry : form1::DESIGNER_NAMES) {
            char hint[CONTROL_HINT_SIZE];
            ControlHintText(PlaceOf(entry.control), hint);
            if (hint[0] && control->objectName() == QLatin1String(entry.name))
                control->setToolTip(QString::fromLatin1(hint));
        }
    }
    // The slider and the two labels that name it share one tooltip, written when it is shown.
    for (QWidget* slider : {static_cast<QWidget*>(TrackBar1), static_cast<QWidget*>(Label1),
                            static_cast<QWidget*>(Label13)}) {
        slider->setToolTip(SliderHint(State.PulsesPerRev100));
        slider->installEventFilter(this);
    }
    const KnobWheelFilter* wheel = new KnobWheelFilter(Image5);  // the knob owns it
    connect(wheel, &KnobWheelFilter::clockwise, this, &Form1::Button3Click);
    connect(wheel, &KnobWheelFilter::antiClockwise, this, &Form1::Button4Click);
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ToolTip && watched->isWidgetType())
        static_cast<QWidget*>(watched)->setToolTip(SliderHint(State.PulsesPerRev100));
    return QWidget::eventFilter(watched, event);
}
