// Form1's side of the paced splash: the monotonic clock and the wait for a frame's deadline.
#include "pcmain/qt/form1.h"
#include "shell/qt/eventwait.h"

std::chrono::nanoseconds Form1::MonotonicNow() {
    return ::MonotonicNow();
}

void Form1::WaitForEvents(std::chrono::nanoseconds deadline) {
    ::WaitForEvents(deadline);
}
