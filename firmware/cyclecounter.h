// Instructions counted on the board: SysTick runs from the processor clock, and under QEMU's
// `-icount shift=0` every instruction moves the virtual clock on by one nanosecond, so each tick
// of the 25 MHz clock is 40 instructions.
#pragma once
#include <cstdint>

class CycleCounter {
public:
    static constexpr uint32_t INSTRUCTIONS_PER_TICK = 40;

    CycleCounter();
    // Between Resume and Pause the count goes on; the main loop's cycles are counted so, from
    // the return of one event pump to the next.
    void Resume();
    void Pause();
    // The instructions counted since the last Take, and the count restarted.
    uint64_t Take();

private:
    uint32_t resumedAt = 0;
    uint64_t ticks = 0;
};
