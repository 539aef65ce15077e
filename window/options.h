// The window's command line: what a demo or a measurement may ask of it. Qt has taken its own
// options (-platform, -geometry, ...) before these are read.
#pragma once
#include <string>

#include "window/form1.h"

constexpr const char* WINDOW_USAGE = "usage: tq5 [-h|--help] [--unpaced]";

enum class OptionsRead : uint8_t { run, help, refused };

// Reads the arguments after the program's name; `refused` with the reason in `why`.
OptionsRead ReadWindowOptions(int argc, char** argv, WindowOptions& options, std::string& why);

// The help, for --help.
const char* WindowHelp();
