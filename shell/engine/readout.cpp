// The read-out: the field table and the hook registry turned into text, a character at a time into
// a fixed buffer.
#include "shell/engine/readout.h"

#include "core/fields.h"
#include "core/state.h"
#include "shell/engine/instrument.h"
#include "shell/engine/lcdpanel.h"
#include "ui/screens.h"

namespace {

uint64_t counts[HOOK_COUNT];

void Count(Hook hook) {
    ++counts[static_cast<std::size_t>(hook)];
}

// Appends to the buffer and keeps it terminated; what does not fit is cut off.
class TextOut {
public:
    explicit TextOut(char (&buffer)[READOUT_TEXT_MAX]) : text(buffer) { text[0] = '\0'; }

    void Put(char c) {
        if (length + 1 >= READOUT_TEXT_MAX) return;
        text[length++] = c;
        text[length] = '\0';
    }
    void Put(std::string_view s) {
        for (char c : s) Put(c);
    }
    void Number(uint64_t value) {
        char digits[20];  // 2^64 has 20 decimal digits
        std::size_t count = 0;
        do {
            digits[count++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0);
        while (count > 0) Put(digits[--count]);
    }

private:
    char* text;
    std::size_t length = 0;
};

static_assert(FLIGHT_LOG_ENTRIES * 4 < READOUT_TEXT_MAX, "a flight log column fits the text");

// A screen that is set but has no name would be a gap in the screen table; say so rather than
// pass it off as no screen.
void PutScreen(Screen screen, TextOut& out) {
    if (!screen) return out.Put("none");
    const char* name = ScreenName(screen);
    out.Put(name ? name : "unknown");
}

void PutField(const StateField& field, TextOut& out) {
    if (field.width == FieldWidth::screen) return PutScreen(FieldScreen(field), out);
    for (std::size_t i = 0; i < field.entries; ++i) {
        if (i > 0) out.Put(',');
        out.Number(FieldEntry(field, i));
    }
}

bool PutFrontEndValue(std::string_view name, TextOut& out) {
    if (name == FRONT_END_NAMES[0]) {
        out.Put(AlarmLamp() == Lamp::red ? "red" : "maroon");
    } else if (name == FRONT_END_NAMES[1]) {
        out.Put(SliderCaption());
    } else if (name == FRONT_END_NAMES[2]) {
        out.Put(PowerCycleActive() ? "on" : "off");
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

void StartCountingHooks() {
    for (uint64_t& count : counts) count = 0;
    WatchHooks(Count);  // the LCD panel sees them first
}

uint64_t HookCount(Hook hook) {
    return counts[static_cast<std::size_t>(hook)];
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
    TextOut out(text);
    Hook hook;
    if (HookNamed(name, hook)) {
        out.Number(HookCount(hook));
        return true;
    }
    if (const StateField* field = StateFieldNamed(name)) {
        PutField(*field, out);
        return true;
    }
    return PutFrontEndValue(name, out);
}
