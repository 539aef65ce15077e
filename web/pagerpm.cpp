// The page's side of the "Engine RPM" field: page.js hands over the typed text and reads back
// where the slider goes and what the status bar says, by the engine's rules (rpmfield.h), the
// same the window keeps.
#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/rpmfield.h"

namespace {

std::vector<char> typed;  // the field's text as page.js hands it over
char message[RPM_MESSAGE_SIZE];

}  // namespace

extern "C" {

// Room for `bytes` of typed text; page.js writes them there.
EMSCRIPTEN_KEEPALIVE char* PageRpmInput(int bytes) {
    typed.assign(static_cast<std::size_t>(std::max(bytes, 0)) + 1, '\0');
    return typed.data();
}
// The text read: the pulses the slider goes to, or -1 when it is refused. PageRpmMessage then
// says what became of it.
EMSCRIPTEN_KEEPALIVE int PageRpmTyped(int bytes) {
    // The room holds a byte more than was asked for; only what was asked for is read.
    const std::size_t room = typed.empty() ? 0 : typed.size() - 1;
    const std::size_t length = std::min(static_cast<std::size_t>(std::max(bytes, 0)), room);
    const RpmEntry entry = ReadTypedRpm(typed.data(), length);
    RpmMessageText(entry.how, message);
    std::vector<char>().swap(typed);
    return entry.Refused() ? -1 : static_cast<int>(entry.pulses);
}
// "" when the last text was taken as it was.
EMSCRIPTEN_KEEPALIVE const char* PageRpmMessage() {
    return message;
}
EMSCRIPTEN_KEEPALIVE int PageRpmOfPulses(int pulses) {
    const uint32_t kept = std::min(static_cast<uint32_t>(std::max(pulses, 0)), SLIDER_MAX);
    return static_cast<int>(RpmOfPulses(kept));
}
// `pulses` moved by `steps`, kept within the slider.
EMSCRIPTEN_KEEPALIVE int PageSteppedPulses(int pulses, int steps) {
    return static_cast<int>(SteppedPulses(static_cast<uint32_t>(std::max(pulses, 0)), steps));
}
// The keys' steps: one pulse, and a page.
EMSCRIPTEN_KEEPALIVE int PagePulseStep() {
    return PULSE_STEP;
}
EMSCRIPTEN_KEEPALIVE int PagePulsePageStep() {
    return PULSE_PAGE_STEP;
}

}  // extern "C"
