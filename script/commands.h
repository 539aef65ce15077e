// The script's commands: the command table, running one command line, and the help text.
#pragma once
#include <cstdio>
#include <span>
#include <string_view>

#include "script/session.h"

// Runs one command; words[0] is the command's name, the rest its arguments.
Outcome RunCommand(Session& session, std::span<const std::string_view> words);

constexpr const char* USAGE = "usage: tq5-script [-h|--help] [--version] [--] [SCRIPT]";

// Usage, options, the command table, the names and the exit statuses, for --help. The caller
// checks the stream.
void PrintHelp(std::FILE* out);
