// The two review pictures: every glyph and icon enlarged, and LCD renders of sample texts.
#pragma once

// Returns false when the file cannot be written.
bool WriteContactSheet(const char* path);
bool WriteTextSamples(const char* path);
