// The window's handlers: key clicks into the one-slot mailbox, "OFF", the time while off, the
// slider and Label13, the lamp and "KeyFast".
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include "core/platform.h"
#include "core/screen.h"
#include "core/state.h"
#include "window/hotspot.h"
#include "window/imagebox.h"
#include "window/shape.h"
#include "tests/qt_app.h"

namespace {

class Form1Keys : public ::testing::Test {
protected:
    std::unique_ptr<Form1> form = StartForm1();

    struct KeyControl {
        QWidget* control;
        uint8_t key;
    };
    std::vector<KeyControl> KeyControls() const {
        return {{form->Image5, keyPush},
                {form->Button3, keyClockwise},
                {form->Button4, keyAntiClockwise},
                {form->Image3, keyF1},
                {form->Image6, keyF2}};
    }
};

TEST_F(Form1Keys, EachKeyControlDeliversItsKey) {
    for (const KeyControl& k : KeyControls()) {
        SCOPED_TRACE(k.control->objectName().toStdString());
        State.PendingKey = keyNone;
        State.IdleSeconds = 0;
        Click(k.control);
        EXPECT_EQ(State.PendingKey, k.key);
        EXPECT_EQ(State.IdleSeconds, 30);
    }
}

TEST_F(Form1Keys, ASecondClickBeforeACycleIsDroppedButRestartsTheIdleCountdown) {
    for (const KeyControl& k : KeyControls()) {
        SCOPED_TRACE(k.control->objectName().toStdString());
        const uint8_t waiting = k.key == keyF2 ? keyPush : keyF2;
        State.PendingKey = waiting;
        State.IdleSeconds = 7;
        Click(k.control);
        EXPECT_EQ(State.PendingKey, waiting);
        EXPECT_EQ(State.IdleSeconds, 30);
    }
}

TEST_F(Form1Keys, HotSpotCountsOnlyAPressAndReleaseInsideIt) {
    State.PendingKey = keyNone;
    const QPoint inside = form->Image3->rect().center();
    const QPoint outside(-5, 10);
    QMouseEvent press(QEvent::MouseButtonPress, inside, form->Image3->mapToGlobal(inside),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, outside, form->Image3->mapToGlobal(outside),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(form->Image3, &press);
    QApplication::sendEvent(form->Image3, &release);
    EXPECT_EQ(State.PendingKey, keyNone);  // dragged off before release: no click
    QMouseEvent right(QEvent::MouseButtonPress, inside, form->Image3->mapToGlobal(inside),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QMouseEvent rightUp(QEvent::MouseButtonRelease, inside, form->Image3->mapToGlobal(inside),
                        Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(form->Image3, &right);
    QApplication::sendEvent(form->Image3, &rightUp);
    EXPECT_EQ(State.PendingKey, keyNone);
}

TEST_F(Form1Keys, OffSetsThePowerOffRequest) {
    State.PowerOffRequested = 0;
    Click(form->Button2);
    EXPECT_EQ(State.PowerOffRequested, 1);
}

TEST_F(Form1Keys, TimersDriveTheTimebaseWhileTheInstrumentIsOff) {
    State.PulseCount = 5;
    ASSERT_TRUE(WaitFor([] { return State.PulseCount == 0; }));  // the pulse window closed
    EXPECT_EQ(State.LastWindowPulses, 5u);
    // The 100 ms tick counts towards the blink and the instrument second.
    EXPECT_TRUE(WaitFor([] { return State.SecondTicks >= 3 && State.BlinkTicks >= 3; }));
}

TEST_F(Form1Keys, SliderIsSampledIntoLabel13) {
    struct Case {
        int position;
        uint32_t period;  // of the window's pulses, in 32 us grains
    };
    for (const auto [position, period] :
         {Case{0, 0}, Case{1, 15625}, Case{437, 36}, Case{20000, 1}}) {
        form->TrackBar1->setValue(position);
        SamplePulseInput();
        EXPECT_EQ(State.PulseCount, static_cast<uint32_t>(position));
        EXPECT_EQ(State.PulsePeriod, period);
        EXPECT_EQ(form->Label13->text(), QString::number(position));
        // The label grows with its number, so that every digit shows.
        const int textWidth = form->Label13->fontMetrics().horizontalAdvance(form->Label13->text());
        EXPECT_GE(form->Label13->width(), textWidth);
        EXPECT_EQ(form->Label13->pos(), QPoint(385, 16));
    }
}

// Label13 names the slider's position from the start and while the instrument is off.
TEST_F(Form1Keys, Label13NamesTheSliderWhileOff) {
    EXPECT_EQ(form->Label13->text(), "1");
    form->TrackBar1->setValue(900);
    EXPECT_EQ(form->Label13->text(), "900");
    EXPECT_EQ(State.PulseCount, 0u);  // nothing was sampled: the instrument is off
    form->TrackBar1->setValue(20000);
    EXPECT_EQ(form->Label13->text(), "20000");
    EXPECT_GE(form->Label13->width(),
              form->Label13->fontMetrics().horizontalAdvance(form->Label13->text()));
}

// The lamp is painted dark, maroon, while the instrument is off.
TEST_F(Form1Keys, TheLampIsDarkWhileOff) {
    EXPECT_EQ(form->Shape1->BrushColour(), QColor(128, 0, 0));
    EXPECT_EQ(form->Shape1->grab().toImage().pixelColor(12, 12), QColor(128, 0, 0));
}

TEST_F(Form1Keys, KeyFastIsTheCheckBox) {
    EXPECT_FALSE(KeyFastChecked());
    Click(form->CheckBox3);
    EXPECT_TRUE(KeyFastChecked());
    Click(form->CheckBox3);
    EXPECT_FALSE(KeyFastChecked());
}

}  // namespace
