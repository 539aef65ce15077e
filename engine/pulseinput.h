// The engine sensor's pulse input, the front end's slider: the caption shown beside it.
#pragma once
#include <cstdint>

// The slider's caption back as a new window shows it, the position of the attached front end's
// slider ("0" with none); for program start.
void ResetSliderCaption();
