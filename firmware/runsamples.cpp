// A run's samples, a semihosting read each: a step reads one only when the run passes a sample,
// so the reads cost little beside the step's cycle.
#include "firmware/runsamples.h"

#include "firmware/semihosting.h"
#include "firmware/stimulus.h"

namespace {

uint32_t LittleEndian(const uint8_t* bytes, int count) {
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
    return value;
}

}  // namespace

bool RunSampleReader::Open(const char* path) {
    handle = semihosting::Open(path, semihosting::Mode::readBinary);
    return handle >= 0;
}

bool RunSampleReader::Start(uint32_t at, uint32_t count, RunSampleSource& source) {
    left = count;
    source = RunSampleSource{Next, this};
    return handle >= 0 && semihosting::Seek(handle, at);
}

bool RunSampleReader::Next(void* context, RunSample& sample) {
    auto& reader = *static_cast<RunSampleReader*>(context);
    if (reader.left == 0) return false;
    uint8_t bytes[RUN_SAMPLE_BYTES];
    if (semihosting::Read(reader.handle, bytes, sizeof bytes) != sizeof bytes) {
        reader.broken = true;
        reader.left = 0;
        return false;
    }
    --reader.left;
    sample.timeMs = LittleEndian(bytes, 4);
    sample.value = LittleEndian(bytes + 4, 4) | uint64_t{LittleEndian(bytes + 8, 4)} << 32;
    return true;
}
