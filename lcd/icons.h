// The eight 32 x 32 icons, kept as two bands of four in the LCD's page format.
#pragma once
#include <array>
#include <cstdint>

enum Icon : uint8_t {
    iconFlightLog = 0,
    iconExitMenu = 1,
    iconDisplaySetup = 2,
    iconQuestion = 3,
    iconGraph = 4,
    iconExclamation = 5,
    iconClock = 6,
    iconSpiral = 7,
};

constexpr int ICON_COUNT = 8;
constexpr int ICON_SIZE = 32;
constexpr int ICON_PAGES = ICON_SIZE / 8;
extern const std::array<uint8_t, 1024> IconSheet;

// Where byte (page p, column c) of icon n lies in the sheet: two bands of 512 bytes, each four
// page rows of 128 columns holding four icons side by side.
constexpr int IconSheetIndex(int n, int p, int c) {
    return (n / 4) * 512 + p * 128 + (n % 4) * ICON_SIZE + c;
}
