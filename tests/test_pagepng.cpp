// The page's PNG encoder: what it writes, libpng reads back as the same LCD frame in the same
// colours, at every scale and in every pair of colours a frame can have, and its stored blocks
// hold rows longer than one block.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/lcdcolours.h"
#include "png/lcdpng.h"
#include "web/pagepng.h"

namespace {

// A frame with every kind of byte: a pattern that differs along both axes and each page's bits.
void Pattern(uint8_t (&lcd)[LCD_BYTES]) {
    for (std::size_t i = 0; i < LCD_BYTES; ++i) lcd[i] = static_cast<uint8_t>(i * 37 + i / 114);
}

TEST(PagePng, LibpngReadsBackTheSameFrameAtEveryScaleAndColour) {
    uint8_t lcd[LCD_BYTES];
    Pattern(lcd);
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("tq5-pagepng-" + std::to_string(getpid()) + ".png"))
                                 .string();
    struct Case {
        int scale;
        LcdColours colours;
    };
    for (const Case& c :
         {Case{1, LcdColours{}}, Case{2, LcdColours{}}, Case{2, LcdColoursFor(10, true)},
          Case{3, LcdColoursFor(50, false)}, Case{16, LcdColours{}}}) {
        SCOPED_TRACE("scale " + std::to_string(c.scale));
        const std::vector<uint8_t> png = LcdPngBytes(lcd, c.colours, c.scale);
        std::FILE* out = std::fopen(path.c_str(), "wb");
        ASSERT_NE(nullptr, out);
        ASSERT_EQ(png.size(), std::fwrite(png.data(), 1, png.size(), out));
        std::fclose(out);
        uint8_t back[LCD_BYTES];
        std::string why;
        ASSERT_TRUE(ReadLcdPng(path.c_str(), c.scale, back, why, c.colours)) << why;
        EXPECT_EQ(0, std::memcmp(lcd, back, LCD_BYTES));
    }
    std::remove(path.c_str());
}

TEST(PagePng, ABlankFrameIsOneColourAndAnyChangeIsSeen) {
    uint8_t blank[LCD_BYTES] = {};
    uint8_t one[LCD_BYTES] = {};
    LcdLightPixel(one, LCD_WIDTH - 1, LCD_HEIGHT - 1);  // the very last pixel, in the last block
    EXPECT_NE(LcdPngBytes(blank, LcdColours{}, 2), LcdPngBytes(one, LcdColours{}, 2));
    // The picture at twice the size: the signature, 228 x 128, 8-bit RGB.
    const std::vector<uint8_t> png = LcdPngBytes(blank, LcdColours{}, 2);
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(0, std::memcmp(png.data(), "\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(0, std::memcmp(png.data() + 12, "IHDR\0\0\0\xe4\0\0\0\x80\x08\x02", 14));
}

}  // namespace
