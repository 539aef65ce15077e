// Program start: the application, then Form1 with the face picture compiled into the program.
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "window/options.h"
#include "window/startup.h"
#include "window/startupcause.h"
#include "window/facepicture.h"

// Defined by the generated source that embeds the 64 px application icon.
extern const unsigned char IconPng[];
extern const std::size_t IconPngSize;

namespace {

// Without a display Qt would abort; say so in one line instead.
bool DisplayNamed() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return false;
}

StartupCause cause;

// While the application connects to the display, Qt's own complaints are held back: the ones
// that name a cause are noted, and a fatal one becomes one line naming that cause and a failed
// exit instead of an abort.
void StartupMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        cause.Note(context.category ? context.category : "", message.toStdString());
        return;
    }
    const std::string line = cause.Line(std::getenv("DISPLAY"), message.toStdString());
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

int main(int argc, char** argv) {
    // The help needs no display.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg != "-h" && arg != "--help") continue;
        std::printf("%s\n%s", WindowUsage().c_str(), WindowHelp().c_str());
        return 0;
    }
    if (!DisplayNamed()) {
        std::fprintf(stderr, "%s\n", NoDisplayLine().c_str());
        return 1;
    }
    qInstallMessageHandler(StartupMessages);
    QApplication app(argc, argv);
    qInstallMessageHandler(nullptr);
    // The memory's folder is named after the program, whatever its file is called.
    QCoreApplication::setApplicationName(QStringLiteral("tq5"));
    // Qt has taken the options it knows; the rest are the window's own.
    WindowOptions options;
    std::string why;
    switch (ReadWindowOptions(argc, argv, options, why)) {
    case OptionsRead::refused:
        std::fprintf(stderr, "tq5: %s\n%s\n", why.c_str(), WindowUsage().c_str());
        return 2;
    case OptionsRead::runRefused:
        std::fprintf(stderr, "tq5: %s\n", why.c_str());
        return 2;
    case OptionsRead::run:
    case OptionsRead::help:
        if (!why.empty()) std::fprintf(stderr, "tq5: %s\n", why.c_str());  // a run's warning
        break;
    }
    // The desktop entry tq5.desktop names the program and its icon; the window carries both too.
    QGuiApplication::setDesktopFileName(QStringLiteral("tq5"));
    QApplication::setWindowIcon(
        QIcon(QPixmap::fromImage(QImage::fromData(IconPng, static_cast<int>(IconPngSize), "PNG"))));
    return RunForm1(FaceJpeg, FaceJpegSize, std::move(options));
}
