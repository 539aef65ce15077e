// facegen: paints the instrument's face and writes it as the baseline JPEG the window shows.
// Usage: facegen OUTPUT.jpg [PREVIEW.png]
#include <QGuiApplication>
#include <cstdio>
#include <fstream>

#include "tools/facegen/jpegwrite.h"
#include "tools/facegen/paint.h"

namespace {
// Picked for a picture of about 12 KB with clean edges on the lettering and the arrows.
constexpr int JPEG_QUALITY = 82;
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: facegen OUTPUT.jpg [PREVIEW.png]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // text rendering needs the font database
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
