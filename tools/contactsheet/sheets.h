// The review picture: every glyph and icon enlarged and at LCD size, then LCD renders of samples.
#pragma once

class Canvas;

// Returns false when the file cannot be written.
bool WriteContactSheet(const char* path);

// The sheet's last section: sample texts rendered on the LCD, drawn from (left, top); returns the
// y where it ends.
int TextSampleSection(Canvas& canvas, int left, int top);
