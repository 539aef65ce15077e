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

// How reading a PNG file went, for callers that word their own messages.
enum class PngRead : uint8_t {
    read,        // the picture is in `picture`
    unreadable,  // the file cannot be read (a directory among them): errno gives the cause
    notAFile,    // a pipe, a device or the like, which is never opened for reading: it could
                 // block or never end
    notPng,      // not a PNG picture, or one cut short or damaged
    tooLarge,    // more pixels than any LCD picture of ours: `picture` has its width and height,
                 // and no pixels
};

// Reads any PNG picture as RGB (transparency is dropped). A file larger than any PNG picture of
// ours could be is unreadable, with errno EFBIG.
PngRead ReadRgbPngFile(const char* path, RgbPicture& picture);

// The same with the reason in words: false, with the reason in `why`, when the file cannot be
// read, is not a PNG picture, or is too large to be an LCD picture of ours.
bool ReadRgbPng(const char* path, RgbPicture& picture, std::string& why);
