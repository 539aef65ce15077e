// The window's options; an unknown one is refused rather than ignored, so a typo is seen.
#include "window/options.h"

#include <string_view>

OptionsRead ReadWindowOptions(int argc, char** argv, WindowOptions& options, std::string& why) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-h" || arg == "--help") return OptionsRead::help;
        if (arg == "--unpaced") {
            options.unpaced = true;
            continue;
        }
        why = "unknown option '" + std::string(arg) + "'";
        return OptionsRead::refused;
    }
    return OptionsRead::run;
}

const char* WindowHelp() {
    return "Opens the Cirrovane Zenthar TQ-5 simulator's window.\n\n"
           "Options:\n"
           "  -h, --help   print this help and exit\n"
           "  --unpaced    run the instrument's main loop back to back while it is on, as the\n"
           "               instrument itself does, in place of a cycle only when something\n"
           "               happened (a tick, a key, the slider, KeyFast); the same frames, one\n"
           "               processor core kept busy\n";
}
