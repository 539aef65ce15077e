// Records the hooks that ran, in order, through the hook observer.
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
