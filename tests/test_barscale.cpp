// The bar graph's columns in integers: the stated settings everywhere, and where long double is
// the x87 extended format, every setting against the instrument's own extended arithmetic.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>

#include "ui/barscale.h"

namespace {

constexpr uint32_t SETTING_MIN = 1000;
constexpr uint32_t SETTING_MAX = 100000;

// BarScale's value as the float it stands for (exact: 24 bits of mantissa).
float AsFloat(BarScale scale) {
    return std::ldexp(static_cast<float>(scale.mantissa), -scale.fractionBits);
}

TEST(BarScale, ColumnsOfTheStatedSettings) {
    const BarScale scale25000 = RpmBarScale(25000);
    EXPECT_EQ(113, BarColumn(25000, scale25000));
    EXPECT_EQ(54, BarColumn(12000, scale25000));
    EXPECT_EQ(14, BarColumn(3125, scale25000));  // the first tick after 0
    EXPECT_EQ(112, BarColumn(1000, RpmBarScale(1000)));
    const PercentScale factory = PercentBarScale(50000);
    EXPECT_EQ(62500, factory.top);
    EXPECT_EQ(112, BarColumn(62500, factory.barScale));  // all in single precision: 113
    EXPECT_EQ(45, BarColumn(25000, factory.barScale));
    EXPECT_EQ(90, BarColumn(50000, factory.barScale));
    EXPECT_EQ(81, BarColumn(45000, factory.barScale));
    const PercentScale odd = PercentBarScale(1500);
    EXPECT_EQ(1875, odd.top);
    EXPECT_EQ(112, BarColumn(1870, odd.barScale));
}

TEST(BarScale, IsTheSinglePrecisionNumberAboveTheExactQuotient) {
    // 1000/113 = 8.84955752...; the nearest single is 8.84955787...: above, hence 112 columns.
    const BarScale scale1000 = RpmBarScale(1000);
    EXPECT_EQ(0x8d97cau, scale1000.mantissa);
    EXPECT_EQ(20, scale1000.fractionBits);
    EXPECT_EQ(0x1.1b2f94p+3f, AsFloat(scale1000));
    EXPECT_GT(uint64_t{scale1000.mantissa} * 113, uint64_t{1000} << scale1000.fractionBits);
    EXPECT_EQ(0x1.148c76p+9f, AsFloat(PercentBarScale(50000).barScale));  // 553.09735...
    // Every setting's mantissa has exactly 24 bits, as a float's has.
    for (uint32_t rpm : {SETTING_MIN, 25000u, 65536u, SETTING_MAX}) {
        EXPECT_EQ(0x800000u, RpmBarScale(rpm).mantissa & 0xFF800000u) << rpm;
        EXPECT_EQ(0x800000u, PercentBarScale(static_cast<int32_t>(rpm)).barScale.mantissa &
                                 0xFF800000u) << rpm;
    }
}

TEST(BarScale, ColumnsTruncateTowardZeroOverTheWholeWidth) {
    const BarScale scale = RpmBarScale(25000);
    EXPECT_EQ(0, BarColumn(0, scale));
    EXPECT_EQ(0, BarColumn(221, scale));  // 221.2 RPM a column
    EXPECT_EQ(1, BarColumn(222, scale));
    EXPECT_EQ(-113, BarColumn(-25000, scale));
    EXPECT_EQ(-1, BarColumn(-222, scale));
    // The largest 32-bit value on the widest scale (884.955749... RPM a column): no overflow on
    // the way.
    EXPECT_EQ(4853313, BarColumn(4294967295, RpmBarScale(SETTING_MAX)));
    EXPECT_EQ(BAR_LAST_COLUMN, ReadingColumn(25001, 25000, scale));
    EXPECT_EQ(113, ReadingColumn(25000, 25000, scale));
}

#if LDBL_MANT_DIG == 64
// The instrument's arithmetic as the x87 extended format does it, the reference for the integers.
constexpr long double REFERENCE_K = 1.0L / 113;

float ReferenceRpmBarScale(int32_t scaleRpm) {
    return static_cast<float>(static_cast<long double>(scaleRpm) * REFERENCE_K);
}

float ReferencePercentBarScale(int32_t fullScaleRpm, int32_t& top) {
    const float span = static_cast<float>(fullScaleRpm) * 1.25f;
    top = static_cast<int32_t>(span);
    return static_cast<float>(REFERENCE_K * static_cast<long double>(span));
}

int32_t ReferenceColumn(uint32_t value, float barScale) {
    return static_cast<int32_t>(static_cast<long double>(value) /
                                static_cast<long double>(barScale));
}

// Counts and reports the values where the integers and the reference disagree, a few of each.
struct Disagreements {
    int count = 0;
    void Add(const char* what, uint32_t setting, const std::string& detail) {
        if (++count <= 10) ADD_FAILURE() << what << " " << setting << ": " << detail;
    }
};

// Every value drawn on a scale lies in 0 ... top (ticks, marks, the alarm, readings up to the
// top; a reading above it is the right edge without a division). The column is monotone in the
// value both ways, so the two agree on all of 0 ... top when they agree on the first and the last
// value of every column the integers give: the reference's column is the same at both ends, so
// everywhere between.
void CompareEveryColumn(const char* what, uint32_t setting, BarScale scale, float reference,
                        uint32_t top, Disagreements& disagreements) {
    const auto check = [&](uint32_t value) {
        const int32_t ours = BarColumn(value, scale);
        const int32_t theirs = ReferenceColumn(value, reference);
        if (ours != theirs)
            disagreements.Add(what, setting,
                              "x(" + std::to_string(value) + ") is " + std::to_string(ours) +
                                  ", the extended quotient gives " + std::to_string(theirs));
    };
    check(0);
    for (uint32_t column = 1;; ++column) {
        // The first value of this column: the smallest v with v x 2^fractionBits >= column x m.
        const uint64_t first =
            (uint64_t{column} * scale.mantissa + (uint64_t{1} << scale.fractionBits) - 1) >>
            scale.fractionBits;
        if (first > top) break;
        if (BarColumn(static_cast<int64_t>(first), scale) != static_cast<int32_t>(column))
            disagreements.Add(what, setting, "column " + std::to_string(column) +
                                                 " does not start at " + std::to_string(first));
        check(static_cast<uint32_t>(first - 1));
        check(static_cast<uint32_t>(first));
    }
    check(top);
}

TEST(BarScaleSweep, EverySettingAndEveryColumnMatchTheExtendedArithmetic) {
    Disagreements disagreements;
    for (uint32_t setting = SETTING_MIN; setting <= SETTING_MAX; ++setting) {
        const auto signedSetting = static_cast<int32_t>(setting);

        const BarScale rpm = RpmBarScale(setting);
        const float rpmReference = ReferenceRpmBarScale(signedSetting);
        if (AsFloat(rpm) != rpmReference)
            disagreements.Add("ScaleRpm", setting, "BarScale " + std::to_string(AsFloat(rpm)));
        CompareEveryColumn("ScaleRpm", setting, rpm, rpmReference, setting, disagreements);

        int32_t referenceTop = 0;
        const PercentScale percent = PercentBarScale(signedSetting);
        const float percentReference = ReferencePercentBarScale(signedSetting, referenceTop);
        if (AsFloat(percent.barScale) != percentReference || percent.top != referenceTop)
            disagreements.Add("FullScaleRpm", setting,
                              "BarScale " + std::to_string(AsFloat(percent.barScale)) + " top " +
                                  std::to_string(percent.top));
        CompareEveryColumn("FullScaleRpm", setting, percent.barScale, percentReference,
                           static_cast<uint32_t>(percent.top), disagreements);
    }
    EXPECT_EQ(0, disagreements.count);
}
#endif

}  // namespace
