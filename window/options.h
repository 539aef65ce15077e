// The window's command line: what a demo or a measurement may ask of it. Qt has taken its own
// options (-platform, -geometry, ...) before these are read.
#pragma once
#include <string>

#include "window/form1.h"

enum class OptionsRead : uint8_t {
    run,
    help,
    refused,     // an option unknown, or without its value, or with a value it does not take
    runRefused,  // the run file named cannot be played
};

// The usage line, the speeds as the list has them.
std::string WindowUsage();

// Reads the arguments after the program's name; the run file named is read whole here, named as
// it was given. `refused` or `runRefused` with the reason in `why`; a run read with values it had
// to clamp leaves its warning in `why`.
OptionsRead ReadWindowOptions(int argc, char** argv, WindowOptions& options, std::string& why);

// The help, for --help.
std::string WindowHelp();
