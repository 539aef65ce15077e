// PNG files made wrong on purpose: a picture whose header claims another size, to reach the checks
// that refuse a size before any pixel is decoded.
#pragma once
#include <cstdint>
#include <string>

// BYTES, a whole PNG file, with the width and height in its header chunk (IHDR) replaced and the
// chunk's CRC made to match, so that a reader takes the header for a good one.
std::string WithPngSize(std::string bytes, uint32_t width, uint32_t height);
