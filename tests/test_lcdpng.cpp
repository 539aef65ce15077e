// The LCD's PNG pictures: written block by block in the colours given, read back as frames, and
// anything that is not such a picture at that scale refused with the reason.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "png/lcdpng.h"
#include "png/rgbpng.h"
#include "tests/support/lcdtext.h"
#include "tests/support/pngheader.h"
#include "tests/test_script_run.h"

namespace {

// A frame with lit and unlit pixels in every byte position.
void Pattern(uint8_t (&frame)[LCD_BYTES]) {
    for (int i = 0; i < LCD_BYTES; ++i) frame[i] = static_cast<uint8_t>(i * 37 + 11);
}

TEST(LcdPng, ReadsBackTheFrameItWroteAtAnyScale) {
    ScriptDir dir;
    uint8_t frame[LCD_BYTES], back[LCD_BYTES];
    Pattern(frame);
    for (const int scale : {1, 2, 3, 16}) {
        const std::string path = (dir.path / "frame.png").string();
        ASSERT_TRUE(WriteLcdPng(path.c_str(), scale, frame));
        std::string why;
        ASSERT_TRUE(ReadLcdPng(path.c_str(), scale, back, why)) << scale << ": " << why;
        EXPECT_EQ(LcdAsText(frame), LcdAsText(back)) << scale;
    }
}

// Every pixel of every block in the colour of its LCD pixel: the LCD's own colours by default,
// the colours given otherwise, which are also the ones the picture is read back by.
TEST(LcdPng, PaintsEveryBlockInTheColoursGiven) {
    ScriptDir dir;
    uint8_t frame[LCD_BYTES];
    Pattern(frame);
    const LcdColours own;
    const LcdColours other{0x203040, 0xE0F0A0};
    for (const LcdColours& colours : {own, other}) {  // the first written without colours
        const std::string path = (dir.path / "frame.png").string();
        ASSERT_TRUE(colours.lit == own.lit ? WriteLcdPng(path.c_str(), 3, frame)
                                           : WriteLcdPng(path.c_str(), 3, frame, colours));
        RgbPicture picture;
        std::string why;
        ASSERT_TRUE(ReadRgbPng(path.c_str(), picture, why)) << why;
        ASSERT_EQ(LCD_WIDTH * 3, picture.width);
        ASSERT_EQ(LCD_HEIGHT * 3, picture.height);
        int wrong = 0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                const bool lit = LcdPixelLit(frame, x / 3, y / 3);
                if (picture.Pixel(x, y) != (lit ? colours.lit : colours.unlit)) ++wrong;
            }
        EXPECT_EQ(0, wrong) << std::hex << colours.lit;
        uint8_t back[LCD_BYTES];
        ASSERT_TRUE(ReadLcdPng(path.c_str(), 3, back, why, colours)) << why;
        EXPECT_EQ(LcdAsText(frame), LcdAsText(back));
    }
    uint8_t back[LCD_BYTES];
    std::string why;
    EXPECT_FALSE(ReadLcdPng((dir.path / "frame.png").c_str(), 3, back, why));
    EXPECT_EQ("its colours are not the lit and unlit colours of one contrast and backlight", why);
}

// A picture in the colours of another contrast or backlight reads back as the same frame; a blank
// one as a blank frame, whichever pair its one colour is the unlit colour of.
TEST(LcdPng, ReadsBackAFrameInTheColoursOfAnyContrastAndBacklight) {
    ScriptDir dir;
    uint8_t frame[LCD_BYTES], back[LCD_BYTES];
    Pattern(frame);
    const uint8_t blank[LCD_BYTES] = {};
    const std::string path = (dir.path / "frame.png").string();
    for (const bool backlight : {true, false})
        for (const int contrast : {0, 10, 36, 37, 38, 57}) {
            SCOPED_TRACE(std::to_string(contrast) + (backlight ? " on" : " off"));
            const LcdColours colours = LcdColoursFor(static_cast<uint8_t>(contrast), backlight);
            std::string why;
            ASSERT_TRUE(WriteLcdPng(path.c_str(), 2, frame, colours));
            ASSERT_TRUE(ReadLcdPng(path.c_str(), 2, back, why)) << why;
            EXPECT_EQ(LcdAsText(frame), LcdAsText(back));
            ASSERT_TRUE(WriteLcdPng(path.c_str(), 1, blank, colours));
            ASSERT_TRUE(ReadLcdPng(path.c_str(), 1, back, why)) << why;
            EXPECT_EQ(LcdAsText(blank), LcdAsText(back));
        }
}

TEST(LcdPng, AWriteThatFailsSaysWhy) {
    ScriptDir dir;
    errno = 0;
    EXPECT_FALSE(WriteLcdPng((dir.path / "no" / "such.png").c_str(), 2));
    EXPECT_EQ(ENOENT, errno);
    errno = 0;
    EXPECT_FALSE(WriteLcdPng("/dev/full", 2));
    EXPECT_EQ(ENOSPC, errno);
    EXPECT_FALSE(WriteLcdPng((dir.path / "zero.png").c_str(), 0));
    EXPECT_FALSE(std::filesystem::exists(dir.path / "zero.png"));
}

TEST(LcdPng, RefusesWhatIsNotAnLcdPictureAtThatScale) {
    ScriptDir dir;
    uint8_t frame[LCD_BYTES];
    Pattern(frame);
    const std::string good = (dir.path / "good.png").string();
    ASSERT_TRUE(WriteLcdPng(good.c_str(), 2, frame));
    RgbPicture picture;
    std::string why;
    ASSERT_TRUE(ReadRgbPng(good.c_str(), picture, why)) << why;
    RgbPicture halfBlock = picture;  // one screen pixel of a 2 x 2 block flipped
    halfBlock.SetPixel(5, 3, halfBlock.Pixel(5, 3) ^ 0xFFFFFFu);
    ASSERT_TRUE(WriteRgbPng((dir.path / "half.png").c_str(), halfBlock));
    ASSERT_TRUE(WriteRgbPng((dir.path / "white.png").c_str(),
                            RgbPicture(picture.width, picture.height, 0xFFFFFF)));
    std::ofstream(dir.path / "text.png") << "not a picture";
    // A picture whose header claims 40000 x 40000 pixels: refused before it is decoded.
    std::ifstream in(good, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::ofstream(dir.path / "huge.png", std::ios::binary) << WithPngSize(bytes, 40000, 40000);
    // Lit pixels of one contrast on the background of another.
    RgbPicture mixed = picture;
    for (int y = 0; y < mixed.height; ++y)
        for (int x = 0; x < mixed.width; ++x)
            mixed.SetPixel(x, y,
                           mixed.Pixel(x, y) == LCD_LIT_RGB ? LcdColoursFor(10, true).lit
                                                            : LcdColoursFor(57, true).unlit);
    ASSERT_TRUE(WriteRgbPng((dir.path / "mixed.png").c_str(), mixed));
    // The good picture cut short in its pixel data.
    std::ofstream(dir.path / "cut.png", std::ios::binary) << bytes.substr(0, bytes.size() / 2);

    const struct {
        const char* file;
        int scale;
        std::string why;
    } cases[] = {
        {"missing.png", 2, "cannot be read"},
        {"text.png", 2, "not a PNG picture"},
        {"cut.png", 2, "not a PNG picture"},
        {"huge.png", 2, "40000 x 40000 pixels, too large"},
        {"good.png", 1, "228 x 128 pixels, not the LCD at 1x"},
        {"good.png", 3, "228 x 128 pixels, not the LCD at 3x"},
        {"good.png", 0, "228 x 128 pixels, not the LCD at 0x"},
        {"half.png", 2, "LCD pixel (2, 1) is not wholly lit or unlit"},
        {"white.png", 2,
         "its colours are not the lit and unlit colours of one contrast and backlight"},
        {"mixed.png", 2,
         "its colours are not the lit and unlit colours of one contrast and backlight"},
    };
    for (const auto& c : cases) {
        uint8_t back[LCD_BYTES];
        std::string why;
        EXPECT_FALSE(ReadLcdPng((dir.path / c.file).c_str(), c.scale, back, why)) << c.file;
        EXPECT_EQ(c.why, why) << c.file;
    }
}

}  // namespace
