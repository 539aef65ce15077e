// The names a script can print and expect: the state record's fields and the window's values.
#pragma once
#include <cstdio>
#include <string>
#include <string_view>

#include "shell/engine/window.h"

// The window's side: the lamp, Label13's caption, and whether a power cycle is running.
struct WindowView {
    Lamp lamp;
    std::string_view label13;
    bool powerOn;
};

bool IsFieldName(std::string_view name);
// The value of NAME as text; false when there is no such name.
bool FormatField(std::string_view name, const WindowView& window, std::string& value);
// Every name, a few to a line, for the help text.
void PrintFieldNames(std::FILE* out);
