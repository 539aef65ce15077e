// The engine sensor's pulse input: the slider's position as the front end last moved it, and the
// caption shown beside it.
#pragma once

// The slider back at its program-start position, its caption naming it.
void ResetSliderInput();
