// tq5-firmware-run: runs a tq5-script script on the instrument's firmware in QEMU, and prints what
// tq5-script prints for it, with the same exit status; with --memory, the instrument's memory
// kept in a file as tq5-script keeps it.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/memoryfile.h"
#include "firmware/runner/stimulustable.h"
#include "firmware/stimulus.h"
#include "script/helptext.h"
#include "script/printable.h"
#include "script/session.h"

extern char** environ;

namespace {

constexpr const char* USAGE =
    "usage: tq5-firmware-run [-h|--help] [--image ELF] [--memory FILE] [--figures] [--] [SCRIPT]";
constexpr const char* QEMU = "qemu-system-arm";
// The firmware could not be run at all: no emulator, no image, a crash. Not one of the script's,
// and the board's own for a table it cannot read or a processor fault.
constexpr int EXIT_NOT_RUN = BOARD_FAILED;

int Fail(int status, const std::string& what) {
    std::fprintf(stderr, "tq5-firmware-run: %s\n", what.c_str());
    return status;
}

int UsageError(const std::string& what) {
    std::fprintf(stderr, "tq5-firmware-run: %s\n%s\n", what.c_str(), USAGE);
    return EXIT_BAD_INPUT;
}

void PrintHelp() {
    std::string text =
        "Runs SCRIPT (standard input without SCRIPT or with -), a tq5-script script, "
        "on the instrument's firmware for the mps2-an385 board (a Cortex-M3) in " +
        std::string(QEMU) +
        ", and prints what tq5-script prints for it, with the same exit status. "
        "The firmware takes the commands ";
    for (std::size_t i = 0; i < std::size(BOARD_COMMANDS); ++i)
        text += std::string(BOARD_COMMANDS[i]) + (i + 2 < std::size(BOARD_COMMANDS)   ? ", "
                                                  : i + 1 < std::size(BOARD_COMMANDS) ? " and "
                                                                                      : "; ");
    text += "a line with another command (shot, set) is refused with status 2. The files play "
            "and match name are read here, as tq5-script reads them, and go to the board in its "
            "stimulus table. One thing differs: a match that fails says so in tq5-script's "
            "words, but writes no difference picture; only tq5-script writes one.";
    std::printf("%s\n", USAGE);
    PrintWrapped(stdout, text, 0, 0);
    std::printf("\n"
                "Options:\n"
                "  -h, --help      print this help and exit\n"
                "  --image ELF     the firmware image (default: %s)\n"
                "  --memory FILE   the instrument's memory, in tq5-script's file: read from\n"
                "                  FILE at the start, kept in the board's RAM through the run,\n"
                "                  and written back to FILE at its end if it changed (without\n"
                "                  it nothing is read or written)\n"
                "  --figures       count instructions (QEMU's -icount) and add to standard error\n"
                "                  the instructions of each cycle run and the stack's high-water\n"
                "                  mark\n"
                "\nExit status: as tq5-script's (0, 1 an expect or match failed, 2 bad input), or\n"
                "%d when the firmware could not be run.\n",
                TQ5_FIRMWARE_IMAGE, EXIT_NOT_RUN);
}

// The table in a file that is already unlinked; QEMU opens it again through /proc.
std::FILE* WriteTable(const std::vector<uint8_t>& bytes) {
    std::FILE* file = std::tmpfile();
    if (!file) return nullptr;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() ||
        std::fflush(file) != 0) {
        std::fclose(file);
        return nullptr;
    }
    return file;
}

// The path under which the emulator, a child of this process, opens one of its files.
std::string HostPath(std::FILE* file) {
    return "/proc/self/fd/" + std::to_string(fileno(file));
}

int RunQemu(const std::string& image, std::FILE* table, bool figures) {
    std::string semihosting = "enable=on,target=native,arg=tq5-firmware,arg=" + HostPath(table);
    if (figures) semihosting += ",arg=figures";
    std::vector<std::string> args = {QEMU,        "-M",         "mps2-an385",          "-cpu",
                                     "cortex-m3", "-nographic", "-semihosting-config", semihosting,
                                     "-kernel",   image};
    // Under -icount every instruction is one nanosecond of the board's clock, which the
    // firmware's counter reads.
    if (figures) args.insert(args.end(), {"-icount", "shift=0"});
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    // The emulator reads no input: the script was read whole before it starts.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, QEMU, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        return Fail(EXIT_NOT_RUN, std::string("cannot start ") + QEMU + ": " +
                                      std::strerror(error) +
                                      " (install the Debian package qemu-system-arm)");
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return Fail(EXIT_NOT_RUN, std::string("lost ") + QEMU);
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return Fail(EXIT_NOT_RUN,
                std::string(QEMU) + " ended by signal " + std::to_string(WTERMSIG(status)));
}

bool IsDirectory(std::FILE* file) {
    struct stat info {};
    return fstat(fileno(file), &info) == 0 && S_ISDIR(info.st_mode);
}

// The memory as tq5-script keeps it: MemoryFile's lock, its rules for a damaged file and its safe
// write. The board keeps the record in RAM through the run and hands it back into a file of the
// runner's; the record is checked as any memory read is before it goes to FILE.
class BoardMemory {
public:
    explicit BoardMemory(const char* path) : file(path) {}

    // Opens FILE and, when the memory is on, the file the board hands the record back to; a
    // memory that cannot be used is said once, and the script runs without it. False when the
    // hand-back file cannot be made.
    bool Open(std::optional<StimulusMemory>& start) {
        const std::string message = file.Open();
        if (!message.empty()) std::fprintf(stderr, "tq5-firmware-run: %s\n", message.c_str());
        if (!file.On()) return true;
        back = std::tmpfile();
        if (!back) return false;
        start = StimulusMemory{file.Image(), HostPath(back)};
        return true;
    }

    // After the board ran to its end: what it handed back goes to FILE if it changed. False when
    // the board handed back no memory.
    bool Keep() {
        if (!back) return true;
        uint8_t bytes[MEMORY_BYTES + 1];  // one more, to tell a record that is too long
        std::rewind(back);
        const std::size_t length = std::fread(bytes, 1, sizeof bytes, back);
        MemoryImage record;
        const MemoryFault fault = DecodeMemory(bytes, length, record);
        if (fault.kind != MemoryFaultKind::none) {
            std::fprintf(stderr,
                         "tq5-firmware-run: the board handed back no memory (%s); %s is left as "
                         "it was\n",
                         MemoryFaultText(fault).c_str(), Printable(file.Path()).c_str());
            return false;
        }
        file.Replace(record);
        const std::string message = file.TakeMessage();
        if (!message.empty()) std::fprintf(stderr, "tq5-firmware-run: %s\n", message.c_str());
        return true;
    }

    ~BoardMemory() {
        if (back) std::fclose(back);
    }

private:
    MemoryFile file;
    std::FILE* back = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
    const char* path = nullptr;
    const char* memoryPath = nullptr;
    std::string image = TQ5_FIRMWARE_IMAGE;
    bool figures = false;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (options && arg.size() > 1 && arg[0] == '-') {
            if (arg == "--") {
                options = false;
            } else if (arg == "-h" || arg == "--help") {
                PrintHelp();
                return std::fflush(stdout) == 0 ? 0 : EXIT_OUTPUT_LOST;
            } else if (arg == "--figures") {
                figures = true;
            } else if (arg == "--image") {
                if (++i == argc) return UsageError("--image needs the image's path");
                image = argv[i];
            } else if (arg == "--memory") {
                if (++i == argc) return UsageError("--memory needs a FILE");
                memoryPath = argv[i];
            } else {
                return UsageError("unknown option " + Quoted(arg));
            }
            continue;
        }
        if (path) return UsageError("one SCRIPT at most, not also " + Quoted(arg));
        path = argv[i];
    }

    const bool fromStdin = path == nullptr || std::strcmp(path, "-") == 0;
    const std::string name = fromStdin ? "standard input" : Printable(path);
    std::FILE* script = fromStdin ? stdin : std::fopen(path, "r");
    if (!script) return Fail(EXIT_BAD_INPUT, "cannot open " + name + ": " + std::strerror(errno));
    if (IsDirectory(script)) return Fail(EXIT_BAD_INPUT, name + " is a directory, not a script");
    if (path == nullptr && isatty(STDIN_FILENO))
        std::fputs("tq5-firmware-run: reading commands from the terminal; end with Ctrl-D, and "
                   "they run on the firmware then\n",
                   stderr);
    const StimulusTable table = MakeStimulusTable(script);
    if (!fromStdin) std::fclose(script);
    if (!table.refusal.empty()) {
        std::fprintf(stderr, "%s\n", table.refusal.c_str());
        return EXIT_BAD_INPUT;
    }
    if (access(image.c_str(), R_OK) != 0)
        return Fail(EXIT_NOT_RUN, "cannot read the firmware image " + Printable(image) + ": " +
                                      std::strerror(errno) + " (make firmware builds it)");

    // The memory is opened once the script is known to run, as tq5-script opens it at the start.
    std::optional<BoardMemory> memory;
    std::optional<StimulusMemory> start;
    if (memoryPath && !memory.emplace(memoryPath).Open(start))
        return Fail(EXIT_NOT_RUN, std::string("cannot make the file the board hands the memory "
                                              "back to: ") +
                                      std::strerror(errno));
    std::vector<uint8_t> bytes;
    if (!StimulusBytes(table, start ? &*start : nullptr, bytes))
        return Fail(EXIT_NOT_RUN, "the runs the script plays do not fit the stimulus table's "
                                  "4 GB");
    std::FILE* file = WriteTable(bytes);
    if (!file)
        return Fail(EXIT_NOT_RUN,
                    std::string("cannot write the stimulus table: ") + std::strerror(errno));
    std::fflush(stdout);
    int status = RunQemu(image, file, figures);
    std::fclose(file);
    // A board that failed (status 4) may not have run to its end: FILE is left as it was.
    if (memory && status != EXIT_NOT_RUN && !memory->Keep()) status = EXIT_NOT_RUN;
    return status;
}
