// RGB pictures as PNG files: encoded and decoded in memory by libpng, the file read and written
// with the C library, so that the name reaches the system exactly as given.
#include "png/rgbpng.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>

namespace {

// Dots per metre of the pictures: 100 dots per inch, as the pictures in docs/ were written.
constexpr png_uint_32 DOTS_PER_METRE = 3937;

// The largest picture read: far above the LCD at 16x, far below what would exhaust memory.
constexpr uint64_t MAX_PIXELS = uint64_t{1} << 24;

void AppendBytes(png_structp png, png_bytep data, size_t size) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

void NoFlush(png_structp) {}

// libpng leaves through longjmp on an error: nothing below the setjmp owns anything, and the
// two handles are set before it.
bool Encode(const RgbPicture& picture, std::vector<uint8_t>& out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, AppendBytes, NoFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width),
                 static_cast<png_uint_32>(picture.height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_pHYs(png, info, DOTS_PER_METRE, DOTS_PER_METRE, PNG_RESOLUTION_METER);
    png_write_info(png, info);
    const size_t stride = static_cast<size_t>(picture.width) * 3;
    for (int y = 0; y < picture.height; ++y)
        png_write_row(png, picture.rgb.data() + static_cast<size_t>(y) * stride);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

// errno keeps the cause of the first failure, also when the close that follows succeeds.
bool WriteFile(const char* path, const std::vector<uint8_t>& bytes) {
    std::FILE* file = std::fopen(path, "wb");
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const int writeCause = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written) errno = writeCause;
    return written && closed;
}

bool ReadFile(const char* path, std::vector<uint8_t>& bytes) {
    std::FILE* file = std::fopen(path, "rb");
    if (!file) return false;
    uint8_t chunk[4096];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + got);
    const bool read = !std::ferror(file);
    std::fclose(file);
    return read;
}

}  // namespace

RgbPicture::RgbPicture(int w, int h, uint32_t fill)
    : width(w), height(h), rgb(static_cast<size_t>(w) * static_cast<size_t>(h) * 3) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) SetPixel(x, y, fill);
}

uint32_t RgbPicture::Pixel(int x, int y) const {
    const uint8_t* p = &rgb[(static_cast<size_t>(y) * static_cast<size_t>(width) + x) * 3];
    return uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2];
}

void RgbPicture::SetPixel(int x, int y, uint32_t colour) {
    uint8_t* p = &rgb[(static_cast<size_t>(y) * static_cast<size_t>(width) + x) * 3];
    p[0] = static_cast<uint8_t>(colour >> 16);
    p[1] = static_cast<uint8_t>(colour >> 8);
    p[2] = static_cast<uint8_t>(colour);
}

bool WriteRgbPng(const char* path, const RgbPicture& picture) {
    if (picture.width < 1 || picture.height < 1 ||
        picture.rgb.size() != static_cast<size_t>(picture.width) * picture.height * 3)
        return false;
    std::vector<uint8_t> png;
    if (!Encode(picture, png)) return false;
    return WriteFile(path, png);
}

bool ReadRgbPng(const char* path, RgbPicture& picture, std::string& why) {
    std::vector<uint8_t> bytes;
    if (!ReadFile(path, bytes)) {
        why = "cannot be read";
        return false;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        png_image_free(&image);
        why = "not a PNG picture";
        return false;
    }
    if (uint64_t{image.width} * image.height > MAX_PIXELS) {
        why = std::to_string(image.width) + " x " + std::to_string(image.height) +
              " pixels, too large";
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGB;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgb.assign(PNG_IMAGE_SIZE(image), 0);
    if (!png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        why = "not a PNG picture";
        return false;
    }
    return true;
}
