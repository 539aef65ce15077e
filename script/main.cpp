// tq5-script: runs the instrument headless from a script, on a virtual clock.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "engine/memoryfile.h"
#include "script/commands.h"
#include "script/driver.h"
#include "script/printable.h"
#include "script/progress.h"

namespace {

// A standard descriptor the caller closed stays unusable, but taken: /dev/null opened the wrong
// way round fails every read or write as a closed descriptor would, and no file the program opens
// (the script, a shot) can get its number and receive the output meant for it.
void HoldClosedStandardDescriptors() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        const int held = open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        if (held >= 0 && held != fd) {
            dup2(held, fd);
            close(held);
        }
    }
}

// Every write to standard output is checked where it is made; this is the last flush and the
// close. A failure the script already reported is not reported twice.
int Finish(int status) {
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0 && !std::ferror(stdout);
    const int flushCause = errno;
    errno = 0;
    const bool closed = std::fclose(stdout) == 0;
    if (flushed && closed) return status;
    if (status == EXIT_OUTPUT_LOST) return status;
    const int cause = !flushed && flushCause != 0 ? flushCause : errno != 0 ? errno : EIO;
    std::fprintf(stderr, "tq5-script: cannot write standard output: %s\n", std::strerror(cause));
    return status != 0 ? status : EXIT_OUTPUT_LOST;
}

int UsageError(const std::string& what) {
    std::fprintf(stderr, "tq5-script: %s\n%s   (tq5-script --help lists the commands)\n",
                 what.c_str(), USAGE);
    return EXIT_BAD_INPUT;
}

int Fail(const std::string& what) {
    std::fprintf(stderr, "tq5-script: %s\n", what.c_str());
    return EXIT_BAD_INPUT;
}

bool IsDirectory(std::FILE* file) {
    struct stat info {};
    return fstat(fileno(file), &info) == 0 && S_ISDIR(info.st_mode);
}

int RunScript(const char* path, const char* memoryPath) {
    const bool fromStdin = path == nullptr || std::strcmp(path, "-") == 0;
    const std::string name = fromStdin ? "standard input" : Printable(path);
    std::FILE* script = fromStdin ? stdin : std::fopen(path, "r");
    if (!script) return Fail("cannot open " + name + ": " + std::strerror(errno));
    if (IsDirectory(script)) {
        if (!fromStdin) std::fclose(script);
        return Fail(name + " is a directory, not a script");
    }
    if (path == nullptr && isatty(STDIN_FILENO))
        std::fputs("tq5-script: reading commands from the terminal; end with Ctrl-D "
                   "(tq5-script --help lists them)\n",
                   stderr);
    int status = 0;
    {
        ScriptDriver driver(script, stdout, stderr, ProgressWanted(stderr));
        // The memory is read at program start and written by the hooks as the script runs; one
        // that cannot be used is said once, and the script runs without it.
        std::optional<MemoryFile> memory;
        if (memoryPath) {
            memory.emplace(memoryPath);
            const std::string message = memory->Open();
            if (!message.empty()) std::fprintf(stderr, "tq5-script: %s\n", message.c_str());
            driver.UseMemory(&*memory);
        }
        status = driver.Run();
    }
    if (!fromStdin) std::fclose(script);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    HoldClosedStandardDescriptors();
    const char* script = nullptr;
    const char* memory = nullptr;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (options && arg.size() > 1 && arg[0] == '-') {
            if (arg == "--") {
                options = false;
            } else if (arg == "-h" || arg == "--help") {
                PrintHelp(stdout);
                return Finish(0);
            } else if (arg == "--memory") {
                if (++i == argc) return UsageError("--memory needs a FILE");
                memory = argv[i];
            } else if (arg == "--version") {
                std::fputs("tq5-script " TQ5_VERSION "\n", stdout);
                return Finish(0);
            } else {
                return UsageError("unknown option " + Quoted(arg));
            }
            continue;
        }
        if (script) return UsageError("one SCRIPT at most, not also " + Quoted(arg));
        script = argv[i];
    }
    return Finish(RunScript(script, memory));
}
