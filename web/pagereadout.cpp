// The read-out for the page's tests and measurements: a state field or a front end's name, as
// tq5-script's `print` writes its value, so a browser test checks the fields one by one.
#include <emscripten.h>

#include <string>
#include <vector>

#include "engine/readout.h"

namespace {

std::vector<char> name;
char value[READOUT_TEXT_MAX];

}  // namespace

extern "C" {

// Room for the name; the test writes its bytes there.
EMSCRIPTEN_KEEPALIVE char* PageReadoutName(int bytes) {
    name.assign(static_cast<std::size_t>(bytes > 0 ? bytes : 0), '\0');
    return name.data();
}
// The value of the name written there; "" for a name that is none.
EMSCRIPTEN_KEEPALIVE const char* PageReadout() {
    if (!ReadoutText(std::string_view(name.data(), name.size()), value)) value[0] = '\0';
    return value;
}

}  // extern "C"
