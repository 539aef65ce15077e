// The LCD presenter: every LCD pixel as a 2 x 2 block, lit black, unlit grey; column 228 and
// rows 128 ... 132 of the picture never written.
#include <gtest/gtest.h>

#include <QTimer>
#include <cstring>
#include <random>

#include "window/colours.h"
#include "window/imagebox.h"
#include "engine/lcdpanel.h"
#include "window/lcdrefresh.h"
#include "window/presenter.h"
#include "tests/qt_app.h"

namespace {

constexpr QRgb SENTINEL = 0xFFFF00FF;  // a colour the presenter never paints

// The picture as the presenter's contract describes it, one image pixel at a time.
QImage ReferencePicture(const uint8_t (&buffer)[LCD_BYTES], LcdColours colours = {}) {
    QImage image(LCD_IMAGE_WIDTH, LCD_IMAGE_HEIGHT, QImage::Format_RGB32);
    image.fill(SENTINEL);
    for (int x = 0; x < LCD_WIDTH; ++x)
        for (int y = 0; y < LCD_HEIGHT; ++y) {
            const bool lit = LcdPixelLit(buffer, x, y);
            const QRgb colour = 0xFF000000 | (lit ? colours.lit : colours.unlit);
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) image.setPixel(2 * x + dx, 2 * y + dy, colour);
        }
    return image;
}

// The picture after one PresentLcd into an image that starts in the sentinel colour.
QImage Presented(const uint8_t (&buffer)[LCD_BYTES], LcdColours colours = {}) {
    QImage image(LCD_IMAGE_WIDTH, LCD_IMAGE_HEIGHT, QImage::Format_RGB32);
    image.fill(SENTINEL);
    PresentLcd(image, buffer, colours);
    return image;
}

// Image pixels in the given colour.
std::vector<QPoint> PixelsOf(const QImage& image, QRgb colour) {
    std::vector<QPoint> found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour) found.emplace_back(x, y);
    return found;
}

struct MappingCase {
    const char* name;
    int byte;  // -1: all bytes zero
    uint8_t value;
    std::vector<QPoint> black;  // the image pixels painted black, row by row
};

const MappingCase MAPPING_CASES[] = {
    {"all zero", -1, 0, {}},
    {"pixel (0, 0)", 0, 1, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
    {"byte 911 = 128: pixel (113, 63) only",
     911,
     128,
     {{226, 126}, {227, 126}, {226, 127}, {227, 127}}},
    {"pixel (5, 10)", 119, 4, {{10, 20}, {11, 20}, {10, 21}, {11, 21}}},
};

TEST(PresentLcd, MapsEachPixelToItsBlock) {
    for (const MappingCase& c : MAPPING_CASES) {
        SCOPED_TRACE(c.name);
        uint8_t buffer[LCD_BYTES] = {};
        if (c.byte >= 0) buffer[c.byte] = c.value;
        const QImage image = Presented(buffer);
        EXPECT_EQ(PixelsOf(image, clBlack), c.black);
        // Everything else that is painted is the unlit grey: 228 x 128 pixels in all.
        EXPECT_EQ(PixelsOf(image, clInactiveBorder).size(), 228u * 128u - c.black.size());
    }
}

TEST(PresentLcd, NeverWritesColumn228OrRows128To132) {
    uint8_t buffer[LCD_BYTES];
    std::memset(buffer, 0xFF, sizeof buffer);  // every pixel lit, up to the edges
    const QImage image = Presented(buffer);
    for (int y = 0; y < LCD_IMAGE_HEIGHT; ++y) EXPECT_EQ(image.pixel(228, y), SENTINEL) << y;
    for (int y = 128; y <= 132; ++y)
        for (int x = 0; x < LCD_IMAGE_WIDTH; ++x) EXPECT_EQ(image.pixel(x, y), SENTINEL);
    EXPECT_EQ(PixelsOf(image, clBlack).size(), 228u * 128u);
}

TEST(PresentLcd, PaintsTheSamePictureAsPixelByPixelWrites) {
    std::mt19937 random(1234);
    uint8_t buffer[LCD_BYTES];
    for (uint8_t& b : buffer) b = static_cast<uint8_t>(random());
    EXPECT_TRUE(Presented(buffer) == ReferencePicture(buffer));
}

// At the factory settings the colours are black and the unlit grey; at any other contrast and
// backlight, the two the panel gives, in the same blocks.
TEST(PresentLcd, PaintsInTheColoursItIsGiven) {
    std::mt19937 random(99);
    uint8_t buffer[LCD_BYTES];
    for (uint8_t& b : buffer) b = static_cast<uint8_t>(random());
    EXPECT_TRUE(Presented(buffer, LcdColoursFor(37, true)) == ReferencePicture(buffer));
    for (const LcdColours colours : {LcdColoursFor(10, true), LcdColoursFor(57, true),
                                     LcdColoursFor(37, false), LcdColoursFor(0, false)})
        EXPECT_TRUE(Presented(buffer, colours) == ReferencePicture(buffer, colours));
}

TEST(PresentLcd, RepaintsEveryPixelEachTime) {
    uint8_t lit[LCD_BYTES];
    std::memset(lit, 0xFF, sizeof lit);
    const uint8_t dark[LCD_BYTES] = {};
    QImage image = Presented(lit);
    PresentLcd(image, dark);
    EXPECT_TRUE(PixelsOf(image, clBlack).empty());
}

TEST(PresentLcd, FirstPaintCreatesThePictureInThePanelColour) {
    QImage image;  // no picture yet
    uint8_t buffer[LCD_BYTES] = {};
    buffer[0] = 1;
    PresentLcd(image, buffer);
    ASSERT_EQ(image.size(), QSize(229, 133));
    EXPECT_EQ(image.pixel(0, 0), clBlack);
    EXPECT_EQ(image.pixel(2, 0), clInactiveBorder);
    EXPECT_EQ(image.pixel(228, 0), clScrollBar);
    EXPECT_EQ(image.pixel(100, 130), clScrollBar);
}

TEST(PresentLcd, UnlitGreyIsTheFacePicturesLcdWindow) {
    TestApplication();
    const QImage face = DecodeJpeg(FaceJpeg, FaceJpegSize);
    const QColor window = face.pixelColor(154, 160);  // the middle of the LCD window
    const QColor unlit = QColor::fromRgb(clInactiveBorder);
    EXPECT_LE(std::abs(window.red() - unlit.red()), 6);
    EXPECT_LE(std::abs(window.green() - unlit.green()), 6);
    EXPECT_LE(std::abs(window.blue() - unlit.blue()), 6);
}

TEST(Form1PresentLcd, PaintsLcdBufferIntoImage1) {
    auto form = StartForm1();
    std::memset(LcdBuffer, 0, sizeof LcdBuffer);
    LcdBuffer[911] = 128;
    form->findChild<LcdRefresh*>()->Present(LcdBuffer, LcdPanelColours());
    const QImage& picture = form->Image1->Picture();
    ASSERT_EQ(picture.size(), QSize(229, 133));  // the blank LCD since the window was created
    // The frame shows once the refresh that painted the blank LCD is over.
    EXPECT_TRUE(WaitFor([&] { return !PixelsOf(picture, clBlack).empty(); }, 1000));
    EXPECT_EQ(PixelsOf(picture, clBlack),
              (std::vector<QPoint>{{226, 126}, {227, 126}, {226, 127}, {227, 127}}));
    // The window shows it inside the panel's bevel.
    const QImage shown = form->grab(QRect(40, 93, 229, 133)).toImage();
    EXPECT_EQ(shown.pixel(226, 126), clBlack);
    EXPECT_EQ(shown.pixel(10, 10), clInactiveBorder);
}

}  // namespace
