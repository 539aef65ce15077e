// Canvas: enlarged pixel pictures, small-font labels and LCD frames on a white picture.
#include "tools/contactsheet/canvas.h"

#include "lcd/fonts.h"
#include "lcd/lcd.h"
#include "engine/lcdcolours.h"

namespace {
// Each glyph is 5 columns wide, so the advance leaves one blank column between characters.
constexpr uint32_t PAPER_RGB = 0xFFFFFF;
constexpr uint32_t GRID_RGB = 0x9EA298;  // between enlarged pixels: darker than the unlit grey
constexpr int SMALL_ADVANCE = 6;
}  // namespace

Canvas::Canvas(int width, int height) : image_(width, height, QImage::Format_RGB32) {
    image_.fill(QColor::fromRgb(PAPER_RGB));
}

// Fills the rectangle with the opaque colour, stopping at the picture's right and bottom edges.
void Canvas::Block(int x, int y, int width, int height, uint32_t rgb) {
    const QRgb colour = 0xFF000000u | rgb;
    for (int row = y; row < y + height && row < image_.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(row));
        for (int col = x; col < x + width && col < image_.width(); ++col) line[col] = colour;
    }
}

void Canvas::PixelGrid(int x, int y, int width, int height, int scale,
                       const std::function<bool(int, int)>& lit) {
    // Fills the whole area with the grid colour first, then paints each pixel one pixel smaller
    // than `scale`, so the uncovered lines form the grid: at width 8 and scale 5 the area is 41
    // wide and column c starts at x + 1 + 5c.
    Block(x, y, width * scale + 1, height * scale + 1, GRID_RGB);
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
            Block(x + 1 + c * scale, y + 1 + r * scale, scale - 1, scale - 1,
                  lit(c, r) ? LCD_LIT_RGB : LCD_UNLIT_RGB);
}

void Canvas::PixelPlain(int x, int y, int width, int height, int scale,
                        const std::function<bool(int, int)>& lit) {
    // Each pixel covers its full scale x scale block, with no gap between neighbours.
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
            Block(x + c * scale, y + r * scale, scale, scale,
                  lit(c, r) ? LCD_LIT_RGB : LCD_UNLIT_RGB);
}

// The small font keeps its top row in bit 6 and its bottom row in bit 0.
int Canvas::Label(int x, int y, const std::string& text, int scale, uint32_t rgb) {
    int cx = x;
    for (const char ch : text) {
        const int code = static_cast<uint8_t>(ch);
        // A character outside the font draws nothing but still takes its advance.
        if (code >= SMALLFONT_FIRST && code < SMALLFONT_FIRST + SMALLFONT_COUNT) {
            const uint8_t* glyph = &SmallFont[(code - SMALLFONT_FIRST) * 5];
            for (int c = 0; c < 5; ++c)
                for (int r = 0; r < 7; ++r)
                    if (glyph[c] & (0x40 >> r))
                        Block(cx + c * scale, y + (r + 1) * scale, scale, scale, rgb);
        }
        cx += SMALL_ADVANCE * scale;
    }
    // The width is 6 x scale per character, skipped characters included.
    return cx - x;
}

void Canvas::Lcd(int x, int y, int scale) {
    for (int row = 0; row < LCD_HEIGHT; ++row)
        for (int col = 0; col < LCD_WIDTH; ++col) {
            // Reads the current display memory, so whatever was drawn into LcdBuffer last is what
            // appears.
            Block(x + col * scale, y + row * scale, scale, scale,
                  LcdPixelLit(LcdBuffer, col, row) ? LCD_LIT_RGB : LCD_UNLIT_RGB);
        }
}
