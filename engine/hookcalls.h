// Where every hook call reaches the engine: the LCD panel sees it, it is counted for the read-out,
// and a test's watcher hears of it last.
#pragma once
#include <cstdint>

#include "core/hooks.h"

class MemoryStore;

// Hands every hook call to `watcher` as well, after the panel and the count; nullptr for none.
void WatchHooks(void (*watcher)(Hook hook));

// The instrument's memory behind the store hooks, off (nullptr) by default. Attaching it is the
// program's start: the saved Hobbs and maintenance counters, code and flight log are loaded at
// once; from then on each store hook saves its section as the instrument holds it at the call.
// The code has no store of its own: StoreSettings saves it with the Hobbs section too, so a code
// set and left by EXIT MENU or the idle return is kept.
void AttachMemory(MemoryStore* store);
// Power-on's own StoreSettings saves nothing (it would put the factory settings over the saved
// ones); afterwards the saved settings, if any, are loaded in their place. True when they were.
void HoldSettingsStore(bool held);
bool LoadSavedSettings();

// The calls of a hook counted since program start.
uint64_t HookCount(Hook hook);
// Every count back to zero, as at program start.
void ResetHookCounts();
