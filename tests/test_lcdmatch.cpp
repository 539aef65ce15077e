// Comparing the LCD with a reference picture: the count and the first differing pixel and the line
// that reports them; references read at every scale and in every panel's colours; each picture
// that is not an LCD picture refused in one line; and the difference picture.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/lcdcompare.h"
#include "lcd/furniture.h"
#include "png/lcdmatch.h"
#include "png/lcdpng.h"
#include "png/rgbpng.h"
#include "script/printable.h"
#include "tests/support/lcdtext.h"
#include "tests/support/pngheader.h"
#include "tests/test_script_run.h"

namespace {

using Pixel = std::pair<int, int>;  // (column, row)

// A readable screen with VALUE on its selected row.
void Screen(uint8_t (&frame)[LCD_BYTES], const char* value) {
    LcdClear();
    DrawTitle("RPM SETUP");
    DrawMenuRow(0, "ALARM ", value, rowSelected);
    DrawMenuRow(1, "PULSES ", "2", rowPlain);
    std::memcpy(frame, LcdBuffer, LCD_BYTES);
}

void Flip(uint8_t (&frame)[LCD_BYTES], Pixel pixel) {
    frame[(pixel.second / 8) * LCD_WIDTH + pixel.first] ^= PixelMask[pixel.second % 8];
}

// The comparison done the slow way, pixel by pixel in reading order: what CompareLcd must find.
LcdDifference CountPixelByPixel(const uint8_t (&a)[LCD_BYTES], const uint8_t (&b)[LCD_BYTES]) {
    LcdDifference d;
    for (int y = 0; y < LCD_HEIGHT; ++y)
        for (int x = 0; x < LCD_WIDTH; ++x)
            if (LcdPixelLit(a, x, y) != LcdPixelLit(b, x, y) && d.pixels++ == 0) {
                d.column = static_cast<uint8_t>(x);
                d.row = static_cast<uint8_t>(y);
            }
    return d;
}

::testing::AssertionResult SameDifference(const LcdDifference& expected,
                                          const LcdDifference& found) {
    if (expected.pixels == found.pixels && expected.column == found.column &&
        expected.row == found.row)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "expected " << expected.pixels << " pixels from (" << int{expected.column} << ", "
           << int{expected.row} << "), found " << found.pixels << " from (" << int{found.column}
           << ", " << int{found.row} << ")";
}

std::string Text(const LcdDifference& difference, const std::string& name) {
    std::vector<char> buffer(LCD_DIFFERENCE_TEXT_ROOM + name.size());
    EXPECT_TRUE(LcdDifferenceText(difference, name.c_str(), buffer.data(), buffer.size()));
    return buffer.data();
}

TEST(LcdCompare, FindsTheCountAndTheFirstPixelInReadingOrder) {
    const struct {
        std::vector<Pixel> flipped;
        LcdDifference expected;
    } cases[] = {
        {{}, {0, 0, 0}},
        {{{0, 0}}, {1, 0, 0}},
        {{{113, 63}}, {1, 113, 63}},
        {{{2, 9}, {100, 3}}, {2, 100, 3}},   // the upper row first, though further right
        {{{10, 12}, {3, 12}}, {2, 3, 12}},   // on one row, the left one first
        {{{0, 63}, {113, 0}}, {2, 113, 0}},  // the last column of the top row before all else
        {{{5, 8}, {5, 7}}, {2, 5, 7}},       // the bottom row of a page before the next page
        {{{0, 15}, {113, 8}}, {2, 113, 8}},  // the top row of a page before its bottom row
        {{{57, 32}, {56, 32}, {58, 31}}, {3, 58, 31}},
    };
    uint8_t expected[LCD_BYTES];
    Screen(expected, "4500");  // lit and unlit pixels around those that differ
    for (const auto& c : cases) {
        uint8_t shown[LCD_BYTES];
        std::memcpy(shown, expected, LCD_BYTES);
        for (const Pixel& p : c.flipped) Flip(shown, p);
        SCOPED_TRACE(c.flipped.size());
        EXPECT_TRUE(SameDifference(c.expected, CompareLcd(shown, expected)));
        EXPECT_TRUE(SameDifference(c.expected, CompareLcd(expected, shown)));
    }
}

// Counts past 255 and up to every pixel of the LCD, which an 8-bit count would wrap.
TEST(LcdCompare, CountsUpToEveryPixelOfTheLcd) {
    const uint8_t blank[LCD_BYTES] = {};
    uint8_t lit[LCD_BYTES];
    std::memset(lit, 0xFF, LCD_BYTES);
    EXPECT_TRUE(SameDifference({7296, 0, 0}, CompareLcd(lit, blank)));
    EXPECT_EQ(7296, LCD_PIXELS);

    uint8_t screen[LCD_BYTES], inverse[LCD_BYTES];
    Screen(screen, "4500");
    for (int i = 0; i < LCD_BYTES; ++i) inverse[i] = static_cast<uint8_t>(~screen[i]);
    EXPECT_TRUE(SameDifference({7296, 0, 0}, CompareLcd(screen, inverse)));

    for (const int count : {255, 256, 257, 7295}) {  // the first COUNT pixels in reading order
        uint8_t some[LCD_BYTES] = {};
        for (int i = 0; i < count; ++i) Flip(some, {i % LCD_WIDTH, i / LCD_WIDTH});
        EXPECT_TRUE(SameDifference({static_cast<uint16_t>(count), 0, 0}, CompareLcd(some, blank)));
    }
    uint8_t allButFirst[LCD_BYTES];
    std::memcpy(allButFirst, lit, LCD_BYTES);
    Flip(allButFirst, {0, 0});
    EXPECT_TRUE(SameDifference({7295, 1, 0}, CompareLcd(allButFirst, blank)));
}

// Frames that differ all over agree with the comparison done pixel by pixel.
TEST(LcdCompare, AgreesWithAPixelByPixelComparison) {
    uint8_t a[LCD_BYTES], b[LCD_BYTES];
    for (const uint32_t seed : {1u, 77u, 4093u}) {
        for (int i = 0; i < LCD_BYTES; ++i) {
            const uint32_t n = (static_cast<uint32_t>(i) + 1) * seed * 2654435761u;
            a[i] = static_cast<uint8_t>(n >> 24);
            b[i] = static_cast<uint8_t>(i % 7 == 0 ? n >> 16 : n >> 24);  // some bytes differ
        }
        EXPECT_TRUE(SameDifference(CountPixelByPixel(a, b), CompareLcd(a, b))) << seed;
    }
}

TEST(LcdCompare, ReportsTheDifferenceInOneLine) {
    EXPECT_EQ("the LCD differs from 'ref.png' in 37 pixels, the first at column 12, row 5",
              Text({37, 12, 5}, "'ref.png'"));
    EXPECT_EQ("the LCD differs from 'ref.png' in 1 pixel, at column 0, row 0",
              Text({1, 0, 0}, "'ref.png'"));
    EXPECT_EQ("the LCD differs from 'shots/main display.png' in 7296 pixels, the first at column "
              "0, row 0",
              Text({7296, 0, 0}, "'shots/main display.png'"));
}

// The longest line, widest count and last column and row, fills its room exactly; one character
// less cuts it off, says so, and leaves it terminated.
TEST(LcdCompare, TheLongestLineFitsItsRoomAndACutOneSaysSo) {
    const std::string name = "'x.png'";
    const std::string full = "the LCD differs from 'x.png' in 7296 pixels, the first at column "
                             "113, row 63";
    std::vector<char> buffer(LCD_DIFFERENCE_TEXT_ROOM + name.size());
    ASSERT_EQ(full.size() + 1, buffer.size());
    EXPECT_TRUE(LcdDifferenceText({7296, 113, 63}, name.c_str(), buffer.data(), buffer.size()));
    EXPECT_EQ(full, buffer.data());
    EXPECT_FALSE(
        LcdDifferenceText({7296, 113, 63}, name.c_str(), buffer.data(), buffer.size() - 1));
    EXPECT_EQ(full.substr(0, full.size() - 1), buffer.data());
    char tiny[8];
    EXPECT_FALSE(LcdDifferenceText({1, 0, 0}, name.c_str(), tiny));
    EXPECT_STREQ("the LCD", tiny);
}

// The board prints the line in parts, copying the name between them: the same bytes, and the
// longest tail fills its room exactly.
TEST(LcdCompare, TheLineInPartsAroundTheNameIsTheSameLine) {
    for (const LcdDifference& difference :
         {LcdDifference{37, 12, 5}, LcdDifference{1, 0, 0}, LcdDifference{7296, 113, 63}}) {
        char tail[LCD_DIFFERENCE_TAIL_ROOM];
        LcdDifferenceTail(difference, tail);
        EXPECT_EQ(Text(difference, "'x y.png'"),
                  LCD_DIFFERENCE_LEAD + std::string("'x y.png'") + tail);
    }
    char tail[LCD_DIFFERENCE_TAIL_ROOM];
    LcdDifferenceTail({7296, 113, 63}, tail);
    EXPECT_EQ(LCD_DIFFERENCE_TAIL_ROOM - 1, std::strlen(tail));
}

// A fresh directory to write pictures into and read them back from; names in messages are quoted
// as the script quotes them.
class LcdMatch : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return (dir.path / name).string(); }

    bool Read(const std::string& name, LcdReference& reference, std::string& refusal) const {
        return ReadLcdReference(Path(name).c_str(), Quoted(name), reference, refusal);
    }

    // The reference's frame, after checking that it reads at SCALE in COLOURS.
    std::string ReadBack(const std::string& name, int scale, LcdColours colours) const {
        LcdReference reference;
        std::string refusal;
        EXPECT_TRUE(Read(name, reference, refusal)) << refusal;
        EXPECT_EQ(scale, reference.scale) << name;
        EXPECT_EQ(colours, reference.colours) << name;
        return LcdAsText(reference.frame);
    }

    ScriptDir dir;
};

TEST_F(LcdMatch, ReadsAPictureShotWroteAtEveryScale) {
    uint8_t frame[LCD_BYTES];
    Screen(frame, "4500");
    for (int scale = 1; scale <= LCD_PNG_SCALE_MAX; ++scale) {
        const std::string name = "at" + std::to_string(scale) + ".png";
        ASSERT_TRUE(WriteLcdPng(Path(name).c_str(), scale, frame));
        EXPECT_EQ(LcdAsText(frame), ReadBack(name, scale, LcdColours{})) << scale;
    }
    EXPECT_EQ(16, LCD_PNG_SCALE_MAX);
}

// Every contrast step that changes the colours, with the backlight on and off: the frame and the
// colours come back; a blank LCD reads blank in any of them, and a wholly lit one wholly lit.
TEST_F(LcdMatch, ReadsAPictureInTheColoursOfAnyContrastAndBacklight) {
    uint8_t frame[LCD_BYTES];
    Screen(frame, "4500");
    const uint8_t blank[LCD_BYTES] = {};
    for (const bool backlight : {true, false})
        for (const int contrast : {0, 1, 10, 36, 37, 38, 56, 57}) {
            SCOPED_TRACE(std::to_string(contrast) + (backlight ? " on" : " off"));
            const LcdColours colours = LcdColoursFor(static_cast<uint8_t>(contrast), backlight);
            ASSERT_TRUE(WriteLcdPng(Path("screen.png").c_str(), 3, frame, colours));
            EXPECT_EQ(LcdAsText(frame), ReadBack("screen.png", 3, colours));
            ASSERT_TRUE(WriteLcdPng(Path("blank.png").c_str(), 1, blank, colours));
            LcdReference reference;
            std::string refusal;
            ASSERT_TRUE(Read("blank.png", reference, refusal)) << refusal;
            EXPECT_EQ(LcdAsText(blank), LcdAsText(reference.frame));
        }
    uint8_t lit[LCD_BYTES];
    std::memset(lit, 0xFF, LCD_BYTES);
    ASSERT_TRUE(WriteLcdPng(Path("lit.png").c_str(), 2, lit));
    LcdReference reference;
    std::string refusal;
    ASSERT_TRUE(Read("lit.png", reference, refusal)) << refusal;
    EXPECT_EQ(LcdAsText(lit), LcdAsText(reference.frame));
}

// The whole of what match does on a mismatch: the reference read in the colours it was shot in,
// the LCD compared with it, the line, and the difference picture beside it.
TEST_F(LcdMatch, AMismatchIsCountedAndReportedAndItsDifferencePictureWritten) {
    uint8_t shown[LCD_BYTES], expected[LCD_BYTES];
    Screen(shown, "5000");
    Screen(expected, "4500");
    std::filesystem::create_directories(dir.path / "x" / "y");
    ASSERT_TRUE(WriteLcdPng(Path("x/y/ref.png").c_str(), 4, expected, LcdColoursFor(20, false)));
    LcdReference reference;
    std::string refusal;
    ASSERT_TRUE(Read("x/y/ref.png", reference, refusal)) << refusal;

    const LcdDifference difference = CompareLcd(shown, reference.frame);
    const LcdDifference slow = CountPixelByPixel(shown, expected);
    ASSERT_TRUE(SameDifference(slow, difference));
    EXPECT_GT(difference.pixels, 1);
    EXPECT_EQ("the LCD differs from 'x/y/ref.png' in " + std::to_string(slow.pixels) +
                  " pixels, the first at column " + std::to_string(slow.column) + ", row " +
                  std::to_string(slow.row),
              Text(difference, Quoted("x/y/ref.png")));

    const std::string diff = LcdDiffPath(Path("x/y/ref.png"));
    EXPECT_EQ(Path("x/y/ref-diff.png"), diff);
    ASSERT_TRUE(WriteLcdDiffPng(diff.c_str(), reference.scale, shown, reference.frame));
    RgbPicture picture;
    std::string why;
    ASSERT_TRUE(ReadRgbPng(diff.c_str(), picture, why)) << why;
    EXPECT_EQ(LCD_WIDTH * 4, picture.width);
    EXPECT_EQ(LCD_HEIGHT * 4, picture.height);
}

// Each block in the colour of what its pixel is on the LCD and in the picture: the two ways of
// differing in two strong colours, agreement faint.
TEST_F(LcdMatch, TheDifferencePictureColoursEachPixelByHowItDiffers) {
    uint8_t shown[LCD_BYTES], expected[LCD_BYTES];
    Screen(shown, "5000");
    Screen(expected, "4500");
    Flip(shown, {0, 0});        // lit on the LCD only
    Flip(expected, {113, 63});  // lit in the picture only
    const LcdDifference difference = CompareLcd(shown, expected);
    for (const int scale : {1, 3, 16}) {
        SCOPED_TRACE(scale);
        const std::string path = Path("diff.png");
        ASSERT_TRUE(WriteLcdDiffPng(path.c_str(), scale, shown, expected));
        RgbPicture picture;
        std::string why;
        ASSERT_TRUE(ReadRgbPng(path.c_str(), picture, why)) << why;
        ASSERT_EQ(LCD_WIDTH * scale, picture.width);
        ASSERT_EQ(LCD_HEIGHT * scale, picture.height);
        int wrong = 0, standingOut = 0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                const bool onLcd = LcdPixelLit(shown, x / scale, y / scale);
                const bool inPicture = LcdPixelLit(expected, x / scale, y / scale);
                const uint32_t want = onLcd && inPicture ? DIFF_BOTH_LIT_RGB
                                      : onLcd            ? DIFF_ONLY_SHOWN_RGB
                                      : inPicture        ? DIFF_ONLY_EXPECTED_RGB
                                                         : DIFF_BOTH_UNLIT_RGB;
                wrong += picture.Pixel(x, y) != want;
                standingOut += want == DIFF_ONLY_SHOWN_RGB || want == DIFF_ONLY_EXPECTED_RGB;
            }
        EXPECT_EQ(0, wrong);
        EXPECT_EQ(difference.pixels * scale * scale, standingOut);
        EXPECT_EQ(DIFF_ONLY_SHOWN_RGB, picture.Pixel(0, 0));
        EXPECT_EQ(DIFF_ONLY_EXPECTED_RGB, picture.Pixel(picture.width - 1, picture.height - 1));
    }
    // Four colours, all told apart.
    const uint32_t colours[] = {DIFF_ONLY_SHOWN_RGB, DIFF_ONLY_EXPECTED_RGB, DIFF_BOTH_LIT_RGB,
                                DIFF_BOTH_UNLIT_RGB};
    for (size_t i = 0; i < std::size(colours); ++i)
        for (size_t j = i + 1; j < std::size(colours); ++j) EXPECT_NE(colours[i], colours[j]);
}

TEST_F(LcdMatch, ADifferencePictureThatCannotBeWrittenSaysWhy) {
    const uint8_t frame[LCD_BYTES] = {};
    errno = 0;
    EXPECT_FALSE(WriteLcdDiffPng(Path("no/such/ref-diff.png").c_str(), 2, frame, frame));
    EXPECT_EQ(ENOENT, errno);
    for (const int scale : {0, -1, 17}) {
        EXPECT_FALSE(WriteLcdDiffPng(Path("diff.png").c_str(), scale, frame, frame)) << scale;
        EXPECT_FALSE(std::filesystem::exists(dir.path / "diff.png")) << scale;
    }
}

TEST(LcdDiffPath, GoesBesideTheReferenceWithDiffBeforeItsEnding) {
    const std::pair<const char*, const char*> cases[] = {
        {"ref.png", "ref-diff.png"},
        {"x/y/ref.png", "x/y/ref-diff.png"},
        {"/abs/ref.png", "/abs/ref-diff.png"},
        {"REF.PNG", "REF-diff.PNG"},
        {"a.b.png", "a.b-diff.png"},
        {"my run.png", "my run-diff.png"},
        {"ref", "ref-diff.png"},
        {"ref.png.old", "ref.png.old-diff.png"},
        {"x.png/ref", "x.png/ref-diff.png"},  // only the file's own name counts
        {".png", ".png-diff.png"},            // a name that is all ending
        {"x/.png", "x/.png-diff.png"},
    };
    for (const auto& [reference, diff] : cases)
        EXPECT_EQ(diff, LcdDiffPath(reference)) << reference;
}

// One line for each kind of picture that is not an LCD picture, naming it as the user wrote it.
TEST_F(LcdMatch, RefusesEachPictureThatIsNotAnLcdPictureInOneLine) {
    uint8_t frame[LCD_BYTES];
    Screen(frame, "4500");
    ASSERT_TRUE(WriteLcdPng(Path("good.png").c_str(), 2, frame));
    RgbPicture good;
    std::string why;
    ASSERT_TRUE(ReadRgbPng(Path("good.png").c_str(), good, why)) << why;
    std::ifstream in(Path("good.png"), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto write = [this](const std::string& name, const RgbPicture& picture) {
        ASSERT_TRUE(WriteRgbPng(Path(name).c_str(), picture)) << name;
    };

    write("wrong-size.png", RgbPicture(115 * 2, 128, LCD_UNLIT_RGB));
    write("squashed.png", RgbPicture(228, 64, LCD_UNLIT_RGB));
    write("scale-17.png", RgbPicture(114 * 17, 64 * 17, LCD_UNLIT_RGB));
    std::ofstream(Path("huge.png"), std::ios::binary) << WithPngSize(bytes, 40000, 40000);
    RgbPicture three = good;  // the first pixel's colour, red, then black further on
    three.SetPixel(1, 0, 0xFF0000);
    write("three.png", three);
    RgbPicture unrelated = good;  // black on white
    RgbPicture mixed = good;      // lit pixels of one contrast on the background of another
    for (int y = 0; y < good.height; ++y)
        for (int x = 0; x < good.width; ++x) {
            const bool lit = good.Pixel(x, y) == LCD_LIT_RGB;
            unrelated.SetPixel(x, y, lit ? 0x000000 : 0xFFFFFF);
            mixed.SetPixel(x, y, lit ? LcdColoursFor(10, true).lit : LcdColoursFor(57, true).unlit);
        }
    write("unrelated.png", unrelated);
    write("mixed.png", mixed);
    write("red.png", RgbPicture(228, 128, 0xFF0000));
    RgbPicture half = good;  // one screen pixel of the 2 x 2 block of LCD pixel (2, 1) flipped
    half.SetPixel(5, 3, half.Pixel(5, 3) == LCD_LIT_RGB ? LCD_UNLIT_RGB : LCD_LIT_RGB);
    write("half.png", half);
    std::ofstream(Path("text.png")) << "not a picture\n";
    std::ofstream(Path("cut.png"), std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    std::ofstream(Path("odd\x1b[2Jname.png")) << "not a picture\n";
    std::filesystem::create_directory(dir.path / "folder.png");
    ASSERT_EQ(0, mkfifo(Path("pipe.png").c_str(), 0600));
    {  // a gigabyte that takes no room: refused by its size before a byte is read
        const int fd = open(Path("big.png").c_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(0, ftruncate(fd, off_t{1} << 30));
        close(fd);
    }

    const std::string notLcd = " is not an LCD picture: ";
    const std::string noScale = " pixels, not 114 x 64 times a scale from 1 to 16";
    const std::pair<std::string, std::string> cases[] = {
        {"missing.png", "cannot read 'missing.png': No such file or directory"},
        {"folder.png", "cannot read 'folder.png': Is a directory"},
        {"pipe.png", "cannot read 'pipe.png': not a regular file"},
        {"big.png", "cannot read 'big.png': File too large"},
        {"text.png", "'text.png' is not a PNG picture"},
        {"cut.png", "'cut.png' is not a PNG picture"},
        {"odd\x1b[2Jname.png", "'odd\\x1b[2Jname.png' is not a PNG picture"},
        {"wrong-size.png", "'wrong-size.png'" + notLcd + "230 x 128" + noScale},
        {"squashed.png", "'squashed.png'" + notLcd + "228 x 64" + noScale},
        {"scale-17.png", "'scale-17.png'" + notLcd + "1938 x 1088" + noScale},
        {"huge.png", "'huge.png'" + notLcd + "40000 x 40000" + noScale},
        {"three.png",
         "'three.png'" + notLcd + "more than two colours, among them #C6CAC0, #FF0000 and #000000"},
        {"unrelated.png", "'unrelated.png'" + notLcd +
                              "its colours #FFFFFF and #000000 are not the lit and unlit colours "
                              "of one contrast and backlight"},
        {"mixed.png", "'mixed.png'" + notLcd +
                          "its colours #979A93 and #6C6E69 are not the lit "
                          "and unlit colours of one contrast and backlight"},
        {"red.png", "'red.png'" + notLcd +
                        "its one colour #FF0000 is neither the lit nor the unlit colour of any "
                        "contrast and backlight"},
        {"half.png",
         "'half.png'" + notLcd + "the 2 x 2 block of column 2, row 1 is not one colour"},
    };
    for (const auto& [name, expected] : cases) {
        LcdReference reference;
        std::string refusal;
        EXPECT_FALSE(Read(name, reference, refusal)) << name;
        EXPECT_EQ(expected, refusal) << name;
    }
    // A missing reference is refused, never made.
    EXPECT_FALSE(std::filesystem::exists(dir.path / "missing.png"));
}

// A file the user may not read, where permissions apply (not to root).
TEST_F(LcdMatch, RefusesAPictureThatMayNotBeRead) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads any file";
    ASSERT_TRUE(WriteLcdPng(Path("locked.png").c_str(), 1));
    ASSERT_EQ(0, chmod(Path("locked.png").c_str(), 0));
    LcdReference reference;
    std::string refusal;
    EXPECT_FALSE(Read("locked.png", reference, refusal));
    EXPECT_EQ("cannot read 'locked.png': Permission denied", refusal);
}

}  // namespace
