// Where the face's features lie: under the window's overlays (LED lamp, LCD panel, hot spots),
// whose places come from the controls' table.
#pragma once
#include <QPointF>
#include <QRectF>

#include "engine/controls.h"

namespace face {

constexpr QPointF CentreOf(Control control) {
    const ControlRect r = PlaceOf(control).rect;
    return {r.CentreX2() / 2.0, r.CentreY2() / 2.0};
}

constexpr int SIZE = PlaceOf(Control::face).rect.width;
constexpr QPointF CENTRE{SIZE / 2.0, SIZE / 2.0};

// The round instrument: outer edge of the bezel, the bezel's inner lip, the black dial.
constexpr double BEZEL_RADIUS = 152.0;
constexpr double LIP_RADIUS = 144.0;
constexpr double DIAL_RADIUS = 141.0;

constexpr QPointF LED_CENTRE = CentreOf(Control::lamp);
constexpr double LED_RADIUS = 11.0;
constexpr double LED_RING_RADIUS = 15.5;

constexpr double MAKER_BASELINE = 57.0;  // the two lines of lettering below the LED
constexpr double MODEL_BASELINE = 79.0;

constexpr QRectF LCD_WINDOW{PlaceOf(Control::panel).rect.x * 1.0, PlaceOf(Control::panel).rect.y * 1.0,
                            PlaceOf(Control::panel).rect.width * 1.0,
                            PlaceOf(Control::panel).rect.height * 1.0};  // exactly under the panel
constexpr double LCD_FRAME = 4.0;                       // the dark surround, each side

constexpr QPointF F1_CENTRE = CentreOf(Control::f1);  // under the hot spots
constexpr QPointF KNOB_CENTRE = CentreOf(Control::knob);
constexpr QPointF F2_CENTRE = CentreOf(Control::f2);
constexpr double BUTTON_HALF = 15.0;          // the push buttons are rounded squares
constexpr double KNOB_RADIUS = 21.0;

}  // namespace face
