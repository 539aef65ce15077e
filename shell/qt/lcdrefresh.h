// Shows the display memory in the LCD picture only when its 912 bytes changed, and repaints the
// picture at most once per refresh of the screen: a frame that comes sooner waits, and when the
// wait is over the newest frame is shown. Every frame it is given is complete, so whichever is
// shown is never half-built.
#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "lcd/lcd.h"

class ImageBox;

class LcdRefresh : public QObject {
    Q_OBJECT
public:
    explicit LcdRefresh(ImageBox* image);

    // After every frame, with the display memory as it now stands.
    void Present(const uint8_t (&buffer)[LCD_BYTES]);

    // The shortest time between two repaints: one refresh of the picture's screen (60 Hz where
    // the screen does not say).
    qint64 RefreshIntervalNs() const;

private:
    void Paint();

    ImageBox* image_;
    uint8_t newest_[LCD_BYTES] = {};
    QElapsedTimer painted_;  // since the last repaint; invalid until the first
    QTimer due_;             // a waiting frame's repaint
};
