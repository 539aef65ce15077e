// Writes into the folder named on its command line the pictures of the firmware's match test,
// which plays them on both programs: an LCD picture that differs from a blank LCD in one pixel,
//   corner.png  at scale 1, only the bottom right pixel lit
// and one picture of each kind that match refuses as no LCD picture:
//   text.png   not a PNG picture
//   size.png   230 x 128 pixels, no scale of the LCD
//   three.png  three colours
//   pair.png   two colours that are not the lit and unlit colours of one contrast and backlight
//   one.png    one colour that is neither lit nor unlit in any of them
//   block.png  at scale 2, a 2 x 2 block that is not one colour
#include <cstdio>
#include <fstream>
#include <string>

#include "engine/lcdcolours.h"
#include "lcd/lcd.h"
#include "png/rgbpng.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: lcdpictures FOLDER\n", stderr);
        return 2;
    }
    const std::string folder = argv[1];
    const auto path = [&](const char* name) { return folder + "/" + name; };
    std::ofstream(path("text.png")) << "not a picture\n";

    RgbPicture three(LCD_WIDTH, LCD_HEIGHT, LCD_UNLIT_RGB);
    three.SetPixel(0, 0, LCD_LIT_RGB);
    three.SetPixel(1, 0, 0xFF0000);
    RgbPicture pair(LCD_WIDTH, LCD_HEIGHT, 0xFFFFFF);
    pair.SetPixel(5, 5, 0x000000);
    RgbPicture corner(LCD_WIDTH, LCD_HEIGHT, LCD_UNLIT_RGB);
    corner.SetPixel(LCD_WIDTH - 1, LCD_HEIGHT - 1, LCD_LIT_RGB);
    RgbPicture block(2 * LCD_WIDTH, 2 * LCD_HEIGHT, LCD_UNLIT_RGB);
    block.SetPixel(5, 3, LCD_LIT_RGB);  // one pixel of the block of column 2, row 1
    const bool written =
        WriteRgbPng(path("corner.png").c_str(), corner) &&
        WriteRgbPng(path("size.png").c_str(), RgbPicture(230, 128, LCD_UNLIT_RGB)) &&
        WriteRgbPng(path("three.png").c_str(), three) &&
        WriteRgbPng(path("pair.png").c_str(), pair) &&
        WriteRgbPng(path("one.png").c_str(), RgbPicture(LCD_WIDTH, LCD_HEIGHT, 0xFF0000)) &&
        WriteRgbPng(path("block.png").c_str(), block);
    if (written) return 0;
    std::perror(("lcdpictures: cannot write into " + folder).c_str());
    return 1;
}
