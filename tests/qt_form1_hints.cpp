// What the controls tell the user: the pointing hand and tooltips, and the mouse wheel over the
// knob turning it through the same key delivery as the two turn buttons.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QToolTip>
#include <QWheelEvent>

#include "core/measurement.h"
#include "core/screen.h"
#include "core/state.h"
#include "window/hotspot.h"
#include "window/imagebox.h"
#include "window/shape.h"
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

    // The tooltip as the window is about to show it, when the pointer rests on the control.
    QString TipShown(QWidget* control) {
        QHelpEvent event(QEvent::ToolTip, control->rect().center(),
                         control->mapToGlobal(control->rect().center()));
        QApplication::sendEvent(control, &event);
        QToolTip::hideText();
        return control->toolTip();
    }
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
    const QString slider = "Engine sensor: pulses per half second. 2250 gives 45000 RPM at 6.00 "
                           "pulses per revolution. Arrow keys: 1 pulse; Page Up and Page Down: 100";
    const QString rpm = "The engine's RPM at the sensor's 6.00 pulses per revolution, the "
                        "slider's pulses x 20: type one and press Enter. Up and Down arrow: 1 "
                        "pulse; Page Up and Page Down: 100";
    const QString lcd = "The instrument's LCD, 114 x 64 pixels at twice its size";
    const Hint hints[] = {
        {form->Image2, "The instrument's face. With it in focus, Left and Right arrow turn the "
                       "knob, Up arrow is F1, Down arrow is F2, Enter and Space push the knob"},
        {form->Image3, "F1 (up); key: Up arrow"},
        {form->Image5, "Push knob (turn it with the mouse wheel); keys: Enter, Space"},
        {form->Image6, "F2 (down); key: Down arrow"},
        {form->Button3, "Turn the knob clockwise; key: Right arrow"},
        {form->Button4, "Turn the knob anticlockwise; key: Left arrow"},
        {form->Button1, "Power the instrument on (loads the factory settings)"},
        {form->Button2, "Power the instrument off"},
        {form->TrackBar1, slider},
        {form->Label1, slider},
        {form->Label13, slider},
        {form->CheckBox3, "Ten times the step on the pulses-per-revolution line of RPM SETUP "
                          "(PUL/REV: 0.10 instead of 0.01)"},
        {form->Shape1, "Alarm output"},
        {form->Panel1, lcd},
        {form->Image1, lcd},
        {form->ComboBox1, "A recorded engine run to play on the slider: one that comes with the "
                          "simulator, or the file last opened"},
        {form->Button5, "Play a run file of your own: CSV, a header time,rpm or time,pulses, then "
                        "one sample a line"},
        {form->Button6, "Play or pause the run"},
        {form->ComboBox2, "How fast the instrument's time runs: paused, as the clock, or 2, 10 or "
                          "60 times as fast"},
        {form->TrackBar2, "Where the run is: drag to play it from another moment"},
        {form->Label2, "The run's time played, and its length"},
        {form->Label3, rpm},
        {form->Edit1, rpm},
        {form->SpeedButton1, "One pulse less (hold to repeat)"},
        {form->SpeedButton2, "One pulse more (hold to repeat)"},
    };
    for (const Hint& h : hints) {
        SCOPED_TRACE(h.control->objectName().toStdString());
        EXPECT_EQ(h.tip, TipShown(h.control));
    }
    // Every control the user can point at says something; the empty status bar is no control.
    for (QWidget* w : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w == form->StatusBar1) continue;
        EXPECT_FALSE(w->toolTip().isEmpty()) << w->objectName().toStdString();
    }
    for (QWidget* spot : {form->Image3, form->Image5, form->Image6})
        EXPECT_EQ(Qt::PointingHandCursor, spot->cursor().shape());
    EXPECT_EQ(Qt::ArrowCursor, form->Image2->cursor().shape());  // the face itself is no control
}

// The slider's example follows the pulses per revolution RPM SETUP holds when the tooltip shows,
// and gives the RPM the instrument measures for 2250 pulses.
TEST_F(Form1Hints, TheSlidersExampleFollowsThePulsesPerRevolution) {
    const struct {
        uint32_t perRev100;
        const char* example;
    } cases[] = {
        {0, "2250 gives 45000 RPM at 6.00 pulses"},  // before the first "ON": the factory's
        {600, "2250 gives 45000 RPM at 6.00 pulses"},
        {610, "2250 gives 44262 RPM at 6.10 pulses"},
        {1205, "2250 gives 22406 RPM at 12.05 pulses"},
        {50000, "2250 gives 540 RPM at 500.00 pulses"},
        {200, "2250 gives 100000 RPM at 2.00 pulses"},  // the most the instrument reads
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.perRev100);
        State.PulsesPerRev100 = c.perRev100;
        for (QWidget* w :
             {static_cast<QWidget*>(form->TrackBar1), static_cast<QWidget*>(form->Label13)})
            EXPECT_TRUE(TipShown(w).contains(QString::fromLatin1(c.example)))
                << TipShown(w).toStdString();
        if (c.perRev100 == 0) continue;
        State.LastWindowPulses = 2250;  // what the instrument makes of it
        State.PeriodMode = 0;
        form->TrackBar1->setValue(2250);
        UpdateMeasurement();
        EXPECT_TRUE(TipShown(form->TrackBar1).contains(QStringLiteral(" %1 RPM").arg(State.Rpm)));
    }
}

}  // namespace
