// Why the window cannot open, in one line that names the cause: read from the environment and
// from the messages Qt gives while it connects to the display.
#pragma once
#include <string>

class StartupCause {
public:
    // Notes one of Qt's messages from the connection to the display (its logging category and
    // text); the ones that name a cause are kept.
    void Note(const std::string& category, const std::string& message);

    // The line to print when Qt gives up with `fatal`; `display` is DISPLAY's value, or null.
    std::string Line(const char* display, const std::string& fatal) const;

private:
    std::string unreachableDisplay_;  // the X display that could not be connected to
    std::string missingPlatform_;     // a platform plugin asked for that does not exist
    std::string pluginProblem_;       // what else Qt said about its platform plugin
};

// The line to print when no display is named at all.
std::string NoDisplayLine();
