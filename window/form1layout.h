// Form1's designer names: the one table that maps the controls' roles (engine/controls.h, where
// each control's place, caption and tooltip live) to the names the form gives them.
#pragma once
#include <QRect>
#include <QSize>

#include "engine/controls.h"

namespace form1 {

constexpr QSize CLIENT{FORM_WIDTH, FORM_HEIGHT};

struct DesignerName {
    Control control;
    const char* name;
};

constexpr DesignerName DESIGNER_NAMES[] = {
    {Control::face, "Image2"},    {Control::caption, "Label13"}, {Control::lamp, "Shape1"},
    {Control::f1, "Image3"},      {Control::knob, "Image5"},     {Control::f2, "Image6"},
    {Control::pulses, "Label1"},  {Control::on, "Button1"},      {Control::off, "Button2"},
    {Control::slider, "TrackBar1"}, {Control::status, "StatusBar1"}, {Control::panel, "Panel1"},
    {Control::lcd, "Image1"},     {Control::keyFast, "CheckBox3"}, {Control::cw, "Button3"},
    {Control::ccw, "Button4"},
    {Control::runs, "ComboBox1"}, {Control::runFile, "Button5"}, {Control::play, "Button6"},
    {Control::speed, "ComboBox2"}, {Control::seek, "TrackBar2"}, {Control::runTime, "Label2"},
    {Control::rpmLabel, "Label3"}, {Control::rpm, "Edit1"}, {Control::minus, "SpeedButton1"},
    {Control::plus, "SpeedButton2"},
    {Control::memory, "CheckBox4"}, {Control::forget, "Button7"}, {Control::save, "Button8"},
    {Control::newRecording, "Button9"},
};
static_assert(std::size(DESIGNER_NAMES) == std::size(CONTROLS), "every control has its name");

constexpr const char* NameOf(Control control) {
    for (const DesignerName& entry : DESIGNER_NAMES)
        if (entry.control == control) return entry.name;
    return "";
}

// Where the control sits, in client coordinates (Panel1's for Image1).
constexpr QRect RectOf(Control control) {
    const ControlRect r = PlaceOf(control).rect;
    return QRect(r.x, r.y, r.width, r.height);
}

constexpr int SLIDER_TICK_FREQUENCY = 100;  // kept, though no tick marks are drawn

// MS Sans Serif 8 pt is 11 pixels high at 96 dpi; a pixel size keeps the captions inside their
// fixed-size controls whatever the screen's dpi.
constexpr int FONT_PIXELS = 11;

}  // namespace form1
