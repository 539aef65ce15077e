// Form1's "Engine RPM" field beside the slider, and its - and + buttons: the RPM the slider's
// pulses give, a typed RPM moving the slider to the nearest whole pulse count, and a pulse less or
// more at a click, repeating while the button is held. The rules are the engine's (rpmfield.h);
// the slider stays the one control the instrument hears, so the mouse on it works as before.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>

#include "engine/rpmfield.h"
#include "window/form1.h"
#include "window/form1layout.h"
#include "window/form1place.h"

using form1::CaptionOf;
using form1::Place;

namespace {

// A held button repeats after a moment, then about ten times a second.
constexpr int REPEAT_DELAY_MS = 400;
constexpr int REPEAT_INTERVAL_MS = 80;

QPushButton* MakeStepButton(QWidget* parent, Control control) {
    auto* button = Place(new QPushButton(CaptionOf(control), parent), control);
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(REPEAT_DELAY_MS);
    button->setAutoRepeatInterval(REPEAT_INTERVAL_MS);
    return button;
}

QString RpmText(uint32_t pulses) {
    return QString::number(RpmOfPulses(pulses));
}

}  // namespace

void Form1::CreateRpmControls() {
    Label3 = Place(new QLabel(CaptionOf(Control::rpmLabel), this), Control::rpmLabel);
    AutoSize(Label3);
    SpeedButton1 = MakeStepButton(this, Control::minus);
    Edit1 = Place(new QLineEdit(RpmText(SLIDER_START), this), Control::rpm);
    Edit1->setAlignment(Qt::AlignRight);
    Label3->setBuddy(Edit1);
    SpeedButton2 = MakeStepButton(this, Control::plus);
    // The slider moved by the user or a step: the field shows its RPM at once.
    connect(TrackBar1, &QSlider::valueChanged, this, [this] { ShowRpm(); });
    connect(Edit1, &QLineEdit::editingFinished, this, &Form1::Edit1Done);
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { StepSlider(-PULSE_STEP); });
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { StepSlider(PULSE_STEP); });
}

// Taken, the slider moves and the field shows the RPM it gives; clamped or refused, the status bar
// says so, and the field shows the slider's RPM again.
void Form1::Edit1Done() {
    const QByteArray typed = Edit1->text().toUtf8();
    const RpmEntry entry = ReadTypedRpm(typed.constData(), static_cast<std::size_t>(typed.size()));
    char message[RPM_MESSAGE_SIZE];
    RpmMessageText(entry.how, message);
    if (message[0])
        StatusBar1->showMessage(QString::fromLatin1(message));
    else if (StatusBar1->currentMessage().startsWith(QLatin1String("Engine RPM")))
        StatusBar1->clearMessage();  // an earlier refusal no longer holds
    if (!entry.Refused()) TrackBar1->setValue(static_cast<int>(entry.pulses));
    Edit1->setModified(false);
    ShowRpm();
}

void Form1::StepSlider(int32_t pulses) {
    TrackBar1->setValue(
        static_cast<int>(SteppedPulses(static_cast<uint32_t>(TrackBar1->value()), pulses)));
    Edit1->setModified(false);
    ShowRpm();
}

// A run moves the slider without a signal: the field follows it on every paint too.
void Form1::ShowRpm() {
    if (Edit1->hasFocus() && Edit1->isModified()) return;
    const QString text = RpmText(static_cast<uint32_t>(TrackBar1->value()));
    if (Edit1->text() != text) Edit1->setText(text);
}
