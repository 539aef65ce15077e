// The page-byte drawing against the per-pixel reference (tests/support/perpixel.h): seeded random
// calls of every routine across the 8-bit wrap and the page boundaries, every mode and flag, every
// glyph at every row, and long sequences of mixed calls that build whole pictures over whatever was
// there before. Each case starts both sides from the same picture and wants the same 912 bytes.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "lcd/fonts.h"
#include "lcd/furniture.h"
#include "lcd/lcd.h"
#include "lcd/text.h"
#include "tests/support/lcdtext.h"
#include "tests/support/perpixel.h"

namespace {

using Frame = std::array<uint8_t, LCD_BYTES>;

// One set of drawing routines: the library's or the reference's.
struct Drawing {
    decltype(&::LcdPutPixel) putPixel;
    decltype(&::LcdLine) line;
    decltype(&::LcdRect) rect;
    decltype(&::LcdFillRect) fillRect;
    decltype(&::LcdText8) text8[4];  // plain, Const, Centred, CentredConst
    decltype(&::LcdTextSmall) textSmall[4];
    decltype(&::LcdBigText) bigText;
    decltype(&::LcdIcon) icon;
};

constexpr Drawing kPageBytes{
    ::LcdPutPixel,
    ::LcdLine,
    ::LcdRect,
    ::LcdFillRect,
    {::LcdText8, ::LcdText8Const, ::LcdText8Centred, ::LcdText8CentredConst},
    {::LcdTextSmall, ::LcdTextSmallConst, ::LcdTextSmallCentred, ::LcdTextSmallCentredConst},
    ::LcdBigText,
    ::LcdIcon,
};

constexpr Drawing kPerPixel{
    perpixel::LcdPutPixel,
    perpixel::LcdLine,
    perpixel::LcdRect,
    perpixel::LcdFillRect,
    {perpixel::LcdText8, perpixel::LcdText8Const, perpixel::LcdText8Centred,
     perpixel::LcdText8CentredConst},
    {perpixel::LcdTextSmall, perpixel::LcdTextSmallConst, perpixel::LcdTextSmallCentred,
     perpixel::LcdTextSmallCentredConst},
    perpixel::LcdBigText,
    perpixel::LcdIcon,
};

constexpr const char* kText8Names[4] = {"LcdText8", "LcdText8Const", "LcdText8Centred",
                                        "LcdText8CentredConst"};
constexpr const char* kTextSmallNames[4] = {"LcdTextSmall", "LcdTextSmallConst",
                                            "LcdTextSmallCentred", "LcdTextSmallCentredConst"};

// A drawing call, described for the failure message.
struct Call {
    std::string what;
    std::function<void(const Drawing&)> draw;
};

// Random arguments, leaning towards the places where the drawing could go wrong: the page
// boundaries, the right edge at 113/114, the bottom edge at 63/64 and the wrap at 255/0.
class Arguments {
public:
    explicit Arguments(uint32_t seed) : random(seed) {}

    int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); }
    bool OneIn(int n) { return Between(1, n) == 1; }

    uint8_t Coordinate() {
        static constexpr int kEdges[] = {0,   8,   16,  56,  57,  63,  64,
                                         106, 110, 113, 114, 240, 249, 255};
        if (OneIn(2)) return static_cast<uint8_t>(Between(0, 255));
        return static_cast<uint8_t>(kEdges[Between(0, std::size(kEdges) - 1)] + Between(-4, 4));
    }

    // Line ends are signed 32-bit: around the display, past both wraps, and runs of more than
    // 256 and 512 points whose places come round again.
    int32_t LineEnd() {
        switch (Between(0, 3)) {
        case 0:
            return Coordinate();
        case 1:
            return Between(-8, 8) + 256 * Between(-2, 2);
        case 2:
            return Between(-600, 600);
        default:
            return Coordinate() - 256;
        }
    }

    // Mostly the three modes, sometimes one that draws nothing.
    uint8_t Mode() {
        static constexpr uint8_t kModes[] = {pxClear, pxSet, pxToggle, pxSet, pxToggle, 3, 255};
        return kModes[Between(0, std::size(kModes) - 1)];
    }

    // Flags are on only when exactly 1.
    uint8_t Flag() {
        static constexpr uint8_t kFlags[] = {0, 1, 0, 1, 2, 255};
        return kFlags[Between(0, std::size(kFlags) - 1)];
    }

    // Up to 40 characters (the Const routines cut at 31), mostly with a glyph, sometimes codes
    // without one.
    std::string Text(int firstCode, int lastCode) {
        std::string text(Between(0, 40), ' ');
        for (char& c : text) {
            const int code = OneIn(12) ? Between(1, 255) : Between(firstCode, lastCode);
            c = static_cast<char>(code);
        }
        return text;
    }

    std::string BigDigits() {
        static constexpr char kChars[] = " -./0123456789:% ";
        std::string text(Between(0, 8), ' ');
        for (char& c : text)
            c = OneIn(10) ? static_cast<char>(Between(1, 255)) : kChars[Between(0, 16)];
        return text;
    }

    uint8_t HighlightFrom(std::size_t length) {
        if (OneIn(4)) return OneIn(2) ? 100 : 255;
        return static_cast<uint8_t>(Between(0, static_cast<int>(length) + 1));
    }

    // Blank, full, or random bytes, so that every mode has something to change.
    Frame Picture() {
        Frame frame{};
        switch (Between(0, 3)) {
        case 0:
            break;
        case 1:
            frame.fill(0xFF);
            break;
        default:
            for (uint8_t& b : frame) b = static_cast<uint8_t>(Between(0, 255));
        }
        return frame;
    }

    std::mt19937 random;
};

std::string Printable(const std::string& text) {
    std::ostringstream out;
    out << '"';
    for (const char c : text) {
        const auto code = static_cast<uint8_t>(c);
        if (code >= 32 && code < 127 && c != '"' && c != '\\')
            out << c;
        else
            out << "\\x" << std::hex << int{code} << std::dec;
    }
    out << '"';
    return out.str();
}

template <typename... Args> std::string Described(const char* name, Args... args) {
    std::ostringstream out;
    out << name << '(';
    const char* separator = "";
    ((out << separator << +args, separator = ", "), ...);
    out << ')';
    return out.str();
}

Call LineCall(Arguments& a) {
    int32_t x0 = a.LineEnd(), y0 = a.LineEnd(), x1 = a.LineEnd(), y1 = a.LineEnd();
    switch (a.Between(0, 2)) {  // level and upright runs take their own road: a third each
    case 0:
        y1 = y0;
        break;
    case 1:
        x1 = x0;
        break;
    default:
        break;
    }
    const uint8_t mode = a.Mode();
    return {Described("LcdLine", x0, y0, x1, y1, mode),
            [=](const Drawing& d) { d.line(x0, y0, x1, y1, mode); }};
}

Call RectCall(Arguments& a, bool filled) {
    const uint8_t x0 = a.Coordinate(), y0 = a.Coordinate(), x1 = a.Coordinate(),
                  y1 = a.Coordinate(), mode = a.Mode();
    if (filled)
        return {Described("LcdFillRect", x0, y0, x1, y1, mode),
                [=](const Drawing& d) { d.fillRect(x0, y0, x1, y1, mode); }};
    return {Described("LcdRect", x0, y0, x1, y1, mode),
            [=](const Drawing& d) { d.rect(x0, y0, x1, y1, mode); }};
}

Call Text8Call(Arguments& a, int variant) {
    const uint8_t x = a.Coordinate(), y = a.Coordinate(), tall = a.Flag(), inverse = a.Flag();
    const std::string text = a.Text(FONT8X8_FIRST, FONT8X8_FIRST + FONT8X8_COUNT - 1);
    return {Described(kText8Names[variant], x, y, tall, inverse) + " " + Printable(text),
            [=](const Drawing& d) { d.text8[variant](x, y, text.c_str(), tall, inverse); }};
}

Call TextSmallCall(Arguments& a, int variant) {
    const uint8_t x = a.Coordinate(), y = a.Coordinate();
    const std::string text = a.Text(SMALLFONT_FIRST, SMALLFONT_FIRST + SMALLFONT_COUNT - 1);
    const uint8_t from = a.HighlightFrom(text.size());
    return {Described(kTextSmallNames[variant], x, y, from) + " " + Printable(text),
            [=](const Drawing& d) { d.textSmall[variant](x, y, text.c_str(), from); }};
}

Call BigTextCall(Arguments& a) {
    const uint8_t x = a.Coordinate(), y = a.Coordinate();
    const std::string text = a.BigDigits();
    return {Described("LcdBigText", x, y) + " " + Printable(text),
            [=](const Drawing& d) { d.bigText(x, y, text.c_str()); }};
}

Call IconCall(Arguments& a) {
    const uint8_t number = static_cast<uint8_t>(a.OneIn(8) ? a.Between(8, 255) : a.Between(0, 7));
    return {Described("LcdIcon", number), [=](const Drawing& d) { d.icon(number); }};
}

Call AnyCall(Arguments& a) {
    switch (a.Between(0, 7)) {
    case 0:
        return LineCall(a);
    case 1:
        return RectCall(a, false);
    case 2:
        return RectCall(a, true);
    case 3:
    case 4:
        return Text8Call(a, a.Between(0, 3));
    case 5:
        return TextSmallCall(a, a.Between(0, 3));
    case 6:
        return BigTextCall(a);
    default:
        return IconCall(a);
    }
}

std::string Differences(const Frame& expected) {
    std::ostringstream out;
    int shown = 0;
    for (int i = 0; i < LCD_BYTES && shown < 8; ++i) {
        if (LcdBuffer[i] == expected[i]) continue;
        out << "\n  byte " << i << " (page " << i / LCD_WIDTH << ", column " << i % LCD_WIDTH
            << "): " << int{LcdBuffer[i]} << ", per pixel " << int{expected[i]};
        ++shown;
    }
    return out.str();
}

// Draws the calls on the start picture with the reference, then with the library.
::testing::AssertionResult SameAsPerPixel(const Frame& start, const std::vector<Call>& calls) {
    std::memcpy(LcdBuffer, start.data(), LCD_BYTES);
    for (const Call& call : calls) call.draw(kPerPixel);
    Frame expected;
    std::memcpy(expected.data(), LcdBuffer, LCD_BYTES);
    std::memcpy(LcdBuffer, start.data(), LCD_BYTES);
    for (const Call& call : calls) call.draw(kPageBytes);
    if (std::memcmp(LcdBuffer, expected.data(), LCD_BYTES) == 0)
        return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure();
    for (const Call& call : calls) failure << "\n  " << call.what;
    failure << Differences(expected);
    return failure;
}

constexpr int kCasesPerRoutine = 4000;

// Every routine on its own: thousands of seeded cases each, a seed per routine.
struct RoutineCase {
    const char* name;
    uint32_t seed;
    std::function<Call(Arguments&)> make;
};

void PrintTo(const RoutineCase& routine, std::ostream* out) {
    *out << routine.name << ", seed " << routine.seed;
}

class EachRoutine : public ::testing::TestWithParam<RoutineCase> {};

TEST_P(EachRoutine, DrawsTheSameBytesAsPerPixel) {
    Arguments a(GetParam().seed);
    for (int i = 0; i < kCasesPerRoutine; ++i) {
        const Frame start = a.Picture();
        const Call call = GetParam().make(a);
        ASSERT_TRUE(SameAsPerPixel(start, {call})) << "seed " << GetParam().seed << ", case " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Seeded, EachRoutine,
    ::testing::Values(
        RoutineCase{"LcdLine", 101, LineCall},
        RoutineCase{"LcdRect", 102, [](Arguments& a) { return RectCall(a, false); }},
        RoutineCase{"LcdFillRect", 103, [](Arguments& a) { return RectCall(a, true); }},
        RoutineCase{"LcdText8", 104, [](Arguments& a) { return Text8Call(a, 0); }},
        RoutineCase{"LcdText8Const", 105, [](Arguments& a) { return Text8Call(a, 1); }},
        RoutineCase{"LcdText8Centred", 106, [](Arguments& a) { return Text8Call(a, 2); }},
        RoutineCase{"LcdText8CentredConst", 107, [](Arguments& a) { return Text8Call(a, 3); }},
        RoutineCase{"LcdTextSmall", 108, [](Arguments& a) { return TextSmallCall(a, 0); }},
        RoutineCase{"LcdTextSmallConst", 109, [](Arguments& a) { return TextSmallCall(a, 1); }},
        RoutineCase{"LcdTextSmallCentred", 110, [](Arguments& a) { return TextSmallCall(a, 2); }},
        RoutineCase{"LcdTextSmallCentredConst", 111,
                    [](Arguments& a) { return TextSmallCall(a, 3); }},
        RoutineCase{"LcdBigText", 112, BigTextCall}, RoutineCase{"LcdIcon", 113, IconCall}),
    [](const ::testing::TestParamInfo<RoutineCase>& info) { return info.param.name; });

// Every point of the 8-bit plane in every mode, on a picture that keeps changing.
TEST(PageBytesDrawing, PutPixelMatchesAtEveryPointAndMode) {
    Arguments a(1);
    Frame start = a.Picture();
    for (int mode = 0; mode < 4; ++mode)
        for (int y = 0; y < 256; ++y) {
            std::vector<Call> row;
            for (int x = 0; x < 256; ++x) {
                const auto px = static_cast<uint8_t>(x), py = static_cast<uint8_t>(y),
                           m = static_cast<uint8_t>(mode);
                row.push_back({Described("LcdPutPixel", px, py, m),
                               [=](const Drawing& d) { d.putPixel(px, py, m); }});
            }
            ASSERT_TRUE(SameAsPerPixel(start, row)) << "row " << y << ", mode " << mode;
            std::memcpy(start.data(), LcdBuffer, LCD_BYTES);
        }
}

// Every glyph at every row 0 ... 255, so each meets each page offset and the wrap at the bottom;
// the column steps through all 256 values over the rows (7 is odd), so each glyph also crosses
// the right edge and the wrap at 255/0.
TEST(PageBytesDrawing, EveryGlyphAtEveryRowInEveryStyle) {
    Arguments a(2);
    for (int y = 0; y < 256; ++y) {
        const Frame start = a.Picture();
        for (int code = FONT8X8_FIRST; code < FONT8X8_FIRST + FONT8X8_COUNT; ++code)
            for (const uint8_t tall : {0, 1})
                for (const uint8_t inverse : {0, 1}) {
                    const auto x = static_cast<uint8_t>(y * 7 + code * 13);
                    const std::string text(1, static_cast<char>(code));
                    ASSERT_TRUE(SameAsPerPixel(
                        start, {{Described("LcdText8", x, y, tall, inverse) + " " + Printable(text),
                                 [=](const Drawing& d) {
                                     d.text8[0](x, static_cast<uint8_t>(y), text.c_str(), tall,
                                                inverse);
                                 }}}));
                }
        for (int code = SMALLFONT_FIRST; code < SMALLFONT_FIRST + SMALLFONT_COUNT; ++code)
            for (const uint8_t from : {0, 100}) {
                const auto x = static_cast<uint8_t>(y * 7 + code * 13);
                const std::string text(1, static_cast<char>(code));
                ASSERT_TRUE(SameAsPerPixel(
                    start, {{Described("LcdTextSmall", x, y, from) + " " + Printable(text),
                             [=](const Drawing& d) {
                                 d.textSmall[0](x, static_cast<uint8_t>(y), text.c_str(), from);
                             }}}));
            }
        for (const char c : std::string("-./0123456789:%")) {
            const auto x = static_cast<uint8_t>(y * 7 + c * 13);
            const std::string text(1, c);
            ASSERT_TRUE(SameAsPerPixel(
                start,
                {{Described("LcdBigText", x, y) + " " + Printable(text), [=](const Drawing& d) {
                      d.bigText(x, static_cast<uint8_t>(y), text.c_str());
                  }}}));
        }
    }
}

// Whole pictures: up to 40 mixed calls on one picture, where later drawing lands on earlier
// drawing (inverse boxes over lines, toggles over text, icons over everything).
TEST(PageBytesDrawing, MixedSequencesBuildTheSamePicture) {
    Arguments a(3);
    for (int i = 0; i < 1500; ++i) {
        const Frame start = a.Picture();
        std::vector<Call> calls(a.Between(1, 40));
        for (Call& call : calls) call = AnyCall(a);
        ASSERT_TRUE(SameAsPerPixel(start, calls)) << "seed 3, sequence " << i;
    }
}

// The cases the drawing Parts single out, drawn on a clear picture and on a full one.
TEST(PageBytesDrawing, NamedEdgeCasesMatch) {
    const std::vector<Call> cases = {
        {"LcdLine(55, 4, 118, 4, set)", [](const Drawing& d) { d.line(55, 4, 118, 4, pxSet); }},
        {"LcdLine(0, 4, -1, 4, set)", [](const Drawing& d) { d.line(0, 4, -1, 4, pxSet); }},
        {"LcdLine(6, 3, 0, 0, toggle)", [](const Drawing& d) { d.line(6, 3, 0, 0, pxToggle); }},
        {"LcdLine(5, -300, 5, 300, toggle)",
         [](const Drawing& d) { d.line(5, -300, 5, 300, pxToggle); }},
        {"LcdLine(-700, 9, 700, 9, toggle)",
         [](const Drawing& d) { d.line(-700, 9, 700, 9, pxToggle); }},
        {"LcdRect(0, 0, 3, 2, toggle)", [](const Drawing& d) { d.rect(0, 0, 3, 2, pxToggle); }},
        {"LcdFillRect(109, 8, 114, 19, set)",
         [](const Drawing& d) { d.fillRect(109, 8, 114, 19, pxSet); }},
        {"LcdFillRect(1, 50, 4, 45, toggle)",
         [](const Drawing& d) { d.fillRect(1, 50, 4, 45, pxToggle); }},
        {"LcdFillRect(0, 0, 255, 255, toggle)",
         [](const Drawing& d) { d.fillRect(0, 0, 255, 255, pxToggle); }},
        {"LcdText8(240, 30, \"ABCD\", 1, 1)",
         [](const Drawing& d) { d.text8[0](240, 30, "ABCD", doubleHeight, inverse); }},
        {"LcdText8(3, 250, \"W\", 1, 1)",
         [](const Drawing& d) { d.text8[0](3, 250, "W", doubleHeight, inverse); }},
        {"LcdTextSmall(0, 0, \"Ag\", 0)", [](const Drawing& d) { d.textSmall[0](0, 0, "Ag", 0); }},
        {"LcdBigText(100, 40, \"8%\")", [](const Drawing& d) { d.bigText(100, 40, "8%"); }},
    };
    for (const Call& call : cases)
        for (const uint8_t fill : {0x00, 0xFF}) {
            Frame start;
            start.fill(fill);
            EXPECT_TRUE(SameAsPerPixel(start, {call})) << "on a picture of " << int{fill};
        }
}

}  // namespace
