// The Hobbs meter menu's lines that its time and code screens come back to, and the ways into and
// out of the two time entry screens.
#pragma once
#include <cstdint>

enum HobbsMenuLine : uint8_t {
    lineSetHobbsTime = 2,
    lineSetMaintTime = 3,
    lineHobbsCode = 5,
};

// SET HOBBS TIME on its first digit with the Hobbs time loaded: four hour digits, two fraction
// digits.
void OpenSetHobbsTime();
// SET MAINT TIME on its first digit with the maintenance hours loaded.
void OpenSetMaintTime();
// A completed time entry: StoreHobbs, then the menu with Editing 0 and `line` selected.
void StoreTimeAndReturn(HobbsMenuLine line);
