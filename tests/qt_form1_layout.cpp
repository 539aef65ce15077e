// Form1 as created: window settings, and every control's place, caption and settings.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStatusBar>
#include <QTimer>

#include "window/colours.h"
#include "window/hotspot.h"
#include "window/imagebox.h"
#include "window/shape.h"
#include "tests/qt_app.h"

namespace {

struct Control {
    const char* name;
    QRect place;          // for a label, the width is the width of its caption in the window's font
    const char* caption;  // nullptr: the control has none
};

// Back to front, as the window stacks them.
const Control CONTROLS[] = {
    {"Image2", {0, 0, 310, 310}, nullptr},
    {"Label13", {385, 16, 6, 13}, "1"},  // the slider's position from the start
    {"Shape1", {144, 16, 24, 24}, nullptr},
    {"Image3", {66, 235, 49, 49}, nullptr},
    {"Image5", {131, 247, 49, 49}, nullptr},
    {"Image6", {195, 234, 49, 49}, nullptr},
    {"Label1", {344, 16, 31, 13}, "Pulses"},
    {"Button1", {24, 328, 129, 49}, "ON"},
    {"Button2", {176, 328, 137, 49}, "OFF"},
    {"TrackBar1", {416, 8, 201, 33}, nullptr},
    {"StatusBar1", {0, 416, 621, 19}, nullptr},
    {"Panel1", {39, 92, 231, 135}, nullptr},
    {"CheckBox3", {344, 48, 97, 17}, "KeyFast"},
    {"Button3", {1, 284, 61, 25}, "Clockwise"},
    {"Button4", {236, 285, 75, 25}, "AntiClockwise"},
    // The row of a recorded run, under the others.
    {"ComboBox1", {8, 388, 118, 23}, nullptr},
    {"Button5", {130, 388, 60, 23}, "Open..."},
    {"Button6", {194, 388, 60, 23}, "Play"},
    {"ComboBox2", {258, 388, 60, 23}, nullptr},
    {"TrackBar2", {324, 388, 186, 23}, nullptr},
    {"Label2", {516, 393, 100, 13}, "0:00 / 0:00"},
    // The RPM the slider gives, with a pulse less and more.
    {"Label3", {344, 81, 60, 13}, "Engine RPM"},
    {"SpeedButton1", {416, 76, 25, 23}, "\u2212"},
    {"Edit1", {445, 76, 72, 23}, nullptr},
    {"SpeedButton2", {521, 76, 25, 23}, "+"},
    // The memory and the session.
    {"CheckBox4", {330, 300, 287, 17}, "Keep the instrument's memory between runs"},
    {"Button7", {330, 321, 140, 23}, "Forget the memory..."},
    {"Button8", {330, 356, 140, 23}, "Save session as script..."},
    {"Button9", {476, 356, 140, 23}, "New recording"},
};

QString Caption(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
    return {};
}

class Form1Layout : public ::testing::Test {
protected:
    std::unique_ptr<Form1> form = StartForm1();
};

TEST_F(Form1Layout, WindowIsFixedCentredAndCaptioned) {
    EXPECT_EQ(form->windowTitle(), "Cirrovane Zenthar TQ-5");
    EXPECT_EQ(form->size(), QSize(621, 435));
    EXPECT_EQ(form->minimumSize(), QSize(621, 435));
    EXPECT_EQ(form->maximumSize(), QSize(621, 435));
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    // Centred on the screen, give or take the window frame the window system adds.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize frame = form->frameGeometry().size() - form->size();
    EXPECT_LE(std::abs(form->geometry().center().x() - screen.center().x()), frame.width() + 1);
    EXPECT_LE(std::abs(form->geometry().center().y() - screen.center().y()), frame.height() + 1);
}

TEST_F(Form1Layout, CaptionsUseAnElevenPixelSansSerif) {
    EXPECT_EQ(form->font().pixelSize(), 11);
    EXPECT_EQ(form->font().styleHint(), QFont::SansSerif);
    EXPECT_EQ(form->Button4->font().pixelSize(), 11);  // the controls inherit it
    EXPECT_FALSE(QFontInfo(form->font()).fixedPitch());
}

TEST_F(Form1Layout, EveryControlAtItsPlaceWithItsCaption) {
    for (const Control& c : CONTROLS) {
        SCOPED_TRACE(c.name);
        auto* w = form->findChild<QWidget*>(c.name, Qt::FindDirectChildrenOnly);
        ASSERT_NE(w, nullptr);
        if (auto* label = qobject_cast<QLabel*>(w)) {
            EXPECT_EQ(label->pos(), c.place.topLeft());
            EXPECT_EQ(label->height(), c.place.height());
            EXPECT_EQ(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
        } else {
            EXPECT_EQ(w->geometry(), c.place);
        }
        if (c.caption) {
            EXPECT_EQ(Caption(w), c.caption);
        }
        EXPECT_TRUE(w->isVisible());
    }
}

TEST_F(Form1Layout, ControlsAreStackedBackToFront) {
    QStringList order;
    for (QObject* child : form->children())
        if (child->isWidgetType()) order << child->objectName();
    QStringList expected;
    for (const Control& c : CONTROLS) expected << c.name;
    EXPECT_EQ(order, expected);
}

TEST_F(Form1Layout, HotSpotsAreTransparentAndLieOverTheFaceControls) {
    struct Spot {
        HotSpot* spot;
        QPoint feature;  // the centre of the face's control under it
    };
    for (const Spot& s : {Spot{form->Image3, {90, 259}}, Spot{form->Image5, {155, 271}},
                          Spot{form->Image6, {219, 258}}}) {
        SCOPED_TRACE(s.spot->objectName().toStdString());
        EXPECT_EQ(form->childAt(s.feature), s.spot);
        EXPECT_FALSE(s.spot->autoFillBackground());
        // The window shows the face picture where the hot spot lies.
        const QImage look = form->grab(s.spot->geometry()).toImage();
        const QImage behind = form->Image2->Picture().copy(s.spot->geometry());
        EXPECT_TRUE(look.convertToFormat(QImage::Format_RGB32) == behind);
    }
}

TEST_F(Form1Layout, FacePictureIsShownAtItsOwnSize) {
    EXPECT_EQ(form->Image2->Picture().size(), QSize(310, 310));
    EXPECT_EQ(form->Image2->size(), form->Image2->Picture().size());
}

// Dark (maroon) while the instrument is off: no alarm is shown before there is an instrument.
TEST_F(Form1Layout, LampIsADarkCircleOverTheLed) {
    EXPECT_EQ(form->Shape1->BrushColour(), QColor(128, 0, 0));
    const QImage lamp = form->Shape1->grab().toImage();
    EXPECT_EQ(lamp.pixelColor(12, 12), QColor(128, 0, 0));
    EXPECT_LT(lamp.pixelColor(12, 0).value(), 64);        // the black outline at the top
    EXPECT_NE(lamp.pixelColor(0, 0), QColor(128, 0, 0));  // a circle: the corners are not filled
}

// The instrument is off at the start: the LCD window shows a blank LCD, every painted pixel in the
// unlit colour, and the strip the presenter never paints keeps the panel's colour.
TEST_F(Form1Layout, PanelHasARaisedBevelAndHoldsABlankLcd) {
    EXPECT_EQ(form->Panel1->frameShape(), QFrame::Panel);
    EXPECT_EQ(form->Panel1->frameShadow(), QFrame::Raised);
    EXPECT_EQ(form->Panel1->lineWidth(), 1);
    EXPECT_EQ(form->Panel1->contentsRect(), QRect(1, 1, 229, 133));
    EXPECT_TRUE(form->Panel1->autoFillBackground());
    EXPECT_EQ(form->Image1->parentWidget(), form->Panel1);
    EXPECT_EQ(form->Image1->geometry(), QRect(1, 1, 229, 133));
    const QImage panel = form->Panel1->grab().toImage();
    const QColor fill = form->Panel1->palette().color(QPalette::Window);
    int unlit = 0;
    for (int y = 1; y <= 133; ++y)
        for (int x = 1; x <= 229; ++x) {
            const bool painted = x <= 228 && y <= 128;
            unlit += painted && panel.pixelColor(x, y) == QColor::fromRgb(clInactiveBorder);
            if (!painted) {
                ASSERT_EQ(panel.pixelColor(x, y), fill) << x << "," << y;
            }
        }
    EXPECT_EQ(228 * 128, unlit);
}

TEST_F(Form1Layout, SliderCheckBoxAndStatusBarSettings) {
    EXPECT_EQ(form->TrackBar1->orientation(), Qt::Horizontal);
    EXPECT_EQ(form->TrackBar1->minimum(), 0);
    EXPECT_EQ(form->TrackBar1->maximum(), 20000);
    EXPECT_EQ(form->TrackBar1->value(), 1);
    EXPECT_EQ(form->TrackBar1->tickInterval(), 100);
    EXPECT_EQ(form->TrackBar1->tickPosition(), QSlider::NoTicks);
    EXPECT_FALSE(form->CheckBox3->isChecked());
    EXPECT_FALSE(form->StatusBar1->isSizeGripEnabled());
    EXPECT_TRUE(form->StatusBar1->currentMessage().isEmpty());
}

// The run's row as the window opens: no run, the bundled ones listed by title, real time; the
// play button and the seek bar wait for a run.
TEST_F(Form1Layout, TheRunRowListsTheBundledRunsAndTheSpeeds) {
    QStringList runs, speeds;
    for (int i = 0; i < form->ComboBox1->count(); ++i) runs << form->ComboBox1->itemText(i);
    for (int i = 0; i < form->ComboBox2->count(); ++i) speeds << form->ComboBox2->itemText(i);
    EXPECT_EQ(runs, QStringList({"No run", "Training flight", "Circuit", "Ground run"}));
    EXPECT_EQ(form->ComboBox1->currentIndex(), 0);
    EXPECT_EQ(speeds, QStringList({"Pause", "×1", "×2", "×10", "×60"}));
    EXPECT_EQ(form->ComboBox2->currentText(), "×1");
    EXPECT_EQ(form->Live().Speed(), 1u);
    EXPECT_FALSE(form->Button6->isEnabled());
    EXPECT_FALSE(form->TrackBar2->isEnabled());
    EXPECT_EQ(form->TrackBar2->orientation(), Qt::Horizontal);
}

TEST_F(Form1Layout, TabOrderFollowsTheTable) {
    // The face first, for its keys, and the RPM field with its buttons after the slider.
    const QList<QWidget*> expected = {
        form->Image2,       form->Button1,   form->Button2,      form->TrackBar1,
        form->SpeedButton1, form->Edit1,     form->SpeedButton2, form->CheckBox3,
        form->Button3,      form->Button4,   form->ComboBox1,    form->Button5,
        form->Button6,      form->ComboBox2, form->TrackBar2,    form->CheckBox4,
        form->Button7,      form->Button8,   form->Button9};
    QList<QWidget*> order;
    QWidget* w = form->Image2;
    do {
        if (w->focusPolicy() & Qt::TabFocus) order << w;
        w = w->nextInFocusChain();
    } while (w != form->Image2);
    EXPECT_EQ(order, expected);
}

// The instrument's time runs from the moment the window exists, a step every 100 ms of the wall
// clock, whether or not it is on.
TEST_F(Form1Layout, TimeRunsFromCreation) {
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(WaitFor([&] { return form->Live().Instrument().Steps() >= 5; }, 5000));
    EXPECT_GE(clock.elapsed(), 350);  // not sooner than the wall clock allows, give or take
    EXPECT_FALSE(PowerCycleActive());
}

}  // namespace
