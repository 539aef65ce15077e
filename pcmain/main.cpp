// Program start: the application, then Form1 with the face picture compiled into the program.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "pcmain/qt/startup.h"
#include "shell/qt/facepicture.h"

namespace {

// Without a display Qt would abort; say so in one line instead.
bool DisplayNamed() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return false;
}

// While the application connects to the display, Qt's own complaints are held back and a fatal
// one becomes one line and a failed exit instead of an abort.
void StartupMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) return;
    const char* display = std::getenv("DISPLAY");
    std::fprintf(stderr, "tq5: the display cannot be opened (DISPLAY=%s): %s\n",
                 display ? display : "", qPrintable(message.section(QLatin1Char('\n'), 0, 0)));
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

int main(int argc, char** argv) {
    if (!DisplayNamed()) {
        std::fprintf(stderr, "tq5: no display available (DISPLAY is not set)\n");
        return 1;
    }
    qInstallMessageHandler(StartupMessages);
    QApplication app(argc, argv);
    qInstallMessageHandler(nullptr);
    return RunForm1(FaceJpeg, FaceJpegSize);
}
