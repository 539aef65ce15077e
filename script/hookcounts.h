// The hardware and storage hooks counted from program start, for `print` and `expect`.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

#include "core/hooks.h"

// Counts every hook call from now on, from zero, after the LCD panel has seen it.
void StartCountingHooks();
uint64_t HookCount(Hook hook);
// The hook of that name (StoreSettings ...); false when there is none.
bool HookNamed(std::string_view name, Hook& hook);
// Every hook's name, in the hooks' order.
std::vector<std::string_view> HookNames();
// Every hook's name, a few to a line, for the help text.
void PrintHookNames(std::FILE* out);
