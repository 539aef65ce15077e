// The state record's rules, looked at after every event of a run.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "script/session.h"

// Every field inside its range (flags 0 or 1, EditDigits 0 ... 9, Rpm at most 100000, Cursor
// inside the current screen's lines or digits, ...), MaxRpm not below Rpm while the instrument is
// on, and off RPM SETUP the period constant that of PUL/REV. Records the screens that ran.
class StateRules : public EventCheck {
public:
    StateRules();
    bool Holds(Moment moment, std::string& broken) override;

    // The first rule that broke: the field's name, "MaxRpm below Rpm" or "PeriodConstant stale";
    // empty while all hold.
    std::string rule;
    std::string what;  // and what was wrong
    // For each screen of the registry, in its order: the main-loop cycles it ran in.
    std::vector<uint64_t> cycles;

private:
    bool started = false;  // the main loop has run a cycle
};
