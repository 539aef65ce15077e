// facegen: paints the instrument's face and writes it as the baseline JPEG the window shows, or
// paints the application icon, the same instrument small, as a PNG.
// Usage: facegen [--scale N] OUTPUT.jpg [PREVIEW.png]   (N 1 ... 3: the page's face@Nx.jpg)
//        facegen --icon SIZE OUTPUT.png
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "tools/facegen/jpegwrite.h"
#include "tools/facegen/paint.h"

namespace {
// By scale: at 1x picked for a picture of about 12 KB with clean edges on the lettering and the
// arrows. The larger pictures go to phones, where the face is the page's largest paint: with two
// or three times the pixels the same edges stay clean at a lower quality, for fewer bytes.
constexpr int JPEG_QUALITY[] = {82, 72, 62};
constexpr int MIN_ICON = 16;
constexpr int MAX_ICON = 1024;
// The pixel ratios of the screens the page picks a face for: a desktop's 1, a phone's 2 or 3.
constexpr int MAX_SCALE = 3;
static_assert(std::size(JPEG_QUALITY) == MAX_SCALE, "a quality for every scale");

int Usage() {
    std::fprintf(stderr, "usage: facegen [--scale N] OUTPUT.jpg [PREVIEW.png]   (N 1 ... 3)\n"
                         "       facegen --icon SIZE OUTPUT.png   (SIZE 16 ... 1024)\n");
    return 2;
}

// A whole number within [low, high], or 0.
long WholeIn(const char* text, long low, long high) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return *text != '\0' && *end == '\0' && value >= low && value <= high ? value : 0;
}

int WriteIcon(const char* sizeText, const char* path) {
    const long size = WholeIn(sizeText, MIN_ICON, MAX_ICON);
    if (size == 0) return Usage();
    if (!PaintIcon(static_cast<int>(size)).save(QString::fromLocal8Bit(path), "PNG")) {
        std::fprintf(stderr, "facegen: cannot write %s\n", path);
        return 1;
    }
    return 0;
}

// argv: OUTPUT.jpg [PREVIEW.png].
int WriteFace(int scale, int argc, char** argv) {
    const QImage face = PaintFace(scale);
    const std::vector<unsigned char> jpeg = EncodeBaselineJpeg(face, JPEG_QUALITY[scale - 1]);
    std::ofstream out(argv[0], std::ios::binary);
    out.write(reinterpret_cast<const char*>(jpeg.data()),
              static_cast<std::streamsize>(jpeg.size()));
    if (!out) {
        std::fprintf(stderr, "facegen: cannot write %s\n", argv[0]);
        return 1;
    }
    if (argc == 2 && !face.save(argv[1], "PNG")) {
        std::fprintf(stderr, "facegen: cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("facegen: %s, %zu bytes\n", argv[0], jpeg.size());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool icon = argc > 1 && std::strcmp(argv[1], "--icon") == 0;
    const bool scaled = argc > 1 && std::strcmp(argv[1], "--scale") == 0;
    const int first = scaled ? 3 : 1;  // OUTPUT.jpg
    if (icon ? argc != 4 : (argc - first < 1 || argc - first > 2)) return Usage();
    const long scale = scaled ? WholeIn(argv[2], 1, MAX_SCALE) : 1;
    if (scale == 0) return Usage();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // text rendering needs the font database
    return icon ? WriteIcon(argv[2], argv[3])
                : WriteFace(static_cast<int>(scale), argc - first, argv + first);
}
