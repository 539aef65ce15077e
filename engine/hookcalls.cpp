// The hooks are wired here once for every front end, so no front end watches them itself.
#include "engine/hookcalls.h"

#include "core/platform.h"
#include "engine/lcdpanel.h"

namespace {

uint64_t counts[HOOK_COUNT];
void (*watching)(Hook hook) = nullptr;

}  // namespace

void HookCalled(Hook hook) {
    PanelHookCalled(hook);
    ++counts[static_cast<std::size_t>(hook)];
    if (watching) watching(hook);
}

void WatchHooks(void (*watcher)(Hook hook)) {
    watching = watcher;
}

uint64_t HookCount(Hook hook) {
    return counts[static_cast<std::size_t>(hook)];
}

void ResetHookCounts() {
    for (uint64_t& count : counts) count = 0;
}
