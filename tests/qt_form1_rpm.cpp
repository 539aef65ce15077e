// The window's keyboard and its "Engine RPM" field: typed RPM moving the slider (taken, clamped
// and refused, each said), the field following the slider, the steps of the keys and the - and
// + buttons, the face's keys into the one-key mailbox, and the face's focus ring.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>

#include "core/screen.h"
#include "core/state.h"
#include "tests/qt_app.h"
#include "window/hotspot.h"
#include "window/imagebox.h"

namespace {

class Form1Rpm : public ::testing::Test {
protected:
    std::unique_ptr<Form1> form = StartForm1();

    void Key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             bool autoRepeat = false) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, QString(), autoRepeat);
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }

    // The text typed into the field and Enter pressed.
    void Type(const QString& text) {
        form->Edit1->setText(text);
        form->Edit1->setModified(true);
        Key(form->Edit1, Qt::Key_Return);
    }

    // Gives the widget the keyboard focus, as a click or Tab would in an active window.
    bool Focus(QWidget* widget) {
        form->activateWindow();
        widget->setFocus(Qt::OtherFocusReason);
        return WaitFor([&] { return widget->hasFocus(); }, 2000);
    }
};

TEST_F(Form1Rpm, TypedRpmMovesTheSliderOrIsSaidWhyNot) {
    const struct {
        const char* typed;
        int slider;         // -1: where it was
        const char* shown;  // the field afterwards
        const char* status;
    } cases[] = {
        {"45000", 2250, "45000", ""},
        {"45010", 2251, "45020", ""},  // the nearest whole pulse count, halves up
        {" 45009 ", 2250, "45000", ""},
        {"0", 0, "0", ""},
        {"400000", 20000, "400000", ""},
        {"400001", 20000, "400000", "Engine RPM above 400000: set to 400000"},
        {"4294967296", 20000, "400000", "Engine RPM above 400000: set to 400000"},
        {"-20", 0, "0", "Engine RPM below 0: set to 0"},
        {"", -1, "24680", "Engine RPM left empty; type a whole number from 0 to 400000"},
        {"abc", -1, "24680", "Engine RPM: not a number; type a whole number from 0 to 400000"},
        {"45000.5", -1, "24680", "Engine RPM: no decimals; type a whole number from 0 to 400000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        form->TrackBar1->setValue(1234);
        form->StatusBar1->clearMessage();
        Type(QString::fromLatin1(c.typed));
        EXPECT_EQ(form->TrackBar1->value(), c.slider < 0 ? 1234 : c.slider);
        EXPECT_EQ(SliderPosition(), static_cast<uint32_t>(form->TrackBar1->value()));
        EXPECT_EQ(form->Edit1->text(), c.shown);
        EXPECT_EQ(form->StatusBar1->currentMessage(), c.status);
        EXPECT_GE(form->TrackBar1->value(), 0);
        EXPECT_LE(form->TrackBar1->value(), 20000);
    }
}

TEST_F(Form1Rpm, ATakenRpmClearsAnEarlierRefusalButNoOtherMessage) {
    Type("abc");
    ASSERT_FALSE(form->StatusBar1->currentMessage().isEmpty());
    Type("45000");
    EXPECT_EQ(form->StatusBar1->currentMessage(), "");
    form->StatusBar1->showMessage("A run's warning");
    Type("45000");
    EXPECT_EQ(form->StatusBar1->currentMessage(), "A run's warning");
}

TEST_F(Form1Rpm, TheFieldFollowsTheSliderFromTheStart) {
    EXPECT_EQ(form->Edit1->text(), "20");  // the slider starts at 1
    EXPECT_EQ(form->Label3->text(), "Engine RPM");
    for (const auto& [pulses, rpm] : {std::pair{2250, "45000"}, {0, "0"}, {20000, "400000"}}) {
        form->TrackBar1->setValue(pulses);
        EXPECT_EQ(form->Edit1->text(), rpm);
    }
}

TEST_F(Form1Rpm, WhatTheUserIsTypingIsNotOverwrittenByTheSlider) {
    ASSERT_TRUE(Focus(form->Edit1));
    form->Edit1->setText("4500");
    form->Edit1->setModified(true);  // as typing leaves it
    form->TrackBar1->setValue(100);
    EXPECT_EQ(form->Edit1->text(), "4500");
    Key(form->Edit1, Qt::Key_Return);
    EXPECT_EQ(form->TrackBar1->value(), 225);
    EXPECT_EQ(form->Edit1->text(), "4500");
}

TEST_F(Form1Rpm, KeysStepTheSliderByOneOrAHundredPulses) {
    struct Case {
        QWidget* widget;
        int key;
        int from, to;
    };
    for (const Case& c : {
             Case{form->Edit1, Qt::Key_Up, 2250, 2251},
             Case{form->Edit1, Qt::Key_Down, 2250, 2249},
             Case{form->Edit1, Qt::Key_PageUp, 2250, 2350},
             Case{form->Edit1, Qt::Key_PageDown, 2250, 2150},
             Case{form->Edit1, Qt::Key_PageDown, 50, 0},
             Case{form->Edit1, Qt::Key_Up, 20000, 20000},
             Case{form->TrackBar1, Qt::Key_Right, 2250, 2251},
             Case{form->TrackBar1, Qt::Key_Left, 2250, 2249},
             Case{form->TrackBar1, Qt::Key_PageUp, 2250, 2350},
             Case{form->TrackBar1, Qt::Key_PageDown, 2250, 2150},
             Case{form->TrackBar1, Qt::Key_PageUp, 19950, 20000},
         }) {
        SCOPED_TRACE(c.widget->objectName().toStdString() + " " + std::to_string(c.key));
        form->TrackBar1->setValue(c.from);
        Key(c.widget, c.key);
        EXPECT_EQ(form->TrackBar1->value(), c.to);
        EXPECT_EQ(SliderPosition(), static_cast<uint32_t>(c.to));
        EXPECT_EQ(form->Edit1->text(), QString::number(c.to * 20));
    }
    // A click in the slider's groove still pages by the slider's own step: the mouse is as before.
    EXPECT_EQ(form->TrackBar1->pageStep(), 10);
}

TEST_F(Form1Rpm, MinusAndPlusStepOnePulseAndRepeatWhileHeld) {
    EXPECT_EQ(form->SpeedButton1->text(), QString::fromUtf8("\u2212"));
    EXPECT_EQ(form->SpeedButton2->text(), "+");
    form->TrackBar1->setValue(2250);
    Click(form->SpeedButton2);
    EXPECT_EQ(form->TrackBar1->value(), 2251);
    Click(form->SpeedButton1);
    Click(form->SpeedButton1);
    EXPECT_EQ(form->TrackBar1->value(), 2249);
    EXPECT_EQ(form->Edit1->text(), "44980");
    form->TrackBar1->setValue(0);
    Click(form->SpeedButton1);
    EXPECT_EQ(form->TrackBar1->value(), 0);  // the slider's end
    // Held down, "+" steps again and again until it is let go.
    const QPoint centre = form->SpeedButton2->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(centre),
                      QPointF(form->SpeedButton2->mapToGlobal(centre)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form->SpeedButton2, &press);
    EXPECT_TRUE(WaitFor([&] { return form->TrackBar1->value() >= 4; }, 5000));
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(centre),
                        QPointF(form->SpeedButton2->mapToGlobal(centre)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(form->SpeedButton2, &release);
    const int held = form->TrackBar1->value();
    QApplication::processEvents();
    WaitFor([] { return false; }, 300);  // a while longer: no more steps once let go
    EXPECT_EQ(form->TrackBar1->value(), held);
}

TEST_F(Form1Rpm, FaceKeysGoToTheMailboxAsClicksDo) {
    const struct {
        int qtKey;
        uint8_t key;
    } cases[] = {
        {Qt::Key_Left, keyAntiClockwise},
        {Qt::Key_Right, keyClockwise},
        {Qt::Key_Up, keyF1},
        {Qt::Key_Down, keyF2},
        {Qt::Key_Return, keyPush},
        {Qt::Key_Enter, keyPush},
        {Qt::Key_Space, keyPush},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.qtKey);
        State.PendingKey = keyNone;
        State.IdleSeconds = 0;
        Key(form->Image2, c.qtKey);
        EXPECT_EQ(State.PendingKey, c.key);
        EXPECT_EQ(State.IdleSeconds, 30);
        // A second key before a cycle finds the mailbox full, as a second click does.
        Key(form->Image2, c.qtKey == Qt::Key_Down ? Qt::Key_Up : Qt::Key_Down);
        EXPECT_EQ(State.PendingKey, c.key);
    }
}

TEST_F(Form1Rpm, AHeldKeyQueuesNoMoreThanTheMailboxHolds) {
    State.PendingKey = keyNone;
    Key(form->Image2, Qt::Key_Right);
    for (int repeat = 0; repeat < 50; ++repeat)
        Key(form->Image2, Qt::Key_Right, Qt::NoModifier, true);
    EXPECT_EQ(State.PendingKey, keyClockwise);
    // A cycle takes the one key; nothing else was kept back to follow it.
    State.PendingKey = keyNone;
    QApplication::processEvents();
    EXPECT_EQ(State.PendingKey, keyNone);
}

TEST_F(Form1Rpm, OtherKeysAndShortcutsAreNotTheFaces) {
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_A, Qt::KeyboardModifiers(Qt::NoModifier)},
          {Qt::Key_PageUp, Qt::KeyboardModifiers(Qt::NoModifier)},
          {Qt::Key_Left, Qt::KeyboardModifiers(Qt::ControlModifier)},
          {Qt::Key_Return, Qt::KeyboardModifiers(Qt::AltModifier)}}) {
        State.PendingKey = keyNone;
        Key(form->Image2, key, modifiers);
        EXPECT_EQ(State.PendingKey, keyNone) << key;
    }
}

// The face starts with the keyboard, shows a ring while it has it, and a click on a hot spot
// gives it back.
TEST_F(Form1Rpm, TheFaceShowsFocus) {
    const QColor highlight = form->Image2->palette().color(QPalette::Highlight);
    const auto ringShown = [&] {
        const QImage face = form->Image2->grab().toImage();
        return face.pixelColor(1, 155) == highlight && face.pixelColor(155, 1) == highlight;
    };
    ASSERT_TRUE(Focus(form->Image2));
    EXPECT_TRUE(ringShown());
    ASSERT_TRUE(Focus(form->Edit1));
    EXPECT_FALSE(ringShown());
    EXPECT_EQ(form->Image3->focusProxy(), form->Image2);
    EXPECT_EQ(form->Image2->focusPolicy(), Qt::StrongFocus);
}

}  // namespace
