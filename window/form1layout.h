// Form1's client size and where each control sits, in client coordinates (Panel1's for Image1).
#pragma once
#include <QRect>
#include <QSize>

namespace form1 {

constexpr QSize CLIENT{621, 404};

constexpr QRect IMAGE2{0, 0, 310, 310};  // sizes itself to the face picture
constexpr QRect LABEL13{385, 16, 6, 13};
constexpr QRect SHAPE1{144, 16, 24, 24};
constexpr QRect IMAGE3{66, 235, 49, 49};
constexpr QRect IMAGE5{131, 247, 49, 49};
constexpr QRect IMAGE6{195, 234, 49, 49};
constexpr QRect LABEL1{344, 16, 31, 13};
constexpr QRect BUTTON1{24, 328, 129, 49};
constexpr QRect BUTTON2{176, 328, 137, 49};
constexpr QRect TRACKBAR1{416, 8, 201, 33};
constexpr QRect STATUSBAR1{0, 385, 621, 19};
constexpr QRect PANEL1{39, 92, 231, 135};
constexpr QRect IMAGE1{1, 1, 229, 133};
constexpr QRect CHECKBOX3{344, 48, 97, 17};
constexpr QRect BUTTON3{1, 284, 61, 25};
constexpr QRect BUTTON4{236, 285, 75, 25};

constexpr int SLIDER_TICK_FREQUENCY = 100;  // kept, though no tick marks are drawn

// MS Sans Serif 8 pt is 11 pixels high at 96 dpi; a pixel size keeps the captions inside their
// fixed-size controls whatever the screen's dpi.
constexpr int FONT_PIXELS = 11;

}  // namespace form1
