// The read-out: the field table and the hook registry turned into text, a character at a time into
// a fixed buffer.
#include "engine/readout.h"

#include "core/fields.h"
#include "core/state.h"
#include "lcd/numbertext.h"
#include "engine/hookcalls.h"
#include "engine/instrument.h"
#include "ui/screens.h"

namespace {

static_assert(FLIGHT_LOG_ENTRIES * 4 < READOUT_TEXT_MAX, "a flight log column fits the text");

// A screen that is set but has no name would be a gap in the screen table; say so rather than
// pass it off as no screen.
void PutScreen(Screen screen, NumberText& out) {
    const char* name = ScreenName(screen);
    out.Text(!screen ? "none" : name ? name : "unknown");
}

void PutField(const StateField& field, NumberText& out) {
    if (field.width == FieldWidth::screen) return PutScreen(FieldScreen(field), out);
    for (std::size_t i = 0; i < field.entries; ++i) {
        if (i > 0) out.Char(',');
        out.Number(FieldEntry(field, i));
    }
}

bool PutFrontEndValue(std::string_view name, NumberText& out) {
    if (name == FRONT_END_NAMES[0]) {
        out.Text(LampLit() ? "red" : "maroon");
    } else if (name == FRONT_END_NAMES[1]) {
        out.Text(SliderCaption());
    } else if (name == FRONT_END_NAMES[2]) {
        out.Text(PowerCycleActive() ? "on" : "off");
    } else {
        return false;
    }
    return true;
}

bool IsFrontEndName(std::string_view name) {
    for (std::string_view frontEnd : FRONT_END_NAMES)
        if (name == frontEnd) return true;
    return false;
}

}  // namespace

void LcdRow(const uint8_t (&lcd)[LCD_BYTES], int y, LcdRowText& row) {
    for (int x = 0; x < LCD_WIDTH; ++x) row[x] = LcdPixelLit(lcd, x, y) ? '#' : '.';
    row[LCD_WIDTH] = '\n';
}

bool HookNamed(std::string_view name, Hook& hook) {
    for (std::size_t i = 0; i < HOOK_COUNT; ++i) {
        if (name != HookName(static_cast<Hook>(i))) continue;
        hook = static_cast<Hook>(i);
        return true;
    }
    return false;
}

bool IsReadoutName(std::string_view name) {
    Hook hook;
    return HookNamed(name, hook) || StateFieldNamed(name) != nullptr || IsFrontEndName(name);
}

bool ReadoutText(std::string_view name, char (&text)[READOUT_TEXT_MAX]) {
    NumberText out(text);
    Hook hook;
    if (HookNamed(name, hook)) {
        out.Count(HookCount(hook));
        return true;
    }
    if (const StateField* field = StateFieldNamed(name)) {
        PutField(*field, out);
        return true;
    }
    return PutFrontEndValue(name, out);
}
