// ENTER HOBBS CODE: asked before SET HOBBS TIME while a code is set. Only that code opens the time
// screen; the master code is an ordinary wrong code here.
#include "core/state.h"
#include "ui/codeentry.h"
#include "ui/hobbsmenu.h"
#include "ui/screens.h"

const uint8_t ScreenEnterHobbsCodeLastCursor = CODE_LAST_DIGIT;

void ScreenEnterHobbsCode() {
    CodeEntryScreen("ENTER HOBBS", [](uint32_t code) {
        if (code == State.HobbsCode)
            OpenSetHobbsTime();
        else
            ShowCodeMessage(ScreenIncorrectCode, lineSetHobbsTime);
    });
}
