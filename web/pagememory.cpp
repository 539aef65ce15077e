// The page's memory: the engine's store over the browser's local storage. memory.js keeps the
// record there (base64) and hands it over at program start; every record the store writes goes
// back to memory.js at once. Whatever goes wrong is one line for the status bar, said once, and
// the instrument runs on without memory.
#include <emscripten.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/hookcalls.h"
#include "engine/instrument.h"
#include "engine/memory.h"
#include "engine/memoryfaulttext.h"
#include "web/page.h"

namespace {

// memory.js keeps the record and says what went wrong; true when the record was kept.
EM_JS(int, KeepMemoryRecord, (const uint8_t* bytes, int length),
      { return tq5Memory.keep(HEAPU8.slice(bytes, bytes + length)) ? 1 : 0; });
EM_JS(void, SayMemory, (const char* text), { tq5Memory.say(UTF8ToString(text)); });

class PageMemory final : public MemoryStore {
public:
    void StartFrom(const MemoryImage& record) { Start(record); }
    void Forget() { Clear(); }

private:
    // A write that fails is said by memory.js, which knows why; the store is off from then on.
    bool Write(const MemoryImage& record) override {
        return KeepMemoryRecord(record.bytes, static_cast<int>(MEMORY_BYTES)) == 1;
    }
    // Said once for each section: the section keeps what it held, and the store goes on.
    void Refused() override {
        const auto bit = static_cast<uint8_t>(1u << static_cast<unsigned>(Refusal().section));
        if (refusalsSaid & bit) return;
        refusalsSaid |= bit;
        const std::string text = "memory: not saved: " + MemoryFaultText(Refusal());
        SayMemory(text.c_str());
    }

    uint8_t refusalsSaid = 0;
};

PageMemory memory;
bool inUse = false;
std::vector<uint8_t> input;
std::string message;

}  // namespace

bool PageMemoryInUse() {
    return inUse;
}

extern "C" {

// Room for the record as memory.js read it; it writes the bytes there.
EMSCRIPTEN_KEEPALIVE uint8_t* PageMemoryInput(int bytes) {
    input.assign(static_cast<std::size_t>(bytes > 0 ? bytes : 0), 0);
    return input.data();
}

// Program start of the memory, before anything runs: the record read (`stored` 0 when the storage
// held none) is checked and loaded. 1 when it loaded or there was none; 0 when it is damaged:
// PageMemoryFault says why, memory.js keeps it aside, and the memory starts empty, as from the
// factory.
EMSCRIPTEN_KEEPALIVE int PageMemoryStart(int stored) {
    MemoryImage record = EmptyMemory();
    int loaded = 1;
    message.clear();
    if (stored) {
        const MemoryFault fault = DecodeMemory(input.data(), input.size(), record);
        if (fault.kind != MemoryFaultKind::none) {
            message = MemoryFaultText(fault);
            record = EmptyMemory();
            loaded = 0;
        }
    }
    std::vector<uint8_t>().swap(input);
    memory.StartFrom(record);
    AttachMemory(&memory);
    inUse = true;
    return loaded;
}
EMSCRIPTEN_KEEPALIVE const char* PageMemoryFault() {
    return message.c_str();
}

// "Forget the memory": the memory holds nothing, and the instrument is as at program start, off,
// with its factory settings; memory.js has removed the record.
EMSCRIPTEN_KEEPALIVE void PageMemoryForget() {
    if (!inUse) return;
    PageDeck().Unload();
    memory.Forget();
    ResetProgram();
    AttachMemory(&memory);
}

// A damaged record that could not be kept aside: the page runs without memory rather than write
// over it.
EMSCRIPTEN_KEEPALIVE void PageMemoryDrop() {
    AttachMemory(nullptr);
    inUse = false;
}

}  // extern "C"
