// PNG writer for the display memory: the image through Qt, the file through the C library.
#include "tools/lcdpng.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <cerrno>
#include <cstdio>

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
