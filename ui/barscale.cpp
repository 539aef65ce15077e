// The bar graph's column arithmetic, in integers. Holding BarScale in single precision is what
// makes the end mark fall on column 113 for some settings and 112 for others, so BarScale is
// rounded exactly as the instrument rounds it: the product with K to a 64-bit mantissa first, then
// to 24 bits. Rounding once, straight to 24 bits, would differ whenever the first rounding lands
// on a halfway point of the second.
#include "ui/barscale.h"

#include <bit>

namespace {

// K = 1/113 to a 64-bit mantissa: round(2^70 / 113), by long division one bit at a time. 113 lies
// between 2^6 and 2^7, so the quotient has exactly 64 bits; 113 is odd, so it is never a tie.
constexpr uint64_t KMantissa() {
    uint64_t quotient = 0;
    uint64_t remainder = 1;
    for (int bit = 0; bit < 70; ++bit) {
        remainder <<= 1;
        const bool one = remainder >= 113;
        if (one) remainder -= 113;
        quotient = quotient << 1 | (one ? 1 : 0);
    }
    return quotient + (2 * remainder > 113 ? 1 : 0);
}
constexpr uint64_t K_MANTISSA = KMantissa();  // K = K_MANTISSA / 2^70
constexpr int K_FRACTION_BITS = 70;
static_assert(K_MANTISSA >> 63 == 1, "K's mantissa has 64 bits");

constexpr int SINGLE_BITS = 24;

// kept + dropped / 2^droppedBits rounded to an integer, ties to even. The caller handles a carry
// out of kept's width.
uint64_t RoundNearestEven(uint64_t kept, uint64_t dropped, int droppedBits) {
    const uint64_t half = uint64_t{1} << (droppedBits - 1);
    const bool up = dropped > half || (dropped == half && (kept & 1) != 0);
    return kept + (up ? 1 : 0);
}

// n x K / 2^extraFractionBits (n at least 1), rounded to a 64-bit mantissa and then to 24 bits.
BarScale TimesK(uint32_t n, int extraFractionBits) {
    // The exact product n x K_MANTISSA, up to 96 bits, from two 32 x 64-bit partial products.
    const uint64_t lowPartial = n * (K_MANTISSA & 0xFFFFFFFFu);
    const uint64_t highPartial = n * (K_MANTISSA >> 32);
    const uint64_t low = lowPartial + (highPartial << 32);
    const uint64_t high = (highPartial >> 32) + (low < lowPartial ? 1 : 0);
    int fractionBits = K_FRACTION_BITS + extraFractionBits;

    // To 64 bits: the bits above the low word push as many off its bottom.
    uint64_t extended = low;
    if (const int shift = std::bit_width(high); shift > 0) {
        extended = RoundNearestEven(high << (64 - shift) | low >> shift,
                                    low & ((uint64_t{1} << shift) - 1), shift);
        fractionBits -= shift;
        if (extended == 0) {  // carried out of 64 bits: 2^64, one bit shorter
            extended = uint64_t{1} << 63;
            fractionBits -= 1;
        }
    }

    // Then to single precision.
    constexpr int dropped = 64 - SINGLE_BITS;
    uint64_t single = RoundNearestEven(extended >> dropped,
                                       extended & ((uint64_t{1} << dropped) - 1), dropped);
    fractionBits -= dropped;
    if (single >> SINGLE_BITS != 0) {
        single >>= 1;
        fractionBits -= 1;
    }
    return {static_cast<uint32_t>(single), static_cast<uint8_t>(fractionBits)};
}

}  // namespace

BarScale RpmBarScale(uint32_t scaleRpm) {
    return TimesK(scaleRpm, 0);
}

// F x 1.25 = 5F / 4 needs no rounding in single precision while 5F has at most 24 bits, so the
// span is exact and K x S is (5F x K) / 4.
PercentScale PercentBarScale(int32_t fullScaleRpm) {
    const uint32_t fiveFull = 5 * static_cast<uint32_t>(fullScaleRpm);
    return {TimesK(fiveFull, 2), static_cast<int32_t>(fiveFull >> 2)};
}

// The extended quotient v / BarScale is the exact quotient Q = |v| x 2^fractionBits / mantissa
// rounded to 64 bits. When Q is a whole number it needs no rounding; otherwise it lies at least
// 1 / mantissa > 2^-24 from every whole number, while the rounding moves it by at most half a unit
// in its 64th bit, under 2^-24 for every Q below 2^39. BarScale is at least K (fractionBits at most
// 30), so for every |v| below 2^32 truncating Q in integers gives the extended quotient's column,
// and |v| x 2^fractionBits stays below 2^62.
int32_t BarColumn(int64_t value, BarScale barScale) {
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value)
                                         : static_cast<uint64_t>(value);
    const auto column = static_cast<int32_t>((magnitude << barScale.fractionBits) /
                                             barScale.mantissa);
    return value < 0 ? -column : column;
}

int32_t ReadingColumn(uint32_t rpm, uint32_t top, BarScale barScale) {
    return rpm > top ? BAR_LAST_COLUMN : BarColumn(rpm, barScale);
}
