// One run of events from program start, through the script driver, with the state's rules
// checked after every event.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct RunResult {
    std::size_t failedAt =
        0;               // the number of events up to the one that broke a rule; 0: none broke
    std::string rule;    // which rule (a field's name, or "MaxRpm below Rpm")
    std::string broken;  // what was wrong
    std::vector<uint64_t> cycles;  // the cycles each screen ran in, in the registry's order
    int status = 0;                // the script's own status: 2 for a line it refused
};

// Program start (state record, display memory, power cycle and hook counts), then the events.
RunResult Replay(std::span<const std::string> events);
