// SysTick as a free-running 24-bit down-counter, read at both ends of every counted stretch.
#include "firmware/cyclecounter.h"

namespace {

volatile uint32_t& SYST_CSR = *reinterpret_cast<volatile uint32_t*>(0xE000E010);
volatile uint32_t& SYST_RVR = *reinterpret_cast<volatile uint32_t*>(0xE000E014);
volatile uint32_t& SYST_CVR = *reinterpret_cast<volatile uint32_t*>(0xE000E018);
constexpr uint32_t ENABLE = 1u << 0;
constexpr uint32_t PROCESSOR_CLOCK = 1u << 2;
constexpr uint32_t MASK = 0xFFFFFF;

}  // namespace

CycleCounter::CycleCounter() {
    SYST_RVR = MASK;
    SYST_CVR = 0;
    SYST_CSR = ENABLE | PROCESSOR_CLOCK;  // no interrupt
}

void CycleCounter::Resume() {
    resumedAt = SYST_CVR;
}

// A stretch shorter than the counter's period (16.7 million ticks) is measured whole.
void CycleCounter::Pause() {
    ticks += (resumedAt - SYST_CVR) & MASK;
}

uint64_t CycleCounter::Take() {
    const uint64_t instructions = ticks * INSTRUCTIONS_PER_TICK;
    ticks = 0;
    return instructions;
}
