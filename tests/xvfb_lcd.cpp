// The real program on an X server: "ON" clicked as a user would, then the LCD window on the
// screen checked pixel for pixel against the main display the engine draws headlessly; at scale 1,
// and at scale 2 as on a high-density screen, where every LCD pixel must still be one solid block.
// Usage: xvfb_lcd PATH/TO/tq5 [--screenshots DIR]; exit code 77 (skipped) without Xvfb.
#include <gtest/gtest.h>

#include <QImage>
#include <fstream>
#include <functional>
#include <optional>

#include "core/state.h"
#include "shell/engine/instrument.h"
#include "shell/engine/lcdcolours.h"
#include "shell/qt/colours.h"
#include "tests/support/fakewindow.h"
#include "tests/support/lcdtext.h"
#include "tests/xvfb_session.h"

namespace {

std::string programPath;
std::string screenshotDir;

constexpr QPoint IMAGE1_AT{40, 93};  // inside Panel1 (39, 92) and its one-pixel bevel
constexpr QSize IMAGE1_SIZE{229, 133};
constexpr QPoint LAMP_AT{156, 28};
constexpr QPoint ON_AT{88, 352};
constexpr QSize WINDOW_SIZE{621, 404};
constexpr QRgb LIT = 0xFF000000 | LCD_LIT_RGB;
constexpr QRgb UNLIT = 0xFF000000 | LCD_UNLIT_RGB;

using Frame = std::vector<uint8_t>;

// The main display with the slider at 1, as the engine draws it behind a headless window. The
// pulse rate rounds to 0 % and to bar column 0, so the frame is the same whatever the timers did.
Frame ExpectedMainFrame() {
    ResetProgram();
    FakeWindow window;
    window.onPump = [](int pump) {
        if (pump >= 85) PowerOff();  // a few main-loop cycles after the 80 splash frames
    };
    PowerOn();
    return window.presented;
}

// True when the scale x scale screen pixels from `at` on all have the colour `c`.
bool SolidBlock(const QImage& shot, QPoint at, int scale, QRgb c) {
    for (int dy = 0; dy < scale; ++dy)
        for (int dx = 0; dx < scale; ++dx)
            if (shot.pixel(at + QPoint(dx, dy)) != c) return false;
    return true;
}

// The LCD picture on the screen, read back into display memory, at `scale` screen pixels per
// picture pixel. Empty, with the reason, unless every LCD pixel is one solid block of 2 scale x
// 2 scale screen pixels in the lit or the unlit colour, never a blurred edge, and the strip the
// presenter never paints (column 228, rows 128 ... 132) still has the panel's colour.
std::optional<Frame> ReadLcd(const QImage& shot, QPoint image1, int scale, std::string& why) {
    Frame frame(LCD_BYTES, 0);
    const int block = 2 * scale;
    for (int x = 0; x < LCD_WIDTH; ++x)
        for (int y = 0; y < LCD_HEIGHT; ++y) {
            const QPoint at = image1 + QPoint(block * x, block * y);
            const QRgb c = shot.pixel(at);
            if ((c != LIT && c != UNLIT) || !SolidBlock(shot, at, block, c)) {
                why = "LCD pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                      ") is not a solid lit or unlit block";
                return std::nullopt;
            }
            if (c == LIT) frame[(y / 8) * LCD_WIDTH + x] |= PixelMask[y % 8];
        }
    for (int y = 0; y < IMAGE1_SIZE.height(); ++y)
        for (int x = 0; x < IMAGE1_SIZE.width(); ++x)
            if ((x == 228 || y >= 128) &&
                !SolidBlock(shot, image1 + scale * QPoint(x, y), scale, clScrollBar)) {
                why = "the unpainted strip was painted at (" + std::to_string(x) + ", " +
                      std::to_string(y) + ")";
                return std::nullopt;
            }
    return frame;
}

std::string AsText(const Frame& frame) {
    uint8_t buffer[LCD_BYTES];
    std::copy(frame.begin(), frame.end(), buffer);
    return LcdAsText(buffer);
}

bool PollFor(const std::function<bool()>& done, int timeoutMs, int intervalMs = 200) {
    for (int waited = 0; waited <= timeoutMs; waited += intervalMs) {
        if (done()) return true;
        ChildProcess::Sleep(intervalMs);
    }
    return false;
}

// The window's picture as a PNG file in the screenshot directory, when one was given; NAME's
// "@s" becomes "" at scale 1 and "@2x" at scale 2.
void SaveWindow(const QImage& shot, QPoint window, int scale, std::string name) {
    if (screenshotDir.empty()) return;
    name.replace(name.find("@s"), 2, scale == 1 ? "" : "@" + std::to_string(scale) + "x");
    const std::string path = screenshotDir + "/" + name;
    ASSERT_TRUE(
        shot.copy(QRect(window, WINDOW_SIZE * scale)).save(QString::fromStdString(path), "PNG"))
        << path;
}

// The program at a device pixel ratio of 1, or of 2 as on a high-density screen.
class RealWindow : public ::testing::TestWithParam<int> {
protected:
    const int scale = GetParam();
    XvfbServer server{"xvfb_lcd.xvfb.log"};
    std::unique_ptr<ChildProcess> program;
    QImage shot;

    void SetUp() override {
        ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start; see xvfb_lcd.xvfb.log";
        setenv("DISPLAY", server.Display().c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("QT_SCALE_FACTOR", std::to_string(scale).c_str(), 1);
        unsetenv("QT_SCREEN_SCALE_FACTORS");
        unsetenv("QT_AUTO_SCREEN_SCALE_FACTOR");
        program = std::make_unique<ChildProcess>(std::vector<std::string>{programPath},
                                                 "xvfb_lcd.tq5.log");
    }

    void TearDown() override {
        if (HasFailure() && !shot.isNull()) shot.save("xvfb_lcd.last.png", "PNG");
    }

    // The window's top left on the screen, once it is there at its size.
    std::optional<QPoint> FindWindow() {
        std::optional<QPoint> found;
        PollFor(
            [&] {
                std::string id, geometry;
                if (!Command("xdotool search --name '^Cirrovane Zenthar TQ-5$'", &id) ||
                    !Command("xdotool getwindowgeometry --shell " + id.substr(0, id.find('\n')),
                             &geometry))
                    return false;
                int x = -1, y = -1, w = 0, h = 0;
                std::sscanf(geometry.c_str(), "WINDOW=%*d X=%d Y=%d WIDTH=%d HEIGHT=%d", &x, &y, &w,
                            &h);
                if (QSize(w, h) != WINDOW_SIZE * scale) return false;
                found = QPoint(x, y);
                return true;
            },
            15000);
        return found;
    }

    bool TakeShot() {
        shot = Screenshot("xvfb_lcd.shot.png");
        return !shot.isNull();
    }
};

TEST_P(RealWindow, OnShowsTheMainDisplayAtTwiceItsSizeInTheLcdWindow) {
    const Frame expected = ExpectedMainFrame();
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(LCD_BYTES));

    const std::optional<QPoint> window = FindWindow();
    ASSERT_TRUE(window) << "no window of 621 x 404 at scale " << scale
                        << " appeared; see xvfb_lcd.tq5.log";
    const QPoint image1 = *window + IMAGE1_AT * scale;

    // Before "ON": a red lamp and an empty LCD window in the panel's colour.
    ASSERT_TRUE(PollFor(
        [&] { return TakeShot() && shot.pixel(*window + LAMP_AT * scale) == clRed; }, 10000))
        << "the window was not painted with its red lamp";
    for (int y = 0; y < IMAGE1_SIZE.height() * scale; ++y)
        for (int x = 0; x < IMAGE1_SIZE.width() * scale; ++x)
            ASSERT_EQ(shot.pixel(image1 + QPoint(x, y)), clScrollBar) << x << ", " << y;
    SaveWindow(shot, *window, scale, "window-off@s.png");

    const QPoint on = *window + ON_AT * scale;
    ASSERT_TRUE(Command("xdotool mousemove --sync " + std::to_string(on.x()) + " " +
                        std::to_string(on.y()) + " click 1"));

    // Wait for the main loop: the splash shows 80 frames over 2 s first.
    std::string why = "no screenshot";
    std::optional<Frame> shown;
    PollFor(
        [&] {
            if (!TakeShot()) return false;
            shown = ReadLcd(shot, image1, scale, why);
            return shown && *shown == expected;
        },
        20000, 300);
    ASSERT_TRUE(shown) << why;
    if (*shown != expected) {
        std::ofstream("xvfb_lcd.expected.txt") << AsText(expected);
        std::ofstream("xvfb_lcd.actual.txt") << AsText(*shown);
        FAIL() << "the LCD window differs from the main display; see xvfb_lcd.expected.txt and "
                  "xvfb_lcd.actual.txt";
    }
    EXPECT_EQ(shot.pixel(*window + LAMP_AT * scale), clMaroon);  // the loop sets it: no alarm
    SaveWindow(shot, *window, scale, "window-running@s.png");
    EXPECT_TRUE(program->Running()) << "the program ended by itself";
}

INSTANTIATE_TEST_SUITE_P(Scale, RealWindow, ::testing::Values(1, 2),
                         [](const auto& info) { return "x" + std::to_string(info.param); });

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: xvfb_lcd PATH/TO/tq5 [--screenshots DIR]\n");
        return 2;
    }
    programPath = argv[1];
    if (argc >= 4 && std::string(argv[2]) == "--screenshots") screenshotDir = argv[3];
    for (const char* tool : {"Xvfb", "xdotool", "import"}) {
        if (!HaveProgram(tool)) {
            std::printf("xvfb_lcd: SKIPPED: %s is not installed (tools/deps.sh installs Xvfb, "
                        "xdotool and ImageMagick)\n",
                        tool);
            return 77;
        }
    }
    return RUN_ALL_TESTS();
}
