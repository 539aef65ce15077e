// Loading the per-pixel instrument module into a test or benchmark program.
#include <dlfcn.h>

#include <cstdio>

#include "tests/support/perpixelmodule/perpixelinstrument.h"

const PerPixelInstrument* LoadPerPixelInstrument() {
    void* module = dlopen(TQ5_PER_PIXEL_MODULE, RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        std::fprintf(stderr, "the per-pixel module: %s\n", dlerror());
        return nullptr;
    }
    auto entry =
        reinterpret_cast<decltype(&Tq5PerPixelInstrument)>(dlsym(module, "Tq5PerPixelInstrument"));
    return entry ? entry() : nullptr;
}
