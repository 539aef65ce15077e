// The peak percent in integers. The quotient q the instrument prints is rounded three times: to a
// 64-bit mantissa, to a double, to one decimal. The first two move it by less than q x 2^-52, in
// tenths 1000 x MaxRpm / d x 2^-52; a quotient not exactly halfway between two tenths lies at least
// 1 / 2d tenths from halfway, farther as long as 2000 x MaxRpm < 2^52, which every 32-bit MaxRpm
// is. So it prints as the exact quotient rounded to tenths, and only one exactly halfway needs the
// two binary roundings.
#include "ui/peakpercent.h"

#include <bit>

namespace {

constexpr int EXTENDED_BITS = 64;
constexpr int DOUBLE_BITS = 53;

// Whether n / d, rounded to a 64-bit mantissa and that to a double's 53 bits, nearest-even both
// times, lies above n / d. For a quotient that is not a binary fraction, so it is never exact.
// Long division gives the first 64 significant bits, the next one, and whether any follow. (For
// an odd number of twentieths, whose bits repeat 0011, 0110, 1001 or 1100 without end, the first
// rounding never changes where the second goes; following both needs no such argument.)
bool ExtendedThenDoubleRoundsUp(uint64_t n, uint64_t d) {
    uint64_t bits = n / d;
    uint64_t remainder = n % d;
    const auto nextBit = [&remainder, d] {
        remainder <<= 1;
        const bool one = remainder >= d;
        if (one) remainder -= d;
        return uint64_t{one};
    };
    while (std::bit_width(bits) < EXTENDED_BITS) bits = bits << 1 | nextBit();
    const bool roundBit = nextBit() != 0;

    uint64_t extended = bits;
    if (roundBit && (remainder != 0 || (bits & 1) != 0)) {
        ++extended;
        if (extended == 0) return true;  // all ones, carried out: up
    }
    constexpr int dropped = EXTENDED_BITS - DOUBLE_BITS;
    constexpr uint64_t half = uint64_t{1} << (dropped - 1);
    const uint64_t low = extended & ((uint64_t{1} << dropped) - 1);
    const uint64_t kept = extended >> dropped;
    const bool up = low > half || (low == half && (kept & 1) != 0);
    return kept + (up ? 1 : 0) > bits >> dropped;
}

}  // namespace

uint32_t PeakPercentTenths(uint32_t maxRpm, uint32_t fullScaleRpm) {
    // Tenths rounded to nearest: (2000 x MaxRpm + d) / 2d, halfway when that division is exact.
    const uint64_t twiceTenthsTimesD = 2000 * uint64_t{maxRpm};
    const uint64_t d = fullScaleRpm;
    const uint64_t rounded = (twiceTenthsTimesD + d) / (2 * d);
    if ((twiceTenthsTimesD + d) % (2 * d) != 0) return static_cast<uint32_t>(rounded);

    // Halfway between rounded - 1 and rounded: the percent is an odd number of twentieths. When
    // that number is a multiple of 5 the percent is a binary fraction (x.25 or x.75), the double
    // holds it exactly and printing takes the even tenth; otherwise the double lies above or
    // below it, and printing follows.
    const uint64_t twentieths = twiceTenthsTimesD / d;
    const bool up = twentieths % 5 == 0 ? rounded % 2 == 0
                                        : ExtendedThenDoubleRoundsUp(100 * uint64_t{maxRpm}, d);
    return static_cast<uint32_t>(up ? rounded : rounded - 1);
}
