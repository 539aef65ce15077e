// framepng: an LCD frame kept as text ('#' lit, '.' unlit, 64 lines of 114; the golden frames of
// tests/golden) written as a PNG, to look at it before it is accepted.
// Usage: framepng FRAME.txt PICTURE.png [SCALE]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "lcd/lcd.h"
#include "png/lcdpng.h"

namespace {

// False when the file is not 64 lines of 114 '#' or '.'.
bool ReadFrame(const char* path, uint8_t (&frame)[LCD_BYTES]) {
    std::ifstream in(path);
    if (!in) return false;
    std::memset(frame, 0, LCD_BYTES);
    std::string line;
    for (int y = 0; y < LCD_HEIGHT; ++y) {
        if (!std::getline(in, line) || line.size() != static_cast<std::size_t>(LCD_WIDTH))
            return false;
        for (int x = 0; x < LCD_WIDTH; ++x) {
            if (line[x] == '#')
                LcdLightPixel(frame, x, y);
            else if (line[x] != '.')
                return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: framepng FRAME.txt PICTURE.png [SCALE]\n");
        return 2;
    }
    const int scale = argc == 4 ? std::atoi(argv[3]) : 4;
    if (scale < 1 || scale > 16) {
        std::fprintf(stderr, "framepng: the scale is 1 to 16\n");
        return 2;
    }
    static uint8_t frame[LCD_BYTES];
    if (!ReadFrame(argv[1], frame)) {
        std::fprintf(stderr, "framepng: %s is not a frame of 64 lines of 114 '#' or '.'\n",
                     argv[1]);
        return 1;
    }
    if (!WriteLcdPng(argv[2], scale, frame)) {
        std::fprintf(stderr, "framepng: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
