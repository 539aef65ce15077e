// Hardware and storage hooks: call points where the instrument would reach its hardware.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/hooklist.h"

#define TQ5_HOOK_ENUMERATOR(name) name,
enum class Hook : uint8_t { TQ5_HOOKS(TQ5_HOOK_ENUMERATOR) };
#undef TQ5_HOOK_ENUMERATOR

#define TQ5_HOOK_ONE(name) +1
constexpr std::size_t HOOK_COUNT = 0 TQ5_HOOKS(TQ5_HOOK_ONE);
#undef TQ5_HOOK_ONE

// The hook's own name, "StoreSettings" ...; nullptr for a value outside the registry.
const char* HookName(Hook hook);

#define TQ5_DECLARE_HOOK(name) void name();
TQ5_HOOKS(TQ5_DECLARE_HOOK)
#undef TQ5_DECLARE_HOOK
