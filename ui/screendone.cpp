// The general DONE message; its opener has set ReturnScreen.
#include "lcd/furniture.h"
#include "lcd/icons.h"
#include "lcd/text.h"
#include "ui/dispatch.h"
#include "ui/screens.h"

void ScreenDone() {
    DrawTitleConst(" MESSAGE ");
    LcdIcon(iconExclamation);
    LcdText8CentredConst(78, 26, "DONE", 1, 0);
    HandlePendingKey(MessageScreenKey);
}
