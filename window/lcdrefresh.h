// Shows the display memory in the LCD picture only when its 912 bytes or the panel's colours
// changed, and repaints the picture at most once per refresh of the screen: a frame that comes
// sooner waits, and when the wait is over the newest frame is shown. Every frame it is given is
// complete, so whichever is shown is never half-built.
#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "lcd/lcd.h"
#include "engine/lcdcolours.h"

class ImageBox;

class LcdRefresh : public QObject {
    Q_OBJECT
public:
    explicit LcdRefresh(ImageBox* image);

    // After every frame, with the display memory as it now stands and the panel's colours.
    void Present(const uint8_t (&buffer)[LCD_BYTES], LcdColours colours = {});

    // The shortest time between two repaints: one refresh of the picture's screen (60 Hz where
    // the screen does not say).
    qint64 RefreshIntervalNs() const;

private:
    void Paint();

    ImageBox* image_;
    uint8_t newest_[LCD_BYTES] = {};
    LcdColours newestColours_;
    QElapsedTimer painted_;  // since the last repaint; invalid until the first
    QTimer due_;             // a waiting frame's repaint
};
