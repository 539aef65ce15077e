// The flight log, 24 entries on four pages; the first page carries the way back to the menu.
#include <algorithm>

#include "core/state.h"
#include "lcd/furniture.h"
#include "lcd/text.h"
#include "ui/dispatch.h"
#include "ui/flightlogrow.h"
#include "ui/listcursor.h"
#include "ui/listscreen.h"
#include "ui/screens.h"

namespace {

struct LogPage {
    uint8_t baseY;       // the row of the page's first entry
    uint8_t firstIndex;  // entries firstIndex ... lastIndex (0-based)
    uint8_t lastIndex;
};

// Page 0 starts below its DONE line and so holds six entries, the last page the remaining four.
constexpr LogPage PAGES[] = {{16, 0, 5}, {8, 6, 12}, {8, 13, 19}, {8, 20, 23}};
constexpr uint8_t LAST_PAGE = sizeof PAGES / sizeof PAGES[0] - 1;

}  // namespace

const uint8_t ScreenFlightLogViewLastCursor = LAST_PAGE;

// Cursor is the page; any value past the last page shows the last. Push leaves only from page 0,
// where DONE is on display; the pages do not wrap.
void ScreenFlightLogView() {
    const LogPage& page = PAGES[std::min(State.Cursor, LAST_PAGE)];
    DrawTitleConst(" FLIGHT LOG ");
    if (State.Cursor == 0) DrawDoneLine(8, inverse);
    for (uint8_t index = page.firstIndex; index <= page.lastIndex; ++index)
        DrawFlightLogRow(index, page.baseY, page.firstIndex);

    const uint8_t key = TakeKey();
    if (key == keyPush) {
        if (State.Cursor != 0) return;
        GoToLine(ScreenFlightLogMenu, 1);  // on VIEW LOG
    } else {
        MoveCursor(key, LAST_PAGE);
    }
}
