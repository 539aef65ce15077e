// The counter is only an observer of the hooks: they do what they always do, and are counted.
#include "script/hookcounts.h"

#include <array>
#include <string>
#include <vector>

#include "script/helptext.h"
#include "shell/engine/lcdpanel.h"

namespace {

std::array<uint64_t, HOOK_COUNT> counts{};

void Count(Hook hook) {
    ++counts[static_cast<std::size_t>(hook)];
}

}  // namespace

void StartCountingHooks() {
    counts.fill(0);
    WatchHooks(Count);  // the LCD panel sees them first
}

uint64_t HookCount(Hook hook) {
    return counts[static_cast<std::size_t>(hook)];
}

bool HookNamed(std::string_view name, Hook& hook) {
    for (std::size_t i = 0; i < HOOK_COUNT; ++i) {
        if (name != HookName(static_cast<Hook>(i))) continue;
        hook = static_cast<Hook>(i);
        return true;
    }
    return false;
}

std::vector<std::string_view> HookNames() {
    std::vector<std::string_view> names;
    for (std::size_t i = 0; i < HOOK_COUNT; ++i) names.emplace_back(HookName(static_cast<Hook>(i)));
    return names;
}

void PrintHookNames(std::FILE* out) {
    std::vector<std::string> names;
    for (std::string_view name : HookNames()) names.emplace_back(name);
    PrintItems(out, names);
}
