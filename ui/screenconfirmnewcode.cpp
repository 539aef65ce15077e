// CONFIRM NEW CODE: the new code typed again. A difference keeps the old code (and NewCode, which
// the next ENTER NEW CODE overwrites); either way the menu comes back on HOBBS CODE.
#include "core/state.h"
#include "ui/codeentry.h"
#include "ui/hobbsmenu.h"
#include "ui/screens.h"

const uint8_t ScreenConfirmNewCodeLastCursor = CODE_LAST_DIGIT;

void ScreenConfirmNewCode() {
    CodeEntryScreen("CONFIRM NEW", [](uint32_t code) {
        if (code == State.NewCode) {
            State.HobbsCode = State.NewCode;
            ShowCodeMessage(ScreenCodeChanged, lineHobbsCode);
        } else {
            ShowCodeMessage(ScreenIncorrectCode, lineHobbsCode);
        }
    });
}
