// tq5-script: runs the instrument headless from a script, on a virtual clock.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "script/commands.h"
#include "script/driver.h"
#include "script/progress.h"

namespace {

int Usage() {
    std::fputs("usage: tq5-script [SCRIPT]   (tq5-script --help lists the commands)\n", stderr);
    return EXIT_BAD_INPUT;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2) return Usage();
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        PrintHelp(stdout);
        return 0;
    }
    const bool fromStdin = argc < 2 || std::strcmp(argv[1], "-") == 0;
    std::FILE* script = fromStdin ? stdin : std::fopen(argv[1], "r");
    if (!script) {
        std::fprintf(stderr, "tq5-script: cannot open %s: %s\n", argv[1], std::strerror(errno));
        return EXIT_BAD_INPUT;
    }
    int status = 0;
    {
        ScriptWindow window(script, stdout, stderr, ProgressWanted(stderr));
        status = window.Run();
    }
    if (!fromStdin) std::fclose(script);
    return status;
}
