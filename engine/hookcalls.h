// Where every hook call reaches the engine: the LCD panel sees it, it is counted for the read-out,
// and a test's watcher hears of it last.
#pragma once
#include <cstdint>

#include "core/hooks.h"

// Hands every hook call to `watcher` as well, after the panel and the count; nullptr for none.
void WatchHooks(void (*watcher)(Hook hook));

// The calls of a hook counted since program start.
uint64_t HookCount(Hook hook);
// Every count back to zero, as at program start.
void ResetHookCounts();
