// The LCD picture's repaints: a frame that changed nothing costs a comparison of 912 bytes and two
// colours, and frames that come faster than the screen can show them cost one copy each.
#include "window/lcdrefresh.h"

#include <QScreen>
#include <cstring>

#include "window/imagebox.h"
#include "window/presenter.h"

namespace {
constexpr double FALLBACK_REFRESH_HZ = 60.0;
constexpr qint64 NS_PER_MS = 1'000'000;
}  // namespace

LcdRefresh::LcdRefresh(ImageBox* image) : QObject(image), image_(image) {
    due_.setSingleShot(true);
    due_.setTimerType(Qt::PreciseTimer);  // never early, so never two repaints in one refresh
    connect(&due_, &QTimer::timeout, this, &LcdRefresh::Paint);
}

qint64 LcdRefresh::RefreshIntervalNs() const {
    const QScreen* screen = image_->screen();
    const double hz =
        screen && screen->refreshRate() > 0 ? screen->refreshRate() : FALLBACK_REFRESH_HZ;
    return static_cast<qint64>(1e9 / hz);
}

// The first frame is painted at once, whatever its bytes: until then the picture shows the panel.
void LcdRefresh::Present(const uint8_t (&buffer)[LCD_BYTES], LcdColours colours) {
    const bool first = !painted_.isValid();
    if (!first && colours == newestColours_ && std::memcmp(newest_, buffer, LCD_BYTES) == 0) return;
    std::memcpy(newest_, buffer, LCD_BYTES);
    newestColours_ = colours;
    if (due_.isActive()) return;  // the waiting repaint will show this frame
    const qint64 waitNs = first ? 0 : RefreshIntervalNs() - painted_.nsecsElapsed();
    if (waitNs <= 0)
        Paint();
    else
        due_.start(static_cast<int>((waitNs + NS_PER_MS - 1) / NS_PER_MS));
}

void LcdRefresh::Paint() {
    PresentLcd(image_->Picture(), newest_, newestColours_);
    image_->update();
    painted_.restart();
}
