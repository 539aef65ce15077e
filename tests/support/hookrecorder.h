// Records the hooks that ran, in order, as they reach the hook observer after the LCD panel.
#pragma once
#include <string>
#include <vector>

#include "core/hooks.h"

class HookRecorder {
public:
    HookRecorder();
    ~HookRecorder();
    HookRecorder(const HookRecorder&) = delete;
    HookRecorder& operator=(const HookRecorder&) = delete;
    std::vector<Hook> calls;
    int Count(Hook hook) const;
    std::vector<std::string> Names() const;
    void Clear() { calls.clear(); }
};
