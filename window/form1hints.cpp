// What the controls tell the user: a tooltip on every control, a pointing hand over each hot spot,
// and the mouse wheel over the knob, which turns it like the two turn buttons. The slider's
// tooltip works out its example from the pulses per revolution as RPM SETUP has them now.
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <algorithm>

#include "core/measurement.h"
#include "core/settings.h"
#include "core/state.h"
#include "window/form1.h"
#include "window/hotspot.h"
#include "window/imagebox.h"
#include "window/knobwheel.h"
#include "window/shape.h"

namespace {

constexpr uint32_t EXAMPLE_PULSES = 2250;

}  // namespace

// The setting reads 0 until the first "ON", which loads the factory PUL/REV; the example is the
// RPM the instrument's count gives, at most RPM_LIMIT.
QString SliderHint(uint32_t pulsesPerRev100) {
    const uint32_t perRev = pulsesPerRev100 != 0 ? pulsesPerRev100 : FACTORY_PULSES_PER_REV100;
    const uint32_t rpm = std::min(PulseCountRpmOf(EXAMPLE_PULSES, perRev), RPM_LIMIT);
    return QStringLiteral("Engine sensor: pulses per half second. %1 gives %2 RPM at %3.%4 pulses "
                          "per revolution")
        .arg(EXAMPLE_PULSES)
        .arg(rpm)
        .arg(perRev / 100)
        .arg(perRev % 100, 2, 10, QLatin1Char('0'));
}

void Form1::AddControlHints() {
    for (HotSpot* spot : {Image3, Image5, Image6}) spot->setCursor(Qt::PointingHandCursor);
    Image3->setToolTip(QStringLiteral("F1 (up)"));
    Image5->setToolTip(QStringLiteral("Push knob (turn it with the mouse wheel)"));
    Image6->setToolTip(QStringLiteral("F2 (down)"));
    Button3->setToolTip(QStringLiteral("Turn the knob clockwise"));
    Button4->setToolTip(QStringLiteral("Turn the knob anticlockwise"));
    Button1->setToolTip(QStringLiteral("Power the instrument on (loads the factory settings)"));
    Button2->setToolTip(QStringLiteral("Power the instrument off"));
    CheckBox3->setToolTip(QStringLiteral("Ten times the step on the pulses-per-revolution line "
                                         "of RPM SETUP (PUL/REV: 0.10 instead of 0.01)"));
    Shape1->setToolTip(QStringLiteral("Alarm output"));
    const QString lcd = QStringLiteral("The instrument's LCD, 114 x 64 pixels at twice its size");
    Panel1->setToolTip(lcd);
    Image1->setToolTip(lcd);
    // The slider and the two labels that name it share one tooltip, written when it is shown.
    for (QWidget* slider : {static_cast<QWidget*>(TrackBar1), static_cast<QWidget*>(Label1),
                            static_cast<QWidget*>(Label13)}) {
        slider->setToolTip(SliderHint(State.PulsesPerRev100));
        slider->installEventFilter(this);
    }
    const KnobWheel* wheel = new KnobWheel(Image5);  // the knob owns it
    connect(wheel, &KnobWheel::clockwise, this, &Form1::Button3Click);
    connect(wheel, &KnobWheel::antiClockwise, this, &Form1::Button4Click);
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ToolTip && watched->isWidgetType())
        static_cast<QWidget*>(watched)->setToolTip(SliderHint(State.PulsesPerRev100));
    return QWidget::eventFilter(watched, event);
}
