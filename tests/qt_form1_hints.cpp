// What the controls tell the user: the pointing hand and tooltips, and the mouse wheel over the
// knob turning it through the same key delivery as the two turn buttons.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QWheelEvent>

#include "core/screen.h"
#include "core/state.h"
#include "shell/qt/hotspot.h"
#include "shell/qt/imagebox.h"
#include "tests/qt_app.h"

namespace {

class Form1Hints : public ::testing::Test {
protected:
    std::unique_ptr<Form1> form = StartForm1();

    // A wheel event as the window system delivers it: to the widget under the pointer, `angle`
    // in eighths of a degree, positive away from the user.
    void Wheel(QPoint inForm, int angle) {
        QWidget* under = form->childAt(inForm);
        ASSERT_NE(under, nullptr);
        const QPointF local(under->mapFrom(form.get(), inForm));
        const QPointF global(form->mapToGlobal(inForm));
        QWheelEvent event(local, global, QPoint(0, angle / 4), QPoint(0, angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(under, &event);
    }

    // The keys the deltas deliver, each taken out of the mailbox as a cycle would.
    std::vector<uint8_t> KeysFrom(QPoint at, const std::vector<int>& angles) {
        std::vector<uint8_t> keys;
        for (int angle : angles) {
            Wheel(at, angle);
            if (State.PendingKey != keyNone) keys.push_back(State.PendingKey);
            State.PendingKey = keyNone;
        }
        return keys;
    }

    QPoint KnobCentre() const { return form->Image5->geometry().center(); }
};

TEST_F(Form1Hints, WheelStepsOverTheKnobTurnIt) {
    struct Case {
        const char* name;
        std::vector<int> angles;
        std::vector<uint8_t> keys;
    };
    const Case cases[] = {
        {"one step down", {-120}, {keyClockwise}},
        {"three small deltas down", {-40, -40, -40}, {keyClockwise}},
        {"one step up", {120}, {keyAntiClockwise}},
        {"a touchpad's eighths up", {15, 15, 15, 15, 15, 15, 15, 15}, {keyAntiClockwise}},
        {"less than a step", {-40, -40}, {}},
        {"a change of direction starts afresh", {-80, 80, 40}, {keyAntiClockwise}},
        {"two steps in one event", {-240}, {keyClockwise}},  // the second waits behind the first
        {"a sideways scroll", {0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form = StartForm1();  // a fresh knob: nothing left over from the case before
        State.PendingKey = keyNone;
        EXPECT_EQ(c.keys, KeysFrom(KnobCentre(), c.angles));
    }
}

TEST_F(Form1Hints, WheelOverTheFaceOutsideTheKnobTurnsNothing) {
    for (QPoint at : {QPoint(155, 200), QPoint(30, 30), QPoint(90, 259)}) {
        SCOPED_TRACE(std::to_string(at.x()) + "," + std::to_string(at.y()));
        State.PendingKey = keyNone;
        EXPECT_TRUE(KeysFrom(at, {-120, 120, -360}).empty());
    }
}

TEST_F(Form1Hints, WheelStepWhileAKeyWaitsIsDroppedButRestartsTheIdleCountdown) {
    State.PendingKey = keyF2;
    State.IdleSeconds = 4;
    Wheel(KnobCentre(), -120);
    EXPECT_EQ(keyF2, State.PendingKey);
    EXPECT_EQ(30, State.IdleSeconds);
    State.IdleSeconds = 4;
    Wheel(KnobCentre(), -60);  // half a step delivers nothing, so it restarts nothing
    EXPECT_EQ(4, State.IdleSeconds);
}

TEST_F(Form1Hints, HotSpotsShowAPointingHandAndEveryControlSaysWhatItIs) {
    struct Hint {
        QWidget* control;
        QString tip;
    };
    const Hint hints[] = {
        {form->Image3, "F1 (up)"},
        {form->Image5, "Push knob (turn it with the mouse wheel)"},
        {form->Image6, "F2 (down)"},
        {form->Button3, "Turn the knob clockwise"},
        {form->Button4, "Turn the knob anticlockwise"},
    };
    for (const Hint& h : hints) {
        SCOPED_TRACE(h.control->objectName().toStdString());
        EXPECT_EQ(h.tip, h.control->toolTip());
    }
    for (QWidget* spot : {form->Image3, form->Image5, form->Image6})
        EXPECT_EQ(Qt::PointingHandCursor, spot->cursor().shape());
    EXPECT_EQ(Qt::ArrowCursor, form->Image2->cursor().shape());  // the face itself is no control
}

}  // namespace
