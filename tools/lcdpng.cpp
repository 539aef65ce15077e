// PNG writer and reader for the display memory: the image through Qt, the file through the C
// library.
#include "tools/lcdpng.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "shell/engine/lcdcolours.h"

namespace {

QImage LcdImage(const uint8_t (&buffer)[LCD_BYTES], int scale) {
    QImage image(LCD_WIDTH * scale, LCD_HEIGHT * scale, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = 0xFF000000u |
                      (LcdPixelLit(buffer, x / scale, y / scale) ? LCD_LIT_RGB : LCD_UNLIT_RGB);
    }
    return image;
}

// Written with the C library so that the name reaches the system as given: Qt's file layer
// would read a leading ':' as a resource path and re-encode names that are not UTF-8.
// errno keeps the cause of the first failure, also when the close that follows succeeds.
bool WriteFile(const char* path, const QByteArray& bytes) {
    std::FILE* file = std::fopen(path, "wb");
    if (!file) return false;
    const auto size = static_cast<std::size_t>(bytes.size());
    const bool written = std::fwrite(bytes.constData(), 1, size, file) == size;
    const int writeCause = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written) errno = writeCause;
    return written && closed;
}

QByteArray ReadFile(const char* path, bool& read) {
    QByteArray bytes;
    std::FILE* file = std::fopen(path, "rb");
    read = file != nullptr;
    if (!file) return bytes;
    char chunk[4096];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        bytes.append(chunk, static_cast<qsizetype>(got));
    read = !std::ferror(file);
    std::fclose(file);
    return bytes;
}

}  // namespace

bool WriteLcdPng(const char* path, int scale, const uint8_t (&buffer)[LCD_BYTES]) {
    if (scale < 1) return false;
    QByteArray png;
    QBuffer device(&png);
    if (!device.open(QIODevice::WriteOnly) || !LcdImage(buffer, scale).save(&device, "PNG"))
        return false;
    device.close();
    return WriteFile(path, png);
}

bool ReadLcdPng(const char* path, int scale, uint8_t (&buffer)[LCD_BYTES], std::string& why) {
    bool read = false;
    const QByteArray bytes = ReadFile(path, read);
    QImage image;
    if (!read || !image.loadFromData(bytes, "PNG")) {
        why = read ? "not a PNG picture" : "cannot be read";
        return false;
    }
    if (scale < 1 || image.width() != LCD_WIDTH * scale || image.height() != LCD_HEIGHT * scale) {
        why = std::to_string(image.width()) + " x " + std::to_string(image.height()) +
              " pixels, not the LCD at " + std::to_string(scale) + "x";
        return false;
    }
    std::memset(buffer, 0, LCD_BYTES);
    for (int y = 0; y < LCD_HEIGHT; ++y)
        for (int x = 0; x < LCD_WIDTH; ++x) {
            const QRgb colour = image.pixel(x * scale, y * scale) & 0xFFFFFFu;
            bool whole = colour == LCD_LIT_RGB || colour == LCD_UNLIT_RGB;
            for (int dy = 0; whole && dy < scale; ++dy)
                for (int dx = 0; whole && dx < scale; ++dx)
                    whole = (image.pixel(x * scale + dx, y * scale + dy) & 0xFFFFFFu) == colour;
            if (!whole) {
                why = "LCD pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                      ") is not wholly lit or unlit";
                return false;
            }
            if (colour == LCD_LIT_RGB) LcdLightPixel(buffer, x, y);
        }
    return true;
}
