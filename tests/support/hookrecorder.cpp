// Hook recording for tests: one recorder at a time.
#include "tests/support/hookrecorder.h"

#include <algorithm>

#include "engine/hookcalls.h"

namespace {
HookRecorder* current = nullptr;
void Record(Hook hook) {
    current->calls.push_back(hook);
}
}  // namespace

HookRecorder::HookRecorder() {
    current = this;
    WatchHooks(Record);  // after the LCD panel, as in the program
}

HookRecorder::~HookRecorder() {
    WatchHooks(nullptr);
    current = nullptr;
}

int HookRecorder::Count(Hook hook) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), hook));
}

std::vector<std::string> HookRecorder::Names() const {
    std::vector<std::string> names;
    for (Hook h : calls) names.push_back(HookName(h));
    return names;
}
