// The hooks are wired here once for every front end, so no front end watches them itself.
#include "engine/hookcalls.h"

#include "core/platform.h"
#include "engine/lcdpanel.h"
#include "engine/memory.h"

namespace {

uint64_t counts[HOOK_COUNT];
void (*watching)(Hook hook) = nullptr;
MemoryStore* memory = nullptr;
bool settingsHeld = false;

void Remember(Hook hook) {
    MemorySection section;
    if (!memory || !MemorySectionOf(hook, section)) return;
    if (hook == Hook::StoreSettings) {
        if (settingsHeld) return;
        memory->Saved(MemorySection::hobbs);  // the code, which no hook of its own stores
    }
    memory->Saved(section);
}

}  // namespace

void HookCalled(Hook hook) {
    PanelHookCalled(hook);
    ++counts[static_cast<std::size_t>(hook)];
    Remember(hook);
    if (watching) watching(hook);
}

void AttachMemory(MemoryStore* store) {
    memory = store;
    if (!memory) return;
    memory->Load(MemorySection::hobbs);
    memory->Load(MemorySection::flightLog);
}

void HoldSettingsStore(bool held) {
    settingsHeld = held;
}

bool LoadSavedSettings() {
    return memory && memory->Load(MemorySection::settings);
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
