// tq5-script's match: the LCD against a picture shot wrote, at every scale and in other panel
// colours; a difference named with its difference picture beside it, status 1; a picture that is
// missing or no LCD picture refused in one line, status 2, and never written in its place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "png/lcdpng.h"
#include "png/rgbpng.h"
#include "tests/test_script_run.h"

namespace {

TEST(ScriptMatch, AShotMatchesItselfAtEveryScaleAndInOtherColours) {
    ScriptDir dir;
    std::string script = "on\nkey f2\ncycle 2\n";
    for (int scale = 1; scale <= 16; ++scale)
        script += "shot s" + std::to_string(scale) + ".png " + std::to_string(scale) + "\n" +
                  "match s" + std::to_string(scale) + ".png\n";
    // Contrast 42, then the backlight off on DISP SETUP: other colours for the same kind of frame.
    script += "key cw\ncycle 2\nshot c.png\nmatch c.png\n";
    const ScriptRun run = dir.Run(script);
    EXPECT_EQ(0, run.status) << run.err;
    EXPECT_EQ("", run.err);
    EXPECT_FALSE(std::filesystem::exists(dir.path / "c-diff.png"));
}

TEST(ScriptMatch, ADifferenceIsNamedAndShownBesideThePicture) {
    ScriptDir dir;
    const ScriptRun run = dir.Run("on\ncycle\nshot main.png 3\nkey push\ncycle 2\nmatch main.png\n"
                                  "print Rpm\n");
    EXPECT_EQ(1, run.status);
    EXPECT_EQ("", run.out);  // the script ends at the failed match
    EXPECT_EQ("line 6: the LCD differs from 'main.png' in 2326 pixels, the first at column 1, row "
              "0\n",
              run.err);
    RgbPicture diff;
    std::string why;
    ASSERT_TRUE(ReadRgbPng((dir.path / "main-diff.png").c_str(), diff, why)) << why;
    EXPECT_EQ(3 * LCD_WIDTH, diff.width);
    EXPECT_EQ(3 * LCD_HEIGHT, diff.height);
}

TEST(ScriptMatch, APictureThatIsNoLcdPictureIsRefused) {
    ScriptDir dir;
    std::ofstream(dir.path / "text.png") << "not a picture\n";
    ASSERT_TRUE(WriteRgbPng((dir.path / "size.png").c_str(), RgbPicture(230, 128, 0xC6CAC0)));
    RgbPicture three(114, 64, 0xC6CAC0);
    three.SetPixel(0, 0, 0x000000);
    three.SetPixel(1, 0, 0xFF0000);
    ASSERT_TRUE(WriteRgbPng((dir.path / "three.png").c_str(), three));
    const struct {
        std::string picture, err;
    } cases[] = {
        {"missing.png", "line 2: cannot read 'missing.png': No such file or directory"},
        {"text.png", "line 2: 'text.png' is not a PNG picture"},
        {"size.png", "line 2: 'size.png' is not an LCD picture: 230 x 128 pixels, not 114 x 64 "
                     "times a scale from 1 to 16"},
        {"three.png", "line 2: 'three.png' is not an LCD picture: more than two colours, among "
                      "them #000000, #FF0000 and #C6CAC0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        const ScriptRun run = dir.Run("on\nmatch " + c.picture + "\n");
        EXPECT_EQ(2, run.status);
        EXPECT_EQ(c.err + "\n", run.err);
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path / "missing.png"));  // never written in its place
}

}  // namespace
