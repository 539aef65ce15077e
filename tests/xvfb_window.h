// The real program on a private X server, as the Xvfb tests drive it: started with options,
// found on the screen, clicked as a user clicks, and its LCD window read back from screenshots
// pixel for pixel into display memory. Each test program names itself (`testName`, for its log
// files) and sets the program's path from its command line.
#pragma once
#include <gtest/gtest.h>

#include <QImage>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/lcdcolours.h"
#include "lcd/lcd.h"
#include "tests/support/lcdtext.h"
#include "tests/xvfb_session.h"
#include "window/colours.h"

inline std::string testName = "xvfb";
inline std::string programPath;
inline std::string screenshotDir;

constexpr QPoint IMAGE1_AT{40, 93};  // inside Panel1 (39, 92) and its one-pixel bevel
constexpr QSize IMAGE1_SIZE{229, 133};
constexpr QPoint LAMP_AT{156, 28};
constexpr QPoint ON_AT{88, 352};
constexpr QPoint OFF_AT{244, 352};
constexpr QPoint KNOB_AT{155, 271};
constexpr QPoint F2_AT{219, 258};
constexpr QPoint CLOCKWISE_AT{31, 296};
constexpr QPoint FACE_AT{20, 160};       // the face picture, clear of every control on it
constexpr QPoint RPM_FIELD_AT{481, 87};  // the "Engine RPM" field
constexpr QSize WINDOW_SIZE{621, 435};
constexpr QPoint SPEED_AT{288, 399};  // the speeds' list
constexpr QSize LCD_PAINTED{228, 128};

// The LCD as read back from the screen: display memory, a byte per page column.
using ScreenFrame = std::vector<uint8_t>;

inline QRgb Opaque(uint32_t rgb) {
    return 0xFF000000u | rgb;
}

// True when the scale x scale screen pixels from `at` on all have the colour `c`.
inline bool SolidBlock(const QImage& shot, QPoint at, int scale, QRgb c) {
    for (int dy = 0; dy < scale; ++dy)
        for (int dx = 0; dx < scale; ++dx)
            if (shot.pixel(at + QPoint(dx, dy)) != c) return false;
    return true;
}

// The LCD picture on the screen, read back into display memory, at `scale` screen pixels per
// picture pixel. Empty, with the reason, unless every LCD pixel is one solid block of 2 scale x
// 2 scale screen pixels in the given lit or unlit colour, never a blurred edge, and the strip the
// presenter never paints (column 228, rows 128 ... 132) still has the panel's colour.
inline std::optional<ScreenFrame> ReadLcd(const QImage& shot, QPoint image1, int scale,
                                          LcdColours colours, std::string& why) {
    const QRgb lit = Opaque(colours.lit), unlit = Opaque(colours.unlit);
    ScreenFrame frame(LCD_BYTES, 0);
    const int block = 2 * scale;
    for (int x = 0; x < LCD_WIDTH; ++x)
        for (int y = 0; y < LCD_HEIGHT; ++y) {
            const QPoint at = image1 + QPoint(block * x, block * y);
            const QRgb c = shot.pixel(at);
            if ((c != lit && c != unlit) || !SolidBlock(shot, at, block, c)) {
                char found[16];
                std::snprintf(found, sizeof found, "%06X", c & 0xFFFFFFu);
                why = "LCD pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                      found + ", not a solid lit or unlit block";
                return std::nullopt;
            }
            if (c == lit) frame[(y / 8) * LCD_WIDTH + x] |= PixelMask[y % 8];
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

inline std::string AsText(const ScreenFrame& frame) {
    uint8_t buffer[LCD_BYTES];
    std::copy(frame.begin(), frame.end(), buffer);
    return LcdAsText(buffer);
}

inline bool PollFor(const std::function<bool()>& done, int timeoutMs, int intervalMs = 200) {
    for (int waited = 0; waited <= timeoutMs; waited += intervalMs) {
        if (done()) return true;
        ChildProcess::Sleep(intervalMs);
    }
    return false;
}

// The window's picture as a PNG file in the screenshot directory, when one was given; NAME's
// "@s" becomes "" at scale 1 and "@2x" at scale 2.
inline void SaveWindow(const QImage& shot, QPoint window, int scale, std::string name) {
    if (screenshotDir.empty()) return;
    name.replace(name.find("@s"), 2, scale == 1 ? "" : "@" + std::to_string(scale) + "x");
    const std::string path = screenshotDir + "/" + name;
    ASSERT_TRUE(
        shot.copy(QRect(window, WINDOW_SIZE * scale)).save(QString::fromStdString(path), "PNG"))
        << path;
}

// The program on its own X server, at a device pixel ratio of 1, or of 2 as on a high-density
// screen, started with the options a test gives it.
class WindowOnXvfb : public ::testing::Test {
protected:
    int scale = 1;
    XvfbServer server{testName + ".xvfb.log"};
    std::unique_ptr<ChildProcess> program;
    QImage shot;
    QPoint window;  // the window's top left on the screen
    QPoint image1;  // the LCD picture's

    void Start(const std::vector<std::string>& options = {}) {
        ASSERT_FALSE(server.Display().empty())
            << "Xvfb did not start; see " << testName << ".xvfb.log";
        setenv("DISPLAY", server.Display().c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("QT_SCALE_FACTOR", std::to_string(scale).c_str(), 1);
        unsetenv("QT_SCREEN_SCALE_FACTORS");
        unsetenv("QT_AUTO_SCREEN_SCALE_FACTOR");
        std::vector<std::string> args{programPath};
        args.insert(args.end(), options.begin(), options.end());
        program = std::make_unique<ChildProcess>(args, testName + ".tq5.log");
    }

    void TearDown() override {
        if (HasFailure() && !shot.isNull())
            shot.save(QString::fromStdString(testName + ".last.png"), "PNG");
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
        shot = Screenshot(testName + ".shot.png");
        return !shot.isNull();
    }

    QRgb Lamp() const { return shot.pixel(window + LAMP_AT * scale); }
    QImage LcdArea() const { return shot.copy(QRect(image1, LCD_PAINTED * scale)); }

    // No --sync: it would wait for a motion that never comes when the pointer is already there.
    // The X server handles the motion and the click in the order they were sent.
    bool ClickAt(QPoint inWindow, int times = 1) {
        const QPoint at = window + inWindow * scale;
        return Command("xdotool mousemove " + std::to_string(at.x()) + " " +
                           std::to_string(at.y()) + " click --repeat " + std::to_string(times) +
                           " --delay 150 1",
                       nullptr, 10 + times);
    }

    // A click on a key of the face, then a wait until the LCD shows its effect: the next key
    // never finds the mailbox full, so none is dropped.
    void Press(QPoint key) {
        ASSERT_TRUE(TakeShot());
        const QImage before = LcdArea();
        ASSERT_TRUE(ClickAt(key));
        ASSERT_TRUE(PollFor([&] { return TakeShot() && LcdArea() != before; }, 10000, 100))
            << "the key at " << key.x() << ", " << key.y() << " changed nothing on the LCD";
    }

    // A key of the keyboard (xdotool's name for it) to the window, then a wait until the LCD
    // shows its effect.
    void Key(const std::string& key) {
        ASSERT_TRUE(TakeShot());
        const QImage before = LcdArea();
        ASSERT_TRUE(Command("xdotool key " + key));
        ASSERT_TRUE(PollFor([&] { return TakeShot() && LcdArea() != before; }, 10000, 100))
            << "the key " << key << " changed nothing on the LCD";
    }

    // The LCD window read in `colours` once it `matches`, or as last read when the time is up;
    // empty, with the reason in `why`, when it could not be read at all.
    std::optional<ScreenFrame> WaitForLcd(const std::function<bool(const ScreenFrame&)>& matches,
                                          LcdColours colours, int timeoutMs, std::string& why) {
        why = "no screenshot";
        std::optional<ScreenFrame> shown;
        PollFor(
            [&] {
                if (!TakeShot()) return false;
                shown = ReadLcd(shot, image1, scale, colours, why);
                return shown && matches(*shown);
            },
            timeoutMs, 300);
        return shown;
    }

    // Waits until the LCD window shows `expected` in `colours`; fails with both frames otherwise.
    void ExpectLcdShows(const ScreenFrame& expected, LcdColours colours, const std::string& what,
                        int timeoutMs = 20000) {
        ASSERT_EQ(expected.size(), static_cast<std::size_t>(LCD_BYTES)) << what;
        std::string why;
        const std::optional<ScreenFrame> shown = WaitForLcd(
            [&](const ScreenFrame& frame) { return frame == expected; }, colours, timeoutMs, why);
        ASSERT_TRUE(shown) << what << ": " << why;
        if (*shown != expected) {
            std::ofstream(testName + ".expected.txt") << AsText(expected);
            std::ofstream(testName + ".actual.txt") << AsText(*shown);
            FAIL() << what << ": the LCD window differs; see " << testName << ".expected.txt and "
                   << testName << ".actual.txt";
        }
    }

    // The contrast bar once two screenshots in a row agree: a step's own frame may still show
    // the bar before it, and the next cycle draws it. -1 when it does not settle.
    int SettledContrastBar() {
        int last = -2;
        for (int shots = 0; shots < 50; ++shots) {
            if (!TakeShot()) continue;
            const int bar = ContrastBar();
            if (bar == last && bar >= 0) return bar;
            last = bar;
            ChildProcess::Sleep(200);
        }
        return -1;
    }

    // The contrast the contrast screen's bar shows: it covers columns 0 ... 2 x contrast - 1.
    int ContrastBar() {
        std::string why;
        for (int c = 0; c <= 57; ++c) {
            const std::optional<ScreenFrame> frame =
                ReadLcd(shot, image1, scale, LcdColoursFor(static_cast<uint8_t>(c), true), why);
            if (!frame) continue;
            int width = 0;
            while (width < 113 && ((*frame)[2 * LCD_WIDTH + width + 1] & PixelMask[4])) ++width;
            return width == 0 ? 0 : (width + 1) / 2;
        }
        return -1;
    }
};
