// RGB pictures as PNG files through libpng: eight bits a channel, written as the window's PNG
// pictures always were (RGB, 100 dots per inch, the library's default compression and filters).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct RgbPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;  // three bytes a pixel, rows top to bottom

    RgbPicture() = default;
    RgbPicture(int w, int h, uint32_t fill);

    uint32_t Pixel(int x, int y) const;  // 0xRRGGBB
    void SetPixel(int x, int y, uint32_t colour);
};

// Writes the picture to exactly `path`; false when it cannot be encoded or written (with errno
// giving the cause when the system gave one).
bool WriteRgbPng(const char* path, const RgbPicture& picture);

// Reads any PNG picture as RGB (transparency is dropped). False, with the reason in `why`, when
// the file cannot be read, is not a PNG picture, or is too large to be an LCD picture of ours.
bool ReadRgbPng(const char* path, RgbPicture& picture, std::string& why);
