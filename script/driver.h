// The script driver: reads the script's lines and runs each command on the instrument, in order.
#pragma once
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "script/scriptlines.h"
#include "script/session.h"

class MemoryFile;

class ScriptDriver {
public:
    // With `progress`, long commands show a progress line on `err`. The driver stands for the
    // program: the instrument starts as at program start.
    ScriptDriver(std::FILE* script, std::FILE* out, std::FILE* err, bool progress = false);
    ScriptDriver(const ScriptDriver&) = delete;
    ScriptDriver& operator=(const ScriptDriver&) = delete;

    // Runs the whole script; the program's exit status.
    int Run();
    // The instrument's memory from program start on: the saved counters, code and log are
    // loaded now, and a store that goes wrong is said on the script's error stream, once.
    void UseMemory(MemoryFile* memory);
    // A look at the state after every event (the random-use check); none in tq5-script.
    void SetCheck(EventCheck* check) { session.check = check; }
    // The line being run, or the last one run, counted from 1.
    uint64_t Line() const { return session.line; }

private:
    Outcome RunNextLine();

    MemoryFile* memory = nullptr;
    Session session;
    LineReader reader;
    std::vector<std::string_view> words;
    std::string error;
};
