// A single-shot timer wakes the event loop at the deadline, so the wait never oversleeps it by
// more than the timer's precision and any event that arrives earlier is handled at once.
#include "window/eventwait.h"

#include <QCoreApplication>
#include <QTimer>

std::chrono::nanoseconds MonotonicNow() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

void WaitForEvents(std::chrono::nanoseconds deadline) {
    const std::chrono::nanoseconds left = deadline - MonotonicNow();
    if (left <= std::chrono::nanoseconds::zero()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    wake.start(std::chrono::ceil<std::chrono::milliseconds>(left));
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}
