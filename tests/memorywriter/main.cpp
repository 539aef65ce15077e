// Writes the memory file named on its command line in a loop, for the memory file's kill test,
// which kills it at random moments: "open" once the memory is open, then the count of stores made
// after each one is complete, every line written straight to standard output with no buffer in
// between. Store 2r - 1 saves the settings with AlarmRpm 1000 + r, store 2r the Hobbs counters
// with HobbsHours r; after the last round it waits to be killed.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "core/state.h"
#include "engine/memoryfile.h"

namespace {

constexpr uint32_t ROUNDS = 5000;

void Say(const std::string& line) {
    const std::string text = line + "\n";
    if (::write(STDOUT_FILENO, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        _exit(3);
}

bool Said(const std::string& message) {
    if (message.empty()) return false;
    std::fprintf(stderr, "%s\n", message.c_str());
    return true;
}

// A store that went wrong ends the writer with its message: the test then finds it did not die
// of the kill.
bool Failed(MemoryFile& memory, MemorySection section) {
    const MemorySaved saved = memory.Saved(section);
    if (saved != MemorySaved::refused && saved != MemorySaved::failed) return false;
    Said(memory.TakeMessage());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: memorywriter FILE\n");
        return 2;
    }
    State = ProgramStartState();
    ResetToDefaults();
    MemoryFile memory(argv[1]);
    if (Said(memory.Open())) return 1;
    Say("open");
    uint32_t stores = 0;
    for (uint32_t round = 1; round <= ROUNDS; ++round) {
        State.AlarmRpm = 1000 + round;
        if (Failed(memory, MemorySection::settings)) return 1;
        Say(std::to_string(++stores));
        State.HobbsHours = round;
        if (Failed(memory, MemorySection::hobbs)) return 1;
        Say(std::to_string(++stores));
    }
    for (;;) ::pause();
}
