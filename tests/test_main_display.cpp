// The main display's picture: top line, big readout, and both bar graphs column by column.
#include <gtest/gtest.h>

#include <set>

#include "core/state.h"
#include "lcd/lcd.h"
#include "lcd/text.h"
#include "engine/instrument.h"
#include "tests/support/lcdtext.h"
#include "tests/support/screentest.h"
#include "ui/maindisplay.h"

namespace {

using Columns = std::set<int>;

// The big digits fill their first 30 rows; the peak marker's triangle starts on row 39.
constexpr int READOUT_BOTTOM = 38;

Columns Range(int first, int last) {
    Columns columns;
    for (int x = first; x <= last; ++x) columns.insert(x);
    return columns;
}

Columns Join(Columns a, const Columns& b) {
    a.insert(b.begin(), b.end());
    return a;
}

Columns Without(Columns a, const Columns& b) {
    for (int x : b) a.erase(x);
    return a;
}

PixelSet InRows(const PixelSet& pixels, int y0, int y1) {
    PixelSet rows;
    for (const auto& p : pixels)
        if (p.second >= y0 && p.second <= y1) rows.insert(p);
    return rows;
}

// The pixels a text renderer lights on its own, to compare a screen's texts against.
PixelSet Text8(uint8_t x, uint8_t y, const char* text) {
    LcdClear();
    LcdText8(x, y, text, single, normal);
    return LitPixels();
}

PixelSet BigText(uint8_t x, const char* text) {
    LcdClear();
    LcdBigText(x, 8, text);
    return LitPixels();
}

PixelSet Union(PixelSet a, const PixelSet& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// Factory settings: percent mode, FullScaleRpm 50000, AlarmRpm 45000.
class MainDisplay : public ScreenTest {
protected:
    void Draw() {
        LcdClear();
        DrawMainDisplay();
    }
    void RpmMode(uint32_t scaleRpm) {
        State.DisplayPercent = 0;
        State.ScaleRpm = scaleRpm;
    }
};

// Factory settings, no bar and the peak at 0: marks and ticks stand alone in the frame.
TEST_F(MainDisplay, PercentScaleMarksAndTicksWithFactorySettings) {
    Draw();
    const Columns edges{0, 113};
    const Columns longTicks{22, 45, 67, 90};
    const Columns shortTicks{11, 33, 56, 79, 101};
    const Columns marks{45, 81, 90, 91};  // 50 %, alarm, 100 % twice
    EXPECT_EQ(Range(0, 113), LitColumnsOnRow(42));
    EXPECT_EQ(Range(0, 113), LitColumnsOnRow(53));
    EXPECT_EQ(Join(edges, Join(longTicks, marks)), LitColumnsOnRow(43));
    EXPECT_EQ(Join(edges, Join(longTicks, marks)), LitColumnsOnRow(44));
    for (int y = 45; y <= 50; ++y)
        EXPECT_EQ(Join(Join(edges, marks), Join(longTicks, shortTicks)), LitColumnsOnRow(y)) << y;
    EXPECT_EQ((Columns{0, 81}), LitColumnsOnRow(41));  // the peak's tip and the alarm mark
    EXPECT_EQ((Columns{81}), LitColumnsOnRow(54));
}

TEST_F(MainDisplay, PercentLabelsSitUnderTheirMarks) {
    const PixelSet labels =
        Union(Text8(0, 56, "0%"), Union(Text8(36, 56, "50%"), Text8(77, 56, "100%")));
    Draw();
    EXPECT_EQ(labels, LitPixelsIn(0, 55, 113, 63));
}

TEST_F(MainDisplay, PercentReadoutSkipsTheLeadingSpace) {
    State.Rpm = 45000;
    const PixelSet readout = BigText(28, "90%");
    EXPECT_EQ(BigText(6, " 90%"), readout);
    Draw();
    EXPECT_EQ(readout, LitPixelsIn(0, 8, 113, READOUT_BOTTOM));
}

TEST_F(MainDisplay, PercentReadoutIsAWholeTruncatedPercentage) {
    struct Case {
        uint32_t rpm, fullScale;
        const char* text;
    };
    const Case cases[] = {
        {0, 50000, "  0%"},     {49999, 50000, " 99%"},   {100000, 50000, "200%"},
        {37499, 1500, "2499%"}, {100000, 1000, "10000%"},
    };
    for (const auto& c : cases) {
        State.Rpm = c.rpm;
        State.MaxRpm = c.rpm;
        State.FullScaleRpm = c.fullScale;
        const PixelSet readout = BigText(6, c.text);
        Draw();
        EXPECT_EQ(readout, LitPixelsIn(0, 8, 113, READOUT_BOTTOM))
            << c.rpm << " of " << c.fullScale;
    }
}

// The bar inverts columns 1 ... b - 1; between the last tick (101) and the frame only the bar.
TEST_F(MainDisplay, PercentBarEndsOneColumnShortOfItsPosition) {
    struct Case {
        uint32_t rpm;
        int lastBarColumn;  // 0: no bar
    };
    const Case cases[] = {{0, 0}, {45000, 80}, {62500, 111}, {62501, 112}, {100000, 112}};
    for (const auto& c : cases) {
        State.Rpm = c.rpm;
        Draw();
        const Columns bar = c.lastBarColumn ? Range(1, c.lastBarColumn) : Columns{};
        const Columns fixed{0, 11, 22, 33, 45, 56, 67, 79, 81, 90, 91, 101, 113};
        // Where bar and a tick or mark meet, the toggle leaves a gap.
        Columns expected;
        for (int x : Join(bar, fixed))
            if (bar.count(x) != fixed.count(x)) expected.insert(x);
        EXPECT_EQ(expected, LitColumnsOnRow(47)) << c.rpm;
    }
}

TEST_F(MainDisplay, PercentBarWithTenTicksWhenFullScaleIsNoMultipleOfEight) {
    State.FullScaleRpm = 1500;
    Draw();
    // AlarmRpm 45000 lies beyond 100 %: no alarm mark. The peak at 0 stands on the frame edge.
    EXPECT_EQ((Columns{0, 22, 45, 67, 90, 91, 112, 113}), LitColumnsOnRow(44));
    EXPECT_EQ((Columns{0, 11, 22, 33, 45, 56, 67, 78, 90, 91, 101, 112, 113}), LitColumnsOnRow(47));
    EXPECT_EQ((Columns{0}), LitColumnsOnRow(41));
}

TEST_F(MainDisplay, RpmScaleTicksEndMarkAndLabel) {
    RpmMode(25000);
    const PixelSet labels = Union(Text8(0, 56, "0"), Text8(75, 56, "25000"));
    EXPECT_EQ(Text8(67, 56, " 25000"), Text8(75, 56, "25000"));
    Draw();
    // The end mark's second line would be column 114, off the display.
    EXPECT_EQ((Columns{0, 28, 56, 84, 113}), LitColumnsOnRow(44));
    EXPECT_EQ((Columns{0, 14, 28, 42, 56, 70, 84, 98, 113}), LitColumnsOnRow(47));
    EXPECT_EQ((Columns{0}), LitColumnsOnRow(41));  // no alarm mark for 45000 on a 25000 scale
    EXPECT_TRUE(LitColumnsOnRow(54).empty());
    EXPECT_EQ(labels, LitPixelsIn(0, 55, 113, 63));
}

// BarScale in single precision: 25000 puts the end mark at 113, 1000 at 112.
TEST_F(MainDisplay, RpmEndMarkFollowsTheSinglePrecisionScale) {
    RpmMode(1000);
    Draw();
    EXPECT_EQ((Columns{0, 28, 56, 84, 112, 113}), LitColumnsOnRow(44));
}

TEST_F(MainDisplay, RpmAlarmMarkReachesOnePixelBeyondTheFrame) {
    RpmMode(50000);
    State.AlarmRpm = 45000;
    Draw();
    EXPECT_EQ((Columns{0, 101}), LitColumnsOnRow(41));
    EXPECT_EQ((Columns{101}), LitColumnsOnRow(54));
    State.AlarmEnabled = 0;
    Draw();
    EXPECT_TRUE(LitColumnsOnRow(54).empty());
}

TEST_F(MainDisplay, RpmBarAt12000CoversColumns1To53) {
    RpmMode(25000);
    State.Rpm = 12000;
    State.MaxRpm = 12000;  // the peak line on column 54, just right of the bar
    Draw();
    const Columns expected =
        Join(Without(Range(1, 53), {14, 28, 42}), Columns{0, 54, 56, 70, 84, 98, 113});
    EXPECT_EQ(expected, LitColumnsOnRow(47));
}

TEST_F(MainDisplay, RpmReadoutIsRightAlignedAndCappedAt99999) {
    struct Case {
        uint32_t rpm;
        uint8_t x;
        const char* text;
    };
    const Case cases[] = {
        {100000, 2, "99999"}, {99999, 2, "99999"}, {12000, 2, "12000"},
        {950, 46, "950"},     {0, 90, "0"},
    };
    RpmMode(25000);
    for (const auto& c : cases) {
        State.Rpm = c.rpm;
        const PixelSet readout = BigText(c.x, c.text);
        Draw();
        EXPECT_EQ(readout, LitPixelsIn(0, 8, 113, READOUT_BOTTOM)) << c.rpm;
    }
}

TEST_F(MainDisplay, PeakMarkerAtZeroLosesTheLeftHalfOfItsTriangle) {
    RpmMode(25000);
    State.MaxRpm = 0;
    Draw();
    EXPECT_EQ((PixelSet{{0, 39}, {1, 39}, {2, 39}, {0, 40}, {1, 40}, {0, 41}}),
              LitPixelsIn(0, READOUT_BOTTOM + 1, 113, 41));
}

TEST_F(MainDisplay, PeakMarkerPositions) {
    struct Case {
        uint8_t percent;
        uint32_t maxRpm;
        int p;
    };
    const Case cases[] = {
        {0, 12000, 54},  {0, 25000, 113}, {0, 25001, 113},  {1, 45000, 81},
        {1, 62500, 112}, {1, 62501, 113}, {1, 100000, 113},
    };
    for (const auto& c : cases) {
        State.DisplayPercent = c.percent;
        State.MaxRpm = c.maxRpm;
        State.AlarmEnabled = 0;
        Draw();
        PixelSet triangle;
        for (int x = c.p - 2; x <= c.p + 2; ++x)
            if (x < LCD_WIDTH) triangle.insert({x, 39});
        for (int x = c.p - 1; x <= c.p + 1; ++x)
            if (x < LCD_WIDTH) triangle.insert({x, 40});
        triangle.insert({c.p, 41});
        EXPECT_EQ(triangle, LitPixelsIn(0, READOUT_BOTTOM + 1, 113, 41)) << c.maxRpm;
        EXPECT_EQ(1, LcdGetPixel(static_cast<uint8_t>(c.p), 48)) << c.maxRpm;
    }
}

// In the off phase only the readout and the bar go, whether or not the alarm was acknowledged.
TEST_F(MainDisplay, AlarmOffPhaseHidesReadoutAndBar) {
    State.MaxRpm = 52000;
    Draw();  // Rpm 0: the same picture without readout and bar
    const PixelSet withoutRpm = LitPixels();
    State.Rpm = 52000;
    State.AlarmActive = 1;
    const PixelSet readout = BigText(6, "104%");
    for (uint8_t acknowledged : {0, 1}) {
        State.AlarmAcknowledged = acknowledged;
        State.BlinkPhase = 0;
        Draw();
        EXPECT_EQ(InRows(withoutRpm, 0, 7), LitPixelsIn(0, 0, 113, 7));
        EXPECT_TRUE(LitPixelsIn(0, 8, 113, READOUT_BOTTOM).empty());
        EXPECT_EQ(InRows(withoutRpm, READOUT_BOTTOM + 1, 63),
                  LitPixelsIn(0, READOUT_BOTTOM + 1, 113, 63));
        State.BlinkPhase = 1;
        Draw();
        EXPECT_EQ(readout, LitPixelsIn(0, 8, 113, READOUT_BOTTOM));
        EXPECT_EQ(1, LcdGetPixel(50, 47)) << "bar";
    }
}

// The alarm flag alone does not blank anything while the alarm is switched off.
TEST_F(MainDisplay, BlinkNeedsTheAlarmEnabled) {
    State.Rpm = 52000;
    State.AlarmActive = 1;
    State.AlarmEnabled = 0;
    State.BlinkPhase = 0;
    const PixelSet readout = BigText(6, "104%");
    Draw();
    EXPECT_EQ(readout, LitPixelsIn(0, 8, 113, READOUT_BOTTOM));
    EXPECT_EQ(1, LcdGetPixel(50, 47));
}

TEST_F(MainDisplay, TopLineShowsFlightAndHobbsTimes) {
    struct Case {
        uint8_t decimal, flightHours, flightMinutes;
        uint32_t hobbsHours;
        uint8_t hobbsMinutes;
        const char *flight, *hobbs;
    };
    const Case cases[] = {
        // Both fractions in hundredths by 168/100, not 100/60.
        {1, 2, 59, 1234, 59, "02.99", "1234.99"},
        {1, 0, 30, 7, 30, "00.50", "0007.50"},
        {1, 0, 45, 12, 45, "00.75", "0012.75"},
        {1, 0, 1, 0, 0, "00.01", "0000.00"},
        {0, 2, 59, 1234, 59, "02:59", "1234:59"},
        {0, 0, 45, 12, 45, "00:45", "0012:45"},
        {0, 99, 0, 10000, 5, "99:00", "10000:05"},  // the last column falls off the display
    };
    for (const auto& c : cases) {
        State.HourFractionDecimal = c.decimal;
        State.FlightHours = c.flightHours;
        State.FlightMinutes = c.flightMinutes;
        State.HobbsHours = c.hobbsHours;
        State.HobbsMinutes = c.hobbsMinutes;
        const PixelSet expected = Union(Text8(0, 0, c.flight), Text8(59, 0, c.hobbs));
        Draw();
        EXPECT_EQ(expected, LitPixelsIn(0, 0, 113, 7)) << c.flight << " " << c.hobbs;
    }
}

}  // namespace
