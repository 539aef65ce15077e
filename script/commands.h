// The script's commands: the command table, running one command line, and the help text.
#pragma once
#include <cstdio>
#include <span>
#include <string_view>

#include "script/session.h"

// Runs one command; words[0] is the command's name, the rest its arguments.
Outcome RunCommand(Session& session, std::span<const std::string_view> words);

// Usage, the command table and the exit statuses, for --help.
void PrintHelp(std::FILE* out);
