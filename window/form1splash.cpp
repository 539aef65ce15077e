// Form1's side of the paced splash: the monotonic clock and the wait for a frame's deadline.
#include "window/form1.h"
#include "window/eventwait.h"

std::chrono::nanoseconds Form1::MonotonicNow() {
    return ::MonotonicNow();
}

void Form1::WaitForEvents(std::chrono::nanoseconds deadline) {
    ::WaitForEvents(deadline);
}
