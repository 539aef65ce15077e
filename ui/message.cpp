// The message kit: the text beside the exclamation icon, and back on any key.
#include "ui/message.h"

#include "core/state.h"
#include "lcd/furniture.h"
#include "lcd/icons.h"
#include "lcd/text.h"
#include "ui/dispatch.h"

namespace {
constexpr uint8_t MESSAGE_CENTRE = 78;  // the middle of the columns right of the icon
}

void MessageScreen(const char* title, std::span<const MessageLine> lines) {
    if (title) DrawTitleConst(title);
    LcdIcon(iconExclamation);
    for (const MessageLine& line : lines)
        LcdText8CentredConst(MESSAGE_CENTRE, line.y, line.text, line.height, normal);
    if (TakeKey() != keyNone) GoBack();
}
