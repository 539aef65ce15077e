// Program start: the application, then Form1 with the face picture compiled into the program.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "pcmain/qt/startup.h"
#include "shell/qt/facepicture.h"

namespace {

// Without a display Qt would abort; say so in one line instead.
bool DisplayAvailable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (!DisplayAvailable()) {
        std::fprintf(stderr, "tq5: no display available (DISPLAY is not set)\n");
        return 1;
    }
    QApplication app(argc, argv);
    return RunForm1(FaceJpeg, FaceJpegSize);
}
