// The power cycle's splash, whose web-address line is the maker's; the calls that run the power
// cycle are the instrument's face toward its front ends (engine/instrument.h).
#pragma once

// The text of the splash's web-address line.
extern const char* const WebAddressLine;
