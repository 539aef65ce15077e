// Program start: the application, then Form1 with the face picture compiled into the program.
#include <QApplication>

#include "pcmain/qt/startup.h"
#include "shell/qt/facepicture.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return RunForm1(FaceJpeg, FaceJpegSize);
}
