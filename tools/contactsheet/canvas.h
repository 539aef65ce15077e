// A white picture to lay out enlarged LCD pixels, labels in our own small font, and LCD frames.
#pragma once
#include <QImage>
#include <cstdint>
#include <functional>
#include <string>

class Canvas {
public:
    Canvas(int width, int height);

    // A width x height pixel picture, each pixel a scale x scale block with a one-pixel grid line.
    void PixelGrid(int x, int y, int width, int height, int scale,
                   const std::function<bool(int, int)>& lit);
    // The same picture without the grid, as the LCD shows it at `scale`.
    void PixelPlain(int x, int y, int width, int height, int scale,
                    const std::function<bool(int, int)>& lit);
    // Text in the small LCD font, each font pixel a scale x scale block; returns its width.
    int Label(int x, int y, const std::string& text, int scale, uint32_t rgb = 0x303030);
    // The whole display memory, each LCD pixel a scale x scale block.
    void Lcd(int x, int y, int scale);

    // Cuts the picture off below `height`, once the layout knows where it ends.
    void CropHeight(int height) { image_ = image_.copy(0, 0, image_.width(), height); }
    bool Save(const char* path) const { return image_.save(path, "PNG"); }

private:
    void Block(int x, int y, int width, int height, uint32_t rgb);
    QImage image_;
};

// Height in picture pixels of a label line drawn at `scale`.
constexpr int LabelHeight(int scale) {
    return 8 * scale;
}
