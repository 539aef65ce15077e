// The peak percent in tenths: the stated values and both kinds of halfway case everywhere, and
// where long double is the x87 extended format, the instrument's own quotient printed with one
// decimal as the reference over every (MaxRpm, FullScaleRpm) pair.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ui/peakpercent.h"

namespace {

constexpr uint32_t RPM_MAX = 100000;
constexpr uint32_t SETTING_MIN = 1000;
constexpr uint32_t SETTING_MAX = 100000;

TEST(PeakPercent, TenthsOfTheStatedValues) {
    struct Case {
        uint32_t maxRpm, fullScale, tenths;
    };
    const Case cases[] = {
        {100000, 50000, 2000},  // 200.0 %
        {45000, 50000, 900},
        {33333, 50000, 667},  // 66.666 rounds up
        {33320, 50000, 666},  // 66.64 rounds down
        {0, 50000, 0},
        {100000, 1000, 100000},  // the largest: 10000.0 %
        {1, 100000, 0},          // 0.001 %
        {4294967295, 1000, 4294967295},  // any 32-bit peak: no overflow on the way
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.tenths, PeakPercentTenths(c.maxRpm, c.fullScale))
            << c.maxRpm << " of " << c.fullScale;
}

// Exactly halfway between two tenths. 0.25 and 0.75 are binary fractions: the double holds them
// and printing goes to the even tenth. 0.05 and 0.15 are not: the double lies just above 0.05 and
// just below 0.15, and printing follows it.
TEST(PeakPercent, HalfwayGoesToTheEvenTenthOrWhereTheBinaryRoundingWent) {
    struct Case {
        uint32_t maxRpm, fullScale, tenths;
    };
    const Case cases[] = {
        {125, 50000, 2},     // 0.25: down to 0.2
        {375, 50000, 8},     // 0.75: up to 0.8
        {1125, 50000, 22},   // 2.25: down to 2.2
        {61875, 50000, 1238},  // 123.75: up to 123.8
        {1, 2000, 1},        // 0.05: up to 0.1
        {3, 2000, 1},        // 0.15: down to 0.1
        {4, 20000, 0},       // 0.02
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.tenths, PeakPercentTenths(c.maxRpm, c.fullScale))
            << c.maxRpm << " of " << c.fullScale;
}

#if LDBL_MANT_DIG == 64
// The instrument's way as the reference: the quotient of two whole numbers in the x87 extended
// format, handed to the formatter as a double, printed with one decimal; read back in tenths.
uint64_t PrintedTenths(long double quotient) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(quotient));
    char* point = nullptr;
    const uint64_t whole = std::strtoull(text, &point, 10);
    return whole * 10 + static_cast<uint64_t>(point[1] - '0');
}

uint64_t ReferenceTenths(uint32_t maxRpm, uint32_t fullScale) {
    return PrintedTenths(static_cast<long double>(maxRpm) * 100.0L /
                         static_cast<int32_t>(fullScale));
}

// What the subset below proves. Call q = MaxRpm x 100 / FullScaleRpm, and h(k) = k + 1/2 tenths
// the halfway points. The printed tenths are a monotone function of q alone (a correctly rounded
// division, a rounding to double, a rounding to one decimal), and so are the integers'. For a q
// not on a halfway point, 10q lies at least 1 / (2 x FullScaleRpm) >= 1/200000 tenths from every
// h(k), since 10q - h(k) = (2000 x MaxRpm - (2k + 1) x FullScaleRpm) / (2 x FullScaleRpm). So
// every such q with h(k-1) < 10q < h(k) lies between h(k-1) + 1/200000 and h(k) - 1/200000. When
// the reference prints k at both of those points it prints k for every such q, which is what the
// integers give there: the exact quotient rounded to tenths. What is left are the q exactly on a
// halfway point, and the test after this one takes every pair that gives one.
TEST(PeakPercentSweep, AwayFromHalfwayThePrintedPercentIsTheQuotientRoundedToTenths) {
    int failures = 0;
    // Between the halfway points: the tenths k and k + 1 either side of h(k).
    constexpr uint64_t TENTHS_MAX = uint64_t{RPM_MAX} * 1000 / SETTING_MIN;
    for (uint64_t k = 0; k < TENTHS_MAX; ++k) {
        // 10q = h(k) -+ 1/200000, so q = ((2k + 1) x 100000 -+ 1) / 2000000.
        const uint64_t halfway = (2 * k + 1) * 100000;
        const uint64_t below = PrintedTenths(static_cast<long double>(halfway - 1) / 2000000);
        const uint64_t above = PrintedTenths(static_cast<long double>(halfway + 1) / 2000000);
        if ((below != k || above != k + 1) && ++failures <= 10)
            ADD_FAILURE() << "around " << k << ".5 tenths: " << below << " and " << above;
    }
    // The two ends: 0 and 10000.0 %.
    EXPECT_EQ(0u, ReferenceTenths(0, SETTING_MIN));
    EXPECT_EQ(TENTHS_MAX, ReferenceTenths(RPM_MAX, SETTING_MIN));
    EXPECT_EQ(0, failures);
}

// Every pair whose percent is exactly halfway between two tenths: 2000 x MaxRpm = (2k + 1) x d.
// With g = gcd(2000, d), MaxRpm is a multiple of u = d / g, MaxRpm = u x t, and 2000 x MaxRpm / d
// = (2000 / g) x t must be odd: 16 divides d (so 2000 / g is odd) and t is odd.
TEST(PeakPercentSweep, EveryPairExactlyHalfwayMatchesThePrintedPercent) {
    int failures = 0, pairs = 0, up = 0, down = 0;
    for (uint32_t d = SETTING_MIN; d <= SETTING_MAX; ++d) {
        if (d % 16 != 0) continue;
        uint32_t g = 2000, rest = d;
        while (rest != 0) {
            const uint32_t next = g % rest;
            g = rest;
            rest = next;
        }
        const uint32_t u = d / g;
        for (uint32_t maxRpm = u; maxRpm <= RPM_MAX; maxRpm += 2 * u) {
            ASSERT_EQ(0u, (2000 * uint64_t{maxRpm} + d) % (2 * d)) << maxRpm << " of " << d;
            ++pairs;
            const uint64_t ours = PeakPercentTenths(maxRpm, d);
            const uint64_t theirs = ReferenceTenths(maxRpm, d);
            (ours * 2 > 2000 * uint64_t{maxRpm} / d ? up : down) += 1;
            if (ours != theirs && ++failures <= 10)
                ADD_FAILURE() << maxRpm << " of " << d << ": " << ours << " tenths, printed "
                              << theirs;
        }
    }
    EXPECT_EQ(0, failures);
    // Both ways happen, and the walk found the pairs (778445 of them, as going over every pair
    // finds).
    EXPECT_GT(up, 0);
    EXPECT_GT(down, 0);
    EXPECT_EQ(778445, pairs);
}

// A direct comparison on a spread of pairs, the rounding of the quotient and the printing included:
// every setting with the readings around it, and every reading against settings across the range.
TEST(PeakPercentSweep, ASpreadOfPairsMatchesThePrintedPercent) {
    int failures = 0;
    const auto compare = [&failures](uint32_t maxRpm, uint32_t d) {
        const uint64_t ours = PeakPercentTenths(maxRpm, d);
        const uint64_t theirs = ReferenceTenths(maxRpm, d);
        if (ours != theirs && ++failures <= 10)
            ADD_FAILURE() << maxRpm << " of " << d << ": " << ours << " tenths, printed " << theirs;
    };
    for (uint32_t d = SETTING_MIN; d <= SETTING_MAX; ++d)
        for (uint32_t maxRpm : {d - 1, d, d + 1, d / 2, d * 5 / 4, 45000u, 62500u, RPM_MAX})
            compare(maxRpm, d);
    for (uint32_t maxRpm = 0; maxRpm <= RPM_MAX; ++maxRpm)
        for (uint32_t d : {SETTING_MIN, 1500u, 3333u, 16000u, 50000u, 77777u, SETTING_MAX})
            compare(maxRpm, d);
    EXPECT_EQ(0, failures);
}

// Every pair, for make soak (ten thousand million of them: minutes). The printing is taken as
// what it is, the double's exact value rounded to tenths with ties to even: 10 x the double is
// exact in the extended format (53 + 4 bits), and rounding it to a whole number in the default
// mode is that rounding. The tests above check it against the formatter where it matters.
TEST(PeakPercentSweep, DISABLED_EveryPairMatchesTheExtendedQuotient) {
    int failures = 0, halfway = 0;
    for (uint32_t d = SETTING_MIN; d <= SETTING_MAX; ++d) {
        const auto signedD = static_cast<int32_t>(d);
        for (uint32_t maxRpm = 0; maxRpm <= RPM_MAX; ++maxRpm) {
            const auto asDouble =
                static_cast<double>(static_cast<long double>(maxRpm) * 100.0L / signedD);
            const auto theirs =
                static_cast<uint64_t>(std::llrint(static_cast<long double>(asDouble) * 10));
            const uint64_t ours = PeakPercentTenths(maxRpm, d);
            if (ours != theirs && ++failures <= 10)
                ADD_FAILURE() << maxRpm << " of " << d << ": " << ours << " tenths, the "
                              << "extended quotient gives " << theirs;
            if ((2000 * uint64_t{maxRpm} + d) % (2 * d) == 0) ++halfway;
        }
    }
    EXPECT_EQ(0, failures);
    EXPECT_EQ(778445, halfway);  // as many as the walk over the halfway pairs takes
}
#endif

}  // namespace
