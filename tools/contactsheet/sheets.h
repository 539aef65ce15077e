// The review picture: every glyph and icon enlarged and at LCD size, then LCD renders of samples.
#pragma once
#include <functional>
#include <string>
#include <vector>

class Canvas;

// One LCD render of the sheet: its caption and what draws it on a cleared display.
struct Sample {
    std::string caption;
    std::function<void()> draw;
};

// The samples as 2x LCD renders, three to a row, each under its caption, from (left, top);
// returns the y where the grid ends.
int LcdSampleGrid(Canvas& canvas, int left, int top, const std::vector<Sample>& samples);

// Returns false when the file cannot be written.
bool WriteContactSheet(const char* path);

// The sheet's last section: sample texts rendered on the LCD, drawn from (left, top); returns the
// y where it ends.
int TextSampleSection(Canvas& canvas, int left, int top);

// Every screen of the registry as the instrument draws it, from (left, top); returns the y where
// it ends.
int ScreenSection(Canvas& canvas, int left, int top);
