// The icon sheet: its byte layout, the shared ring and what the rings enclose.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "lcd/icons.h"

namespace {

using Pixel = std::pair<int, int>;  // (x, y) within the icon
using PixelSet = std::set<Pixel>;

// Byte (p, c) of icon n sits at (n / 4) * 512 + p * 128 + (n % 4) * 32 + c; bit 0 is the top row.
bool IconPixel(int n, int x, int y) {
    const uint8_t byte = IconSheet[(n / 4) * 512 + (y / 8) * 128 + (n % 4) * 32 + x];
    return byte & (1u << (y % 8));
}

bool Inside(int x, int y) {
    return x >= 0 && x < ICON_SIZE && y >= 0 && y < ICON_SIZE;
}

// Pixels reachable from `start` through neighbours whose lit state is `lit`.
PixelSet Flood(int n, Pixel start, bool lit, bool diagonals) {
    PixelSet seen;
    std::vector<Pixel> todo{start};
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        if (!Inside(x, y) || IconPixel(n, x, y) != lit || !seen.insert({x, y}).second) continue;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if ((dx != 0 || dy != 0) && (diagonals || dx == 0 || dy == 0))
                    todo.push_back({x + dx, y + dy});
    }
    return seen;
}

struct RingIcon {
    int icon;
    int top;  // first row of the ring
};
constexpr RingIcon kRingIcons[] = {
    {iconExitMenu, 0}, {iconQuestion, 0}, {iconExclamation, 1}, {iconClock, 1}, {iconSpiral, 1},
};

// The ring: everything lit that touches the pixel on its left edge, half-way down.
PixelSet Ring(const RingIcon& r) {
    return Flood(r.icon, {0, r.top + 15}, true, true);
}

PixelSet Shifted(const PixelSet& pixels, int dy) {
    PixelSet out;
    for (const auto& [x, y] : pixels) out.insert({x, y + dy});
    return out;
}

TEST(IconSheet, BytesSitWhereTheLayoutSays) {
    // Hand-computed offsets: the ring's top and bottom rows at column 15 and its left edge.
    struct Case {
        int index;
        uint8_t mask;
        bool lit;
    };
    const Case cases[] = {
        {32 + 15, 0x01, true},                  // icon 1, page 0, row 0
        {96 + 15, 0x01, true},                  // icon 3, page 0, row 0
        {3 * 128 + 96 + 15, 0x40, true},        // icon 3, page 3, row 30
        {3 * 128 + 96 + 15, 0x80, false},       // icon 3, row 31 is below its ring
        {512 + 32 + 15, 0x01, false},           // icon 5, row 0 is above its ring
        {512 + 32 + 15, 0x02, true},            // icon 5, row 1
        {512 + 3 * 128 + 96 + 15, 0x80, true},  // icon 7, page 3, row 31
        {512 + 2 * 128 + 64 + 0, 0x01, true},   // icon 6, page 2, row 16, column 0
        {512 + 2 * 128 + 64 + 31, 0x01, true},  // icon 6, page 2, row 16, column 31
    };
    for (const Case& c : cases)
        EXPECT_EQ((IconSheet[c.index] & c.mask) != 0, c.lit) << "byte " << c.index;
}

TEST(IconSheet, TheFiveRingsAreOneCircle) {
    const PixelSet reference = Ring(kRingIcons[0]);
    for (const RingIcon& r : kRingIcons)
        EXPECT_EQ(Shifted(Ring(r), -r.top), reference) << "icon " << r.icon;
}

TEST(IconSheet, RingIs32WideAnd31TallAndThreeThickAtItsSides) {
    for (const RingIcon& r : kRingIcons) {
        SCOPED_TRACE(r.icon);
        const PixelSet ring = Ring(r);
        int minX = 99, maxX = -1, minY = 99, maxY = -1;
        for (const auto& [x, y] : ring) {
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
        EXPECT_EQ(minX, 0);
        EXPECT_EQ(maxX, 31);
        EXPECT_EQ(minY, r.top);
        EXPECT_EQ(maxY, r.top + 30);
        const int middle = r.top + 15;
        for (int x : {0, 1, 2, 29, 30, 31}) EXPECT_TRUE(ring.count({x, middle})) << x;
        for (int x : {3, 28}) EXPECT_FALSE(ring.count({x, middle})) << x;
    }
}

TEST(IconSheet, EverythingElseOfARingIconLiesInsideTheRing) {
    for (const RingIcon& r : kRingIcons) {
        SCOPED_TRACE(r.icon);
        const PixelSet ring = Ring(r);
        const PixelSet outside = Flood(r.icon, {0, 0}, false, false);
        EXPECT_GT(outside.size(), 0u);
        int contents = 0;
        for (int y = 0; y < ICON_SIZE; ++y)
            for (int x = 0; x < ICON_SIZE; ++x) {
                if (!IconPixel(r.icon, x, y) || ring.count({x, y})) continue;
                ++contents;
                // No picture pixel is reachable from the icon's corner without crossing the ring.
                for (const auto& [ox, oy] : outside)
                    ASSERT_FALSE(std::abs(ox - x) <= 1 && std::abs(oy - y) <= 1) << x << "," << y;
            }
        EXPECT_GT(contents, 20) << "the ring encloses a picture";
    }
}

TEST(IconSheet, EveryIconFillsItsFourPagesAndNoTwoAreAlike) {
    std::set<std::vector<bool>> pictures;
    for (int n = 0; n < ICON_COUNT; ++n) {
        std::vector<bool> picture;
        int litPerPage[4] = {};
        for (int y = 0; y < ICON_SIZE; ++y)
            for (int x = 0; x < ICON_SIZE; ++x) {
                picture.push_back(IconPixel(n, x, y));
                litPerPage[y / 8] += IconPixel(n, x, y);
            }
        for (int p = 0; p < 4; ++p) EXPECT_GT(litPerPage[p], 0) << "icon " << n << " page " << p;
        pictures.insert(picture);
    }
    EXPECT_EQ(pictures.size(), static_cast<size_t>(ICON_COUNT));
}

}  // namespace
