// Program start after the application exists: Form1, its event loop, and a failed start.
#pragma once
#include <cstddef>

#include "window/form1.h"

// Creates Form1 with the given face picture, runs the event loop until the window is closed, and
// returns the exit code: 0, or 1 after a start-up error has been reported.
int RunForm1(const unsigned char* faceJpeg, std::size_t faceJpegSize, WindowOptions options = {});

// One line on stderr, and a message box with the same text.
void ReportStartupError(const char* what);
