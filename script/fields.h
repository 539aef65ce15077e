// The names a script can print, expect and set: the state record's fields, the front end's values
// and the hook counts, read through the engine's read-out; and the checks of the values each
// field may hold.
#pragma once
#include <cstdio>
#include <string>
#include <string_view>

// "unknown name 'rpm' (did you mean Rpm?)": the refusal of a name that is none of the above, with
// the name it was meant to be when only the case of its letters differs.
std::string UnknownName(std::string_view name);
// The value of NAME as text; false when there is no such name.
bool FormatField(std::string_view name, std::string& value);

// Puts TEXT, written as print shows it, into the state field NAME, when it is a value the field
// may hold; nothing else changes and no hook runs. The reason when it is not (the field is left
// as it was), or an empty text.
std::string SetField(std::string_view name, std::string_view text);

// Whether every state field holds a value of its range: flags 0 or 1, counters within their
// limits, screens of the registry, Cursor within the current screen's lines or digits. Until
// the main loop has run (`started` false), a setting or screen that power-on and the loop write
// may still hold its program-start 0. On false, `broken` says which field and what it holds.
bool FieldsInRange(bool started, std::string& broken);

// Every state field's name with the values set accepts, then the front end's names, for the help.
void PrintFieldNames(std::FILE* out);
// Every hook's name, a few to a line, for the help.
void PrintHookNames(std::FILE* out);
