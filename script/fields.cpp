// The script's side of the field table: the ranges checked and shown, `set` parsed, the names
// suggested.
#include "script/fields.h"

#include <cstdint>
#include <vector>

#include "core/fields.h"
#include "core/state.h"
#include "script/helptext.h"
#include "script/numbers.h"
#include "script/printable.h"
#include "script/suggest.h"
#include "engine/readout.h"
#include "ui/screens.h"

namespace {

// Cursor selects a line or digit of the current screen. A screen that selects nothing leaves it
// as the next screen will find it, so there it may hold any screen's last line.
uint8_t LastCursor(Screen screen) {
    // Returns the current screen's own last line as soon as its entry is met. A screen with no
    // lastCursor, or not in the list, gets the highest last line of all screens instead, e.g.
    // screens selecting up to 3 and 7 give 7. With no selecting screen the bound is 0.
    uint8_t highest = 0;
    for (const ScreenEntry& entry : AllScreens()) {
        if (!entry.lastCursor) continue;
        if (entry.screen == screen) return *entry.lastCursor;
        if (*entry.lastCursor > highest) highest = *entry.lastCursor;
    }
    return highest;
}

// False for a screen not found among AllScreens as well as for one whose entry has no lastCursor.
bool SelectsWithCursor(Screen screen) {
    for (const ScreenEntry& entry : AllScreens())
        if (entry.screen == screen) return entry.lastCursor != nullptr;
    return false;
}

// A null screen reads "none"; a non-null one the registry has no name for reads "unknown", which
// is how ScreenHolds reports it.
std::string_view ScreenText(Screen screen) {
    if (!screen) return "none";
    const char* name = ScreenName(screen);
    return name ? name : "unknown";
}

// Zero is tried first: FieldZero::allowed always admits it, untilWritten only while started is
// false. Then the kind decides, e.g. span 0 to 57 refuses 58 and ends 0 or 1 refuses 2. A
// screen-kind range admits nothing here, so only the zero rule lets a screen field hold none.
bool InRange(const FieldRange& range, uint32_t value, bool started) {
    if (value == 0 &&
        (range.zero == FieldZero::allowed || (range.zero == FieldZero::untilWritten && !started)))
        return true;
    switch (range.values) {
    case FieldValues::span:
        return value >= range.low && value <= range.high;
    case FieldValues::ends:
        return value == range.low || value == range.high;
    case FieldValues::cursorLines:
        return value <= LastCursor(State.CurrentScreen);
    case FieldValues::screen:
        return false;
    }
    return false;
}

// The words after "outside" or "is not" in a refusal. For cursor lines it names the current screen
// when that screen selects; otherwise it says the bound is the highest over all screens, as
// LastCursor chose.
std::string RangeText(const FieldRange& range) {
    switch (range.values) {
    case FieldValues::span:
        return std::to_string(range.low) + " to " + std::to_string(range.high);
    case FieldValues::ends:
        return std::to_string(range.low) + " or " + std::to_string(range.high);
    case FieldValues::cursorLines:
        return "0 to " + std::to_string(LastCursor(State.CurrentScreen)) +
               (SelectsWithCursor(State.CurrentScreen)
                    ? " on " + std::string(ScreenText(State.CurrentScreen))
                    : ", the most any screen selects");
    case FieldValues::screen:
        return range.zero == FieldZero::allowed ? "a screen's name or none" : "a screen's name";
    }
    return {};
}

// "Contrast is 58, outside 0 to 57", or "EditDigits[5] is 10, outside 0 to 9", when an entry
// holds a value the field may not.
bool NumbersHold(const StateField& field, bool started, std::string& broken) {
    // Checks entries in order and reports only the first bad one; the [i] index is added only for
    // fields with more than one entry.
    for (std::size_t i = 0; i < field.entries; ++i) {
        const uint32_t value = FieldEntry(field, i);
        if (InRange(field.range, value, started)) continue;
        const std::string entry = field.entries > 1 ? "[" + std::to_string(i) + "]" : "";
        broken = std::string(field.name) + entry + " is " + std::to_string(value) + ", outside " +
                 RangeText(field.range);
        return false;
    }
    return true;
}

// A null screen passes only where the range's zero rule admits 0; any other screen needs a
// registry name, else broken reads e.g. "NAME is unknown, not a screen's name".
bool ScreenHolds(const StateField& field, bool started, std::string& broken) {
    const Screen screen = FieldScreen(field);
    const bool none = screen == nullptr;
    if (none ? InRange(field.range, 0, started) : ScreenName(screen) != nullptr) return true;
    broken = std::string(field.name) + " is " + std::string(ScreenText(screen)) + ", not " +
             RangeText(field.range);
    return false;
}

// `set`: the text as print shows it, checked against the range before anything is written.

NumberStatus ParseValue(const FieldRange& range, std::string_view text, uint32_t& value) {
    // Parses into 0 to UINT32_MAX, then checks the range with started true, so an untilWritten
    // field refuses 0: set cannot write a program-start zero back.
    uint64_t number = 0;
    const NumberStatus status = ParseNumber(text, 0, UINT32_MAX, number);
    if (status != NumberStatus::ok) return status;
    value = static_cast<uint32_t>(number);
    return InRange(range, value, true) ? NumberStatus::ok : NumberStatus::outOfRange;
}

// Writes entry 0 only once the text passed both checks; a refusal leaves the field untouched.
std::string SetNumber(const StateField& field, std::string_view text) {
    uint32_t value = 0;
    const NumberStatus status = ParseValue(field.range, text, value);
    if (status != NumberStatus::ok)
        return NumberError(status, field.name, text, RangeText(field.range));
    SetFieldEntry(field, 0, value);
    return {};
}

std::string SetList(const StateField& field, std::string_view text) {
    std::vector<uint32_t> values;
    // Each comma-separated piece is parsed until the entry count is reached; later pieces are only
    // counted, so a three-entry field given "1,2,3,4" gets the count refusal, not a parse error,
    // as "1,2" does. Nothing is written until every value parsed and the count matches.
    for (std::string_view rest = text;;) {
        const std::size_t comma = rest.find(',');
        const std::string_view word = rest.substr(0, comma);
        if (values.size() < field.entries) {
            uint32_t value = 0;
            const NumberStatus status = ParseValue(field.range, word, value);
            if (status != NumberStatus::ok)
                return NumberError(status, std::string(field.name) + " value", word,
                                   RangeText(field.range));
            values.push_back(value);
        } else {
            values.push_back(0);  // one too many: counted, and the list refused below
        }
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    if (values.size() != field.entries)
        return std::string(field.name) + " " + Quoted(text) + " is not " +
               std::to_string(field.entries) + " numbers separated by commas";
    for (std::size_t i = 0; i < field.entries; ++i) SetFieldEntry(field, i, values[i]);
    return {};
}

std::string SetScreen(const StateField& field, std::string_view text) {
    // Any registry name passes; the text "none" passes only where the range allows zero, and the
    // field then gets what ScreenNamed returned for it.
    const Screen screen = ScreenNamed(text);
    const bool none = text == "none" && field.range.zero == FieldZero::allowed;
    if (!screen && !none)
        return std::string(field.name) + " " + Quoted(text) + " is not " + RangeText(field.range);
    SetFieldScreen(field, screen);
    return {};
}

std::vector<std::string_view> HookNames() {
    std::vector<std::string_view> names;
    for (std::size_t i = 0; i < HOOK_COUNT; ++i) names.emplace_back(HookName(static_cast<Hook>(i)));
    return names;
}

// How the help shows the values a field takes.
std::string HelpRange(const StateField& field) {
    const FieldRange& range = field.range;
    // The help's short form: a three-entry span 0 to 9 shows as "3x0-9"; only span and ends use
    // the count prefix.
    const std::string entries = field.entries > 1 ? std::to_string(field.entries) + "x" : "";
    switch (range.values) {
    case FieldValues::span:
        return entries + std::to_string(range.low) + "-" + std::to_string(range.high);
    case FieldValues::ends:
        return entries + std::to_string(range.low) + "|" + std::to_string(range.high);
    case FieldValues::cursorLines:
        return "line";
    case FieldValues::screen:
        return range.zero == FieldZero::allowed ? "screen|none" : "screen";
    }
    return entries;
}

}  // namespace

std::string UnknownName(std::string_view name) {
    // Candidates are hook names, then state fields, then front-end names; CaseHint picks a
    // suggestion among them.
    std::vector<std::string_view> names = HookNames();
    for (const StateField& field : StateFields()) names.push_back(field.name);
    for (std::string_view frontEnd : FRONT_END_NAMES) names.push_back(frontEnd);
    return "unknown name " + Quoted(name) + CaseHint(name, names);
}

bool FormatField(std::string_view name, std::string& value) {
    char text[READOUT_TEXT_MAX];
    // value is emptied when the name is unknown, so it never keeps an earlier text.
    const bool known = ReadoutText(name, text);
    value = known ? text : "";
    return known;
}

std::string SetField(std::string_view name, std::string_view text) {
    // Names are tried in order: hooks (refused), state fields, read-out names (refused), then
    // unknown. Screen-width fields take a screen name, multi-entry fields a comma list, the rest
    // one number.
    Hook hook;
    if (HookNamed(name, hook)) return std::string(name) + " counts hook calls: it cannot be set";
    const StateField* field = StateFieldNamed(name);
    if (field) {
        if (field->width == FieldWidth::screen) return SetScreen(*field, text);
        return field->entries > 1 ? SetList(*field, text) : SetNumber(*field, text);
    }
    if (IsReadoutName(name))
        return std::string(name) + " is the window's, not the state record's: it cannot be set";
    return UnknownName(name);
}

bool FieldsInRange(bool started, std::string& broken) {
    // Stops at the first field that fails; broken is set only by that failing check.
    for (const StateField& field : StateFields()) {
        const bool holds = field.width == FieldWidth::screen ? ScreenHolds(field, started, broken)
                                                             : NumbersHold(field, started, broken);
        if (!holds) return false;
    }
    return true;
}

void PrintFieldNames(std::FILE* out) {
    std::vector<std::string> items;
    // Each state field is shown as its name and HelpRange, then the front-end names follow bare.
    for (const StateField& field : StateFields())
        items.push_back(std::string(field.name) + " " + HelpRange(field));
    for (std::string_view frontEnd : FRONT_END_NAMES) items.emplace_back(frontEnd);
    PrintItems(out, items);
}

void PrintHookNames(std::FILE* out) {
    std::vector<std::string> names;
    for (std::string_view name : HookNames()) names.emplace_back(name);
    PrintItems(out, names);
}
