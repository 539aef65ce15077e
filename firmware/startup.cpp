// Reset and faults on the Cortex-M3: the vector table, the copy of initialised data from flash,
// the cleared .bss, the painted stack, the static constructors, then main.
#include "firmware/startup.h"

#include "firmware/console.h"
#include "firmware/semihosting.h"
#include "firmware/stimulus.h"

int main();

extern "C" {
// From the linker script (firmware/tq5.ld).
extern uint32_t _sidata, _sdata, _edata, _sbss, _ebss, _sstack, _estack;
extern void (*__init_array_start[])();
extern void (*__init_array_end[])();
}

namespace {

constexpr uint32_t STACK_PAINT = 0xC5A5C5A5;
// The words just below the reset handler's own frame stay unpainted.
constexpr uint32_t PAINT_MARGIN_WORDS = 16;
}  // namespace

// The reset vector, and the linker script's entry point.
extern "C" [[noreturn]] void ResetHandler() {
    for (uint32_t *from = &_sidata, *to = &_sdata; to < &_edata;) *to++ = *from++;
    for (uint32_t* word = &_sbss; word < &_ebss;) *word++ = 0;
    uint32_t* sp = nullptr;
    asm volatile("mov %0, sp" : "=r"(sp));
    for (uint32_t* word = &_sstack; word < sp - PAINT_MARGIN_WORDS;) *word++ = STACK_PAINT;
    for (void (**constructor)() = __init_array_start; constructor < __init_array_end; ++constructor)
        (*constructor)();
    semihosting::Exit(main());
}

namespace {

[[noreturn]] void FaultHandler() {
    Console err(true);
    err.Write("tq5-firmware: processor fault\n");
    semihosting::Exit(BOARD_FAILED);
}

using Handler = void (*)();

}  // namespace

// The Cortex-M3's system exceptions; the board uses no interrupt.
extern "C" __attribute__((section(".vectors"), used)) const Handler VectorTable[16] = {
    reinterpret_cast<Handler>(&_estack),
    ResetHandler,
    FaultHandler,  // NMI
    FaultHandler,  // HardFault
    FaultHandler,  // MemManage
    FaultHandler,  // BusFault
    FaultHandler,  // UsageFault
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    FaultHandler,  // SVCall
    FaultHandler,  // DebugMonitor
    nullptr,
    FaultHandler,  // PendSV
    FaultHandler,  // SysTick (its interrupt stays off)
};

uint32_t StackSize() {
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(&_estack) -
                                 reinterpret_cast<uintptr_t>(&_sstack));
}

uint32_t StackHighWater() {
    const uint32_t* word = &_sstack;
    while (word < &_estack && *word == STACK_PAINT) ++word;
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(&_estack) -
                                 reinterpret_cast<uintptr_t>(word));
}
