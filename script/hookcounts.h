// The hardware and storage hooks counted from program start, for `print` and `expect`.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "core/hooks.h"

// Counts every hook call from now on, through the hooks' observer, from zero.
void StartCountingHooks();
uint64_t HookCount(Hook hook);
// The hook of that name (StoreSettings ...); false when there is none.
bool HookNamed(std::string_view name, Hook& hook);
// Every hook's name, a few to a line, for the help text.
void PrintHookNames(std::FILE* out);
