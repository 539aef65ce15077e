// Each event is one line of a script in memory; the driver's errors go nowhere, the check keeps
// what broke.
#include "randomuse/replay.h"

#include <cstdio>

#include "randomuse/staterules.h"
#include "script/driver.h"
#include "engine/instrument.h"

namespace {

std::FILE* Discard() {
    static std::FILE* sink = std::fopen("/dev/null", "w");
    return sink;
}

}  // namespace

RunResult Replay(std::span<const std::string> events) {
    std::string text;
    for (const std::string& event : events) text += event + "\n";
    text += "\n";  // never an empty buffer, which a memory stream may refuse
    std::FILE* script = fmemopen(text.data(), text.size(), "r");
    RunResult result;
    if (!script) {
        result.status = -1;
        return result;
    }
    ResetProgram();
    StateRules rules;
    {
        ScriptDriver driver(script, Discard(), Discard());
        driver.SetCheck(&rules);
        result.status = driver.Run();
        if (!rules.rule.empty()) result.failedAt = driver.Line();
    }
    std::fclose(script);
    result.rule = rules.rule;
    result.broken = rules.what;
    result.cycles = rules.cycles;
    return result;
}
