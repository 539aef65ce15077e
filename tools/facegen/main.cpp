// facegen: paints the instrument's face and writes it as the baseline JPEG the window shows, or
// paints the application icon, the same instrument small, as a PNG.
// Usage: facegen OUTPUT.jpg [PREVIEW.png]
//        facegen --icon SIZE OUTPUT.png
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "tools/facegen/jpegwrite.h"
#include "tools/facegen/paint.h"

namespace {
// Picked for a picture of about 12 KB with clean edges on the lettering and the arrows.
constexpr int JPEG_QUALITY = 82;
constexpr int MIN_ICON = 16;
constexpr int MAX_ICON = 1024;

int Usage() {
    std::fprintf(stderr, "usage: facegen OUTPUT.jpg [PREVIEW.png]\n"
                         "       facegen --icon SIZE OUTPUT.png   (SIZE 16 ... 1024)\n");
    return 2;
}

int WriteIcon(const char* sizeText, const char* path) {
    char* end = nullptr;
    const long size = std::strtol(sizeText, &end, 10);
    if (*sizeText == '\0' || *end != '\0' || size < MIN_ICON || size > MAX_ICON) return Usage();
    if (!PaintIcon(static_cast<int>(size)).save(QString::fromLocal8Bit(path), "PNG")) {
        std::fprintf(stderr, "facegen: cannot write %s\n", path);
        return 1;
    }
    return 0;
}

int WriteFace(int argc, char** argv) {
    const QImage face = PaintFace();
    const std::vector<unsigned char> jpeg = EncodeBaselineJpeg(face, JPEG_QUALITY);
    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(jpeg.data()),
              static_cast<std::streamsize>(jpeg.size()));
    if (!out) {
        std::fprintf(stderr, "facegen: cannot write %s\n", argv[1]);
        return 1;
    }
    if (argc == 3 && !face.save(argv[2], "PNG")) {
        std::fprintf(stderr, "facegen: cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("facegen: %s, %zu bytes\n", argv[1], jpeg.size());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool icon = argc > 1 && std::strcmp(argv[1], "--icon") == 0;
    if (icon ? argc != 4 : (argc < 2 || argc > 3)) return Usage();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // text rendering needs the font database
    return icon ? WriteIcon(argv[2], argv[3]) : WriteFace(argc, argv);
}
