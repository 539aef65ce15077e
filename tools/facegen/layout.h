// Where the face's features lie: under the window's overlays (LED lamp, LCD panel, hot spots).
#pragma once
#include <QPointF>
#include <QRectF>

namespace face {

constexpr int SIZE = 310;
constexpr QPointF CENTRE{155.0, 155.0};

// The round instrument: outer edge of the bezel, the bezel's inner lip, the black dial.
constexpr double BEZEL_RADIUS = 152.0;
constexpr double LIP_RADIUS = 144.0;
constexpr double DIAL_RADIUS = 141.0;

constexpr QPointF LED_CENTRE{156.0, 28.0};  // under the lamp (144, 16, 24 x 24)
constexpr double LED_RADIUS = 11.0;
constexpr double LED_RING_RADIUS = 15.5;

constexpr double MAKER_BASELINE = 57.0;  // the two lines of lettering below the LED
constexpr double MODEL_BASELINE = 79.0;

constexpr QRectF LCD_WINDOW{39.0, 92.0, 231.0, 135.0};  // exactly under the LCD panel
constexpr double LCD_FRAME = 4.0;                       // the dark surround, each side

constexpr QPointF F1_CENTRE{90.5, 259.5};     // under the F1 hot spot (66, 235, 49 x 49)
constexpr QPointF KNOB_CENTRE{155.5, 271.5};  // under the knob hot spot (131, 247, 49 x 49)
constexpr QPointF F2_CENTRE{219.5, 258.5};    // under the F2 hot spot (195, 234, 49 x 49)
constexpr double BUTTON_HALF = 15.0;          // the push buttons are rounded squares
constexpr double KNOB_RADIUS = 21.0;

}  // namespace face
