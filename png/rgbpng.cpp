// RGB pictures as PNG files: encoded and decoded in memory by libpng, the file written with the C
// library and read with the system's calls (to refuse a pipe or device without waiting on it), so
// that the name reaches the system exactly as given.
#include "png/rgbpng.h"

#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>

namespace {

// Dots per metre of the pictures: 100 dots per inch, as the pictures in docs/ were written.
constexpr png_uint_32 DOTS_PER_METRE = 3937;

// The largest picture read: far above the LCD at 16x, far below what would exhaust memory.
constexpr uint64_t MAX_PIXELS = uint64_t{1} << 24;
// The largest file read: room for such a picture stored without compression, and not much more.
constexpr uint64_t MAX_FILE_BYTES = MAX_PIXELS * 4 + (uint64_t{1} << 20);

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

// The bytes of a regular file, at most MAX_FILE_BYTES of them. Opened without blocking, so that a
// pipe is refused at once instead of waiting for a writer; errno keeps the cause of a failure.
PngRead ReadFile(const char* path, std::vector<uint8_t>& bytes) {
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return PngRead::unreadable;
    struct stat status {};
    PngRead result = PngRead::read;
    if (fstat(fd, &status) != 0) {
        result = PngRead::unreadable;
    } else if (S_ISDIR(status.st_mode)) {
        errno = EISDIR;
        result = PngRead::unreadable;
    } else if (!S_ISREG(status.st_mode)) {
        result = PngRead::notAFile;
    } else if (static_cast<uint64_t>(status.st_size) > MAX_FILE_BYTES) {
        errno = EFBIG;
        result = PngRead::unreadable;
    } else {
        bytes.reserve(static_cast<size_t>(status.st_size));
    }
    uint8_t chunk[4096];
    while (result == PngRead::read) {
        const ssize_t got = read(fd, chunk, sizeof chunk);
        if (got == 0) break;
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 || bytes.size() + static_cast<size_t>(got) > MAX_FILE_BYTES) {
            if (got > 0) errno = EFBIG;  // the file grew while it was read
            result = PngRead::unreadable;
            break;
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    const int cause = errno;
    close(fd);
    errno = cause;
    return result;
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

PngRead ReadRgbPngFile(const char* path, RgbPicture& picture) {
    std::vector<uint8_t> bytes;
    const PngRead file = ReadFile(path, bytes);
    if (file != PngRead::read) return file;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        png_image_free(&image);
        return PngRead::notPng;
    }
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    if (uint64_t{image.width} * image.height > MAX_PIXELS) {
        picture.rgb.clear();
        png_image_free(&image);
        return PngRead::tooLarge;
    }
    image.format = PNG_FORMAT_RGB;
    picture.rgb.assign(PNG_IMAGE_SIZE(image), 0);
    if (!png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        return PngRead::notPng;
    }
    return PngRead::read;
}

bool ReadRgbPng(const char* path, RgbPicture& picture, std::string& why) {
    switch (ReadRgbPngFile(path, picture)) {
    case PngRead::read:
        return true;
    case PngRead::unreadable:
    case PngRead::notAFile:
        why = "cannot be read";
        return false;
    case PngRead::notPng:
        why = "not a PNG picture";
        return false;
    case PngRead::tooLarge:
        why = std::to_string(picture.width) + " x " + std::to_string(picture.height) +
              " pixels, too large";
        return false;
    }
    why = "cannot be read";
    return false;
}
