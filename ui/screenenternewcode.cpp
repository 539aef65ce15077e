// ENTER NEW CODE: any four digits, 0000 for no protection; kept in NewCode until confirmed.
#include "core/state.h"
#include "ui/codeentry.h"
#include "ui/screens.h"

const uint8_t ScreenEnterNewCodeLastCursor = CODE_LAST_DIGIT;

void ScreenEnterNewCode() {
    CodeEntryScreen("ENTER NEW", [](uint32_t code) {
        State.NewCode = code;
        OpenCodeEntry(ScreenConfirmNewCode);
    });
}
