// Headless window for tests.
#include "tests/support/fakewindow.h"

// Attaches this window as the front end; the destructor detaches only if it is still the one
// attached, so a newer FakeWindow stays in place.
FakeWindow::FakeWindow() {
    AttachFrontEnd(this);
}

FakeWindow::~FakeWindow() {
    if (ShellWindow == this) AttachFrontEnd(nullptr);
}

void FakeWindow::PresentLcd() {
    ++presents;
    presentedAt.push_back(now);
    presented.assign(LcdBuffer, LcdBuffer + LCD_BYTES);
}

void FakeWindow::PumpMessages() {
    ++pumps;
    if (onPump) onPump(pumps);
}

void FakeWindow::WaitForEvents(std::chrono::nanoseconds deadline) {
    ++waits;
    // The clock never moves backwards: a deadline already passed leaves `now` as it is.
    if (now < deadline) now = deadline;
    if (onWait) onWait(waits);
}

void FakeWindow::MainLoopStarting() {
    if (onMainLoopStarting) onMainLoopStarting();
}
