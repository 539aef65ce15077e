// ENTER CURRENT CODE: the first step of changing the code. The master code stands in for a
// forgotten one here, and only here.
#include "core/state.h"
#include "ui/codeentry.h"
#include "ui/hobbsmenu.h"
#include "ui/mastercode.h"
#include "ui/screens.h"

const uint8_t ScreenEnterCurrentCodeLastCursor = CODE_LAST_DIGIT;

void ScreenEnterCurrentCode() {
    CodeEntryScreen("ENTER CURRENT", [](uint32_t code) {
        if (code == State.HobbsCode || IsMasterCode(code))
            OpenCodeEntry(ScreenEnterNewCode);
        else
            ShowCodeMessage(ScreenIncorrectCode, lineHobbsCode);
    });
}
