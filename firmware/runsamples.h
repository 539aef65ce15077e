// The samples of the run that plays, read from their part of the stimulus table through a handle
// of their own as the run goes: only the one being read is in RAM, however long the run.
#pragma once
#include <cstdint>

#include "engine/runplay.h"

class RunSampleReader {
public:
    // Opens the table at PATH on the host a second time; false when it cannot.
    bool Open(const char* path);
    // The source of the COUNT samples at AT in the table, from the first; false when the table
    // cannot be read there.
    bool Start(uint32_t at, uint32_t count, RunSampleSource& source);
    // The table ended before a sample it promised: the run ended early, and the table is broken.
    bool Broken() const { return broken; }

private:
    static bool Next(void* context, RunSample& sample);

    int handle = -1;
    uint32_t left = 0;
    bool broken = false;
};
