// Texts with numbers: the same characters printf gives for the formats the screens used, and a
// buffer that is too small cut off and still terminated.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "lcd/numbertext.h"

namespace {

struct Case {
    uint32_t value;
    unsigned width;
    char fill;
};

constexpr Case CASES[] = {
    {0, 0, ' '},     {7, 0, ' '},           {7, 2, '0'},
    {59, 2, '0'},    {99, 2, '0'},          {123, 2, '0'},
    {0, 4, '0'},     {10000, 4, '0'},       {45000, 5, ' '},
    {99999, 5, ' '}, {100000, 6, ' '},      {100000, 5, ' '},
    {5, 3, ' '},     {4294967295u, 0, ' '}, {4294967295u, 12, '0'},
};

TEST(NumberText, WritesWhatPrintfWrites) {
    for (const Case& c : CASES) {
        char expected[32];
        if (c.fill == '0')
            std::snprintf(expected, sizeof expected, "%0*lu", static_cast<int>(c.width),
                          static_cast<unsigned long>(c.value));
        else
            std::snprintf(expected, sizeof expected, "%*lu", static_cast<int>(c.width),
                          static_cast<unsigned long>(c.value));
        char text[32];
        NumberText(text).Number(c.value, c.width, c.fill);
        EXPECT_STREQ(text, expected) << c.value << " in " << c.width;
    }
}

// Every hundredths value a setting can hold, as "%.2f" of the value times 0.01 wrote it.
TEST(NumberText, HundredthsAsTwoDecimals) {
    for (uint32_t hundredths = 0; hundredths <= 50000; ++hundredths) {
        char expected[32];
        std::snprintf(expected, sizeof expected, "%.2f", hundredths * 0.01);
        char text[32];
        NumberText(text).Number(hundredths / 100).Char('.').Number(hundredths % 100, 2, '0');
        ASSERT_STREQ(text, expected);
    }
}

// Counts across the 32-bit edge and the billions that split them, as %llu writes them.
TEST(NumberText, CountsOf64Bits) {
    for (uint64_t value : {uint64_t{0}, uint64_t{4294967295u}, uint64_t{4294967296u},
                           uint64_t{5'000'000'000}, uint64_t{1'000'000'000'000'000'007},
                           uint64_t{10'000'000'000'000'000'000u}, uint64_t{UINT64_MAX}}) {
        char expected[32];
        std::snprintf(expected, sizeof expected, "%llu", static_cast<unsigned long long>(value));
        char text[32];
        NumberText(text).Count(value);
        EXPECT_STREQ(text, expected);
    }
}

TEST(NumberText, AppendsInOrder) {
    char text[32];
    NumberText(text).Number(3).Text(": ").Text("01:30").Char('%');
    EXPECT_STREQ(text, "3: 01:30%");
}

TEST(NumberText, CutsOffWhatDoesNotFitAndStaysTerminated) {
    char text[6];
    EXPECT_FALSE(NumberText(text).Number(45000, 7).Text(" RPM").Whole());
    EXPECT_STREQ(text, "  450");
    char one[1];
    EXPECT_FALSE(NumberText(one).Number(7).Char('x').Whole());
    EXPECT_STREQ(one, "");
    char exact[6];
    EXPECT_TRUE(NumberText(exact).Number(45, 3).Text("ab").Whole());  // five and the terminator
    EXPECT_STREQ(exact, " 45ab");
    EXPECT_FALSE(NumberText(exact).Number(45, 3).Text("abc").Whole());
    char three[3] = "ab";
    NumberText(three).Text("");
    EXPECT_STREQ(three, "");  // a new text starts empty
}

}  // namespace
