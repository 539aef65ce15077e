// Painting through the image's scan lines: the same picture as pixel-by-pixel writes, at a
// fraction of the cost, since a frame is 29,184 pixel writes and the main loop never pauses.
#include "window/presenter.h"

#include "window/colours.h"

QImage NewLcdImage() {
    QImage image(LCD_IMAGE_WIDTH, LCD_IMAGE_HEIGHT, QImage::Format_RGB32);
    image.fill(clScrollBar);
    return image;
}

void PresentLcd(QImage& image, const uint8_t (&buffer)[LCD_BYTES], LcdColours colours) {
    if (image.format() != QImage::Format_RGB32 ||
        image.size() != QSize(LCD_IMAGE_WIDTH, LCD_IMAGE_HEIGHT))
        image = NewLcdImage();
    const QRgb lit = 0xFF000000u | colours.lit;
    const QRgb unlit = 0xFF000000u | colours.unlit;
    LcdImageRows rows;
    for (int r = 0; r < 2 * LCD_HEIGHT; ++r) rows[r] = reinterpret_cast<QRgb*>(image.scanLine(r));
    for (int x = 0; x < LCD_WIDTH; ++x) {
        for (int y = 0; y < LCD_HEIGHT; ++y) {
            PlotLcdPixel(rows, x, y, LcdPixelLit(buffer, x, y) ? lit : unlit);
        }
    }
}
