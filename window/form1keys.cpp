// Form1's keyboard, an addition that leaves the mouse as it was: while the face has focus the
// arrow keys, Enter and Space work its controls (the engine's table of face keys), each through
// the same handler, and so the same one-key mailbox, as a click on the control; the face shows
// a focus ring while it has focus. Page Up and Page Down step the slider by a hundred pulses,
// and the RPM field steps it by the arrow keys too.
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <functional>
#include <utility>

#include "engine/facekeys.h"
#include "engine/rpmfield.h"
#include "window/form1.h"
#include "window/hotspot.h"
#include "window/imagebox.h"

namespace {

// The keyboard's keys as Qt names them, by the names the face's table gives them.
struct QtKeyName {
    int qtKey;
    const char* code;
};
constexpr QtKeyName QT_KEY_NAMES[] = {
    {Qt::Key_Left, "ArrowLeft"}, {Qt::Key_Right, "ArrowRight"}, {Qt::Key_Up, "ArrowUp"},
    {Qt::Key_Down, "ArrowDown"}, {Qt::Key_Return, "Enter"},     {Qt::Key_Enter, "Enter"},
    {Qt::Key_Space, " "},
};

// A key with Ctrl, Alt or Meta held is a shortcut, not the face's.
bool Plain(const QKeyEvent* key) {
    return (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
}

uint8_t FaceKeyOfQt(const QKeyEvent* key) {
    if (!Plain(key)) return keyNone;
    for (const QtKeyName& k : QT_KEY_NAMES)
        if (k.qtKey == key->key()) return FaceKeyOf(k.code);
    return keyNone;
}

// The pulses a key steps the slider by, or 0; the arrow keys only where `arrows` (the slider
// steps by them itself).
int32_t PulseStepOf(const QKeyEvent* key, bool arrows) {
    if (!Plain(key)) return 0;
    switch (key->key()) {
    case Qt::Key_PageUp:
        return PULSE_PAGE_STEP;
    case Qt::Key_PageDown:
        return -PULSE_PAGE_STEP;
    case Qt::Key_Up:
        return arrows ? PULSE_STEP : 0;
    case Qt::Key_Down:
        return arrows ? -PULSE_STEP : 0;
    default:
        return 0;
    }
}

// A ring just inside the face's edge, drawn over it while it has keyboard focus; the mouse goes
// through it.
class FocusRing : public QWidget {
public:
    explicit FocusRing(QWidget* face) : QWidget(face) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(face->rect());
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QPen pen(palette().color(QPalette::Highlight), WIDTH);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.drawRect(
            QRectF(rect()).adjusted(WIDTH / 2.0, WIDTH / 2.0, -WIDTH / 2.0, -WIDTH / 2.0));
    }

private:
    static constexpr int WIDTH = 3;
};

// Hands each of its widget's key presses that it knows to `act`, and takes them; shows the ring,
// if any, while the widget has focus.
class KeyFilter : public QObject {
public:
    using Act = std::function<bool(const QKeyEvent*)>;
    KeyFilter(QWidget* watched, Act act, QWidget* ring = nullptr)
        : QObject(watched), act_(std::move(act)), ring_(ring) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) return act_(static_cast<const QKeyEvent*>(event));
        if (ring_ && event->type() == QEvent::FocusIn) ring_->show();
        if (ring_ && event->type() == QEvent::FocusOut) ring_->hide();
        return false;
    }

private:
    Act act_;
    QWidget* ring_;
};

}  // namespace

void Form1::AddKeys() {
    // The face takes focus by Tab or a click on it or on one of its hot spots; it comes first in
    // the tab order, so the keys work from the start.
    Image2->setFocusPolicy(Qt::StrongFocus);
    for (HotSpot* spot : {Image3, Image5, Image6}) {
        spot->setFocusPolicy(Qt::ClickFocus);
        spot->setFocusProxy(Image2);
    }
    QWidget::setTabOrder(Image2, Button1);
    QWidget::setTabOrder(TrackBar1, SpeedButton1);
    QWidget::setTabOrder(SpeedButton1, Edit1);
    QWidget::setTabOrder(Edit1, SpeedButton2);
    QWidget::setTabOrder(SpeedButton2, Panel1);
    Image2->setFocus();
    struct Handler {
        uint8_t key;
        void (Form1::*click)();
    };
    static constexpr Handler HANDLERS[] = {
        {keyPush, &Form1::Image5Click},
        {keyClockwise, &Form1::Button3Click},
        {keyAntiClockwise, &Form1::Button4Click},
        {keyF1, &Form1::Image3Click},
        {keyF2, &Form1::Image6Click},
    };
    new KeyFilter(
        Image2,
        [this](const QKeyEvent* event) {
            const uint8_t key = FaceKeyOfQt(event);
            for (const Handler& h : HANDLERS)
                if (h.key == key) {
                    (this->*h.click)();
                    return true;
                }
            return false;
        },
        new FocusRing(Image2));
    new KeyFilter(TrackBar1, [this](const QKeyEvent* event) {
        const int32_t pulses = PulseStepOf(event, false);
        if (pulses != 0) StepSlider(pulses);
        return pulses != 0;
    });
    new KeyFilter(Edit1, [this](const QKeyEvent* event) {
        const int32_t pulses = PulseStepOf(event, true);
        if (pulses != 0) StepSlider(pulses);
        return pulses != 0;
    });
}
