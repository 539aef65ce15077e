// tq5-script counts the hardware and storage hooks from program start, for print and expect.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/hooks.h"
#include "tests/test_script_run.h"

namespace {

constexpr int HOOKS = static_cast<int>(HOOK_COUNT);

std::string PrintEveryHook() {
    std::string line = "print";
    for (int h = 0; h < HOOKS; ++h) line += std::string(" ") + HookName(static_cast<Hook>(h));
    return line;
}

std::string Printed(const std::array<int, HOOKS>& counts) {
    std::string text;
    for (int h = 0; h < HOOKS; ++h)
        text +=
            std::string(HookName(static_cast<Hook>(h))) + "=" + std::to_string(counts[h]) + "\n";
    return text;
}

struct HookCase {
    const char* script;
    // StoreSettings, StoreHobbs, StoreFlightRecord, EraseFlightLog, StoreMaxRpm, ApplyContrast,
    // BacklightOn, BacklightOff, AlarmOutputOn, AlarmOutputOff
    std::array<int, HOOKS> counts;
};

// Power-on: ResetMaxRpm and the one in ResetToDefaults, with its contrast, backlight, log erase
// and settings; the end of the splash turns the alarm output off. Each cycle: one backlight and
// one alarm output hook.
const HookCase HOOK_CASES[] = {
    {"", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"on", {1, 0, 0, 1, 2, 1, 1, 0, 0, 1}},
    {"on\ncycle 3", {1, 0, 0, 1, 2, 1, 4, 0, 0, 4}},
    {"on\noff\non", {2, 0, 0, 2, 4, 2, 2, 0, 0, 2}},
    // EXIT MENU stores the settings.
    {"on\nkey push\ncycle\nkey push\ncycle", {2, 0, 0, 1, 2, 1, 3, 0, 0, 3}},
    // DONE on DISPLAY SETUP does not.
    {"on\nkey push\ncycle\nkey cw\ncycle\nkey cw\ncycle\nkey push\ncycle\nkey push\ncycle",
     {1, 0, 0, 1, 2, 1, 6, 0, 0, 6}},
    // Contrast 37 up to 57 and once more at its end stop: 21 steps, each applied; leaving the
    // screen stores the settings.
    {"on\nkey f2\ncycle\n"
     "key f1\ncycle\nkey f1\ncycle\nkey f1\ncycle\nkey f1\ncycle\nkey f1\ncycle\nkey f1\ncycle\n"
     "key f1\ncycle\nkey f1\ncycle\nkey f1\ncycle\nkey f1\ncycle\nkey f1\ncycle\nkey f1\ncycle\n"
     "key f1\ncycle\nkey f1\ncycle\nkey f1\ncycle\nkey f1\ncycle\nkey f1\ncycle\nkey f1\ncycle\n"
     "key f1\ncycle\nkey f1\ncycle\nkey f1\ncycle\n"
     "expect Contrast 57\nkey push\ncycle",
     {2, 0, 0, 1, 2, 22, 24, 0, 0, 24}},
    // The idle return from the max RPM screen, 30 s after its key: one StoreSettings.
    {"on\nkey cw\nwait 30s", {2, 0, 0, 1, 2, 1, 301, 0, 0, 301}},
    // The backlight switched off on DISPLAY SETUP in the eighth cycle: BacklightOff from the
    // next cycle on.
    {"on\nkey push\ncycle\nkey cw\ncycle\nkey cw\ncycle\nkey push\ncycle\n"
     "key f2\ncycle\nkey f2\ncycle\nkey push\ncycle\nkey f1\ncycle\ncycle 2",
     {1, 0, 0, 1, 2, 1, 9, 2, 0, 11}},
    // 46000 RPM from 2.5 s, after the splash's 2 s: the lamp is red in the cycle at 3.3 s, the
    // 13th.
    {"on\nslider 2300\nwait 1300ms", {1, 0, 0, 1, 2, 1, 14, 0, 1, 13}},
    // A Hobbs minute and a flight minute at 20000 RPM: 60 seconds counted from 3 s on.
    {"on\nslider 1000\nwait 60s", {1, 1, 1, 1, 2, 1, 601, 0, 0, 601}},
};

TEST(ScriptHooks, EveryHookIsCountedFromProgramStart) {
    for (const HookCase& c : HOOK_CASES)
        ExpectScriptPrints(std::string(c.script) + "\n" + PrintEveryHook(), Printed(c.counts));
}

TEST(ScriptHooks, ExpectComparesAHookCount) {
    ExpectScriptPrints("on\nexpect StoreMaxRpm 2\nexpect StoreHobbs 0", "");
    ExpectScriptEndsWith("on\nexpect StoreSettings 3", 1,
                         "line 2: expected StoreSettings=3, got 1");
}

}  // namespace
