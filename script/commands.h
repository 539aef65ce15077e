// The script's commands: the command table, running one command line, and the help text.
#pragma once
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "engine/runfile.h"
#include "png/lcdmatch.h"
#include "script/session.h"

// Runs one command; words[0] is the command's name, the rest its arguments.
Outcome RunCommand(Session& session, std::span<const std::string_view> words);

// Why a command line is refused before it runs, as RunCommand reports it: an unknown command,
// a missing or extra argument, an argument the command does not take (an unknown key or name, a
// number out of range, a bad duration); an empty text when it may run. What depends on the
// instrument's state is checked as the command runs: a cycle while off (CYCLE_WHILE_OFF).
std::string CommandRefusal(std::span<const std::string_view> words);
extern const char* const CYCLE_WHILE_OFF;
extern const char* const CYCLE_IN_SPLASH;
extern const char* const FRAMES_WITHOUT_SPLASH;
// `wait run`: time passes until the run that plays has ended.
constexpr std::string_view UNTIL_RUN_ENDS = "run";
// A command of the table above (on, off, ..., set).
bool IsCommand(std::string_view name);
// The start of a failed expect's message, "expected NAME=VALUE, got ", which the value found ends.
std::string ExpectFailure(std::string_view name, std::string_view expected);
// The run `play FILE` plays, read and refused or warned about in the words of its messages.
RunFile ReadPlayFile(std::string_view path);
// The picture `match FILE` compares with, and its name as match's messages show it; false, with
// the reason, when it is missing or no LCD picture.
bool ReadMatchPicture(std::string_view path, LcdReference& reference, std::string& refusal);
std::string MatchName(std::string_view path);

constexpr const char* USAGE =
    "usage: tq5-script [-h|--help] [--version] [--memory FILE] [--] [SCRIPT]";

// Usage, options, the command table, the names and the exit statuses, for --help. The caller
// checks the stream.
void PrintHelp(std::FILE* out);
