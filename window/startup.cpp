// Start-up: a failure is shown and ends the program with a non-zero exit code, never as success.
#include "window/startup.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <exception>
#include <utility>


int RunForm1(const unsigned char* faceJpeg, std::size_t faceJpegSize, WindowOptions options) {
    try {
        Form1 form(faceJpeg, faceJpegSize, std::move(options));
        form.show();
        return QApplication::exec();
    } catch (const std::exception& error) {
        ReportStartupError(error.what());
    } catch (...) {
        ReportStartupError("unknown error");
    }
    return 1;
}

void ReportStartupError(const char* what) {
    std::fprintf(stderr, "tq5: %s\n", what);
    std::fflush(stderr);
    // Nobody could dismiss a message box on a platform without a screen.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) return;
    QMessageBox::critical(nullptr, QStringLiteral("Cirrovane Zenthar TQ-5"),
                          QString::fromLocal8Bit(what));
}
