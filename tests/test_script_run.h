// Runs the tq5-script program, or a tool that runs scripts, in a fresh working directory and
// collects what it printed.
#pragma once
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

struct ScriptRun {
    int status = -1;  // the exit status; -1 when the program did not exit normally
    std::string out;
    std::string err;
};

class ScriptDir {
public:
    ScriptDir() {
        std::string pattern = ::testing::TempDir() + "tq5-script-XXXXXX";
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make " << pattern;
        path = pattern;
    }
    ~ScriptDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ScriptDir(const ScriptDir&) = delete;
    ScriptDir& operator=(const ScriptDir&) = delete;

    std::filesystem::path path;

#ifdef TQ5_SCRIPT_PATH  // tests that only want a fresh directory run no program
    // Runs SCRIPT from a file in this directory.
    ScriptRun Run(const std::string& script) {
        std::ofstream(path / "test.tq5", std::ios::binary) << script;
        return RunProgram({"test.tq5"}, "");
    }
#endif

    // Where the program's standard output goes: a file read back as `out`, a full device, or
    // nowhere (the descriptor closed).
    enum class Output : uint8_t { file, full, closed };
    // Where its standard input comes from: INPUT in a file, or INPUT typed on a terminal (a
    // pseudo-terminal, ended with Ctrl-D).
    enum class Input : uint8_t { file, terminal };

#ifdef TQ5_SCRIPT_PATH
    // Runs the program with ARGS, INPUT on its standard input.
    ScriptRun RunProgram(const std::vector<std::string>& args, const std::string& input,
                         Output output = Output::file, Input from = Input::file) {
        return RunOther(TQ5_SCRIPT_PATH, args, input, output, from);
    }

    // Starts the program with ARGS and no input, and returns at once with its process for the
    // caller to stop and wait for; what it prints is kept as RunProgram keeps it.
    pid_t StartProgram(const std::vector<std::string>& args) {
        std::ofstream(path / "stdin.txt", std::ios::binary) << "";
        const pid_t child = fork();
        if (child == 0) Exec(TQ5_SCRIPT_PATH, args, Output::file, "");
        return child;
    }
#endif

    // Runs another program the same way: the tools that run scripts themselves.
    ScriptRun RunOther(const std::string& program, const std::vector<std::string>& args,
                       const std::string& input, Output output = Output::file,
                       Input from = Input::file) {
        std::ofstream(path / "stdin.txt", std::ios::binary) << input;
        int terminal = -1;
        std::string terminalName;
        if (from == Input::terminal) terminal = OpenTerminal(terminalName);
        const pid_t child = fork();
        if (child == 0) Exec(program, args, output, terminalName);
        if (terminal >= 0) Type(terminal, input);
        int wstatus = 0;
        waitpid(child, &wstatus, 0);
        if (terminal >= 0) close(terminal);
        ScriptRun run;
        run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
        run.out = output == Output::file ? Read("stdout.txt") : "";
        run.err = Read("stderr.txt");
        return run;
    }

    // The emulator a cross-built program runs under, as words; none in a native build.
    static std::vector<std::string> EmulatorWords() {
        std::vector<std::string> words;
#ifdef TQ5_TEST_EMULATOR
        std::istringstream line(TQ5_TEST_EMULATOR);
        for (std::string word; line >> word;) words.push_back(word);
#endif
        return words;
    }

    std::string Read(const std::string& name) const {
        std::ifstream in(path / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    // The controlling side of a new pseudo-terminal; `name` is the side the program reads.
    static int OpenTerminal(std::string& name) {
        const int master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
            ADD_FAILURE() << "no pseudo-terminal";
            return -1;
        }
        name = ptsname(master);
        return master;
    }

    // Types the input, then Ctrl-D to end it. The terminal's echo of a short input fits in its
    // buffer, so nothing needs to read it.
    static void Type(int terminal, const std::string& input) {
        const std::string keys = input + "\x04";
        if (write(terminal, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size()))
            ADD_FAILURE() << "cannot type on the terminal";
    }

    [[noreturn]] void Exec(const std::string& program, const std::vector<std::string>& args,
                           Output output, const std::string& terminal) {
        if (chdir(path.c_str()) != 0) _exit(127);
        if (terminal.empty())
            Redirect("stdin.txt", O_RDONLY, STDIN_FILENO);
        else
            Redirect(terminal.c_str(), O_RDWR, STDIN_FILENO);
        if (output == Output::file)
            Redirect("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, STDOUT_FILENO);
        else if (output == Output::full)
            Redirect("/dev/full", O_WRONLY, STDOUT_FILENO);
        else
            close(STDOUT_FILENO);
        Redirect("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, STDERR_FILENO);
        std::vector<std::string> words = EmulatorWords();
        words.push_back(program);
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }

    static void Redirect(const char* name, int flags, int target) {
        const int fd = open(name, flags, 0644);
        if (fd < 0 || dup2(fd, target) < 0) _exit(127);
        close(fd);
    }
};

#ifdef TQ5_SCRIPT_PATH
// A script and all that running it gives: its exit status, standard output and standard error.
struct ScriptCase {
    std::string script;
    int status;
    std::string out;
    std::string err;
};

// Runs the script as it is, in a fresh directory, and compares all three.
inline void ExpectScriptGives(const ScriptCase& c) {
    ScriptDir dir;
    const ScriptRun run = dir.Run(c.script);
    const std::string shown = ::testing::PrintToString(c.script);
    EXPECT_EQ(c.status, run.status) << shown;
    EXPECT_EQ(c.out, run.out) << shown;
    EXPECT_EQ(c.err, run.err) << shown;
}

// A script that runs to its end, prints exactly `printed` and has nothing to say on stderr.
inline void ExpectScriptPrints(const std::string& script, const std::string& printed) {
    ExpectScriptGives({script + "\n", 0, printed, ""});
}

// A script whose last line ends it with `status` and the one line `err` on standard error; a
// `print` after it shows that nothing more runs.
inline void ExpectScriptEndsWith(const std::string& script, int status, const std::string& err) {
    ExpectScriptGives({script + "\nprint Power\n", status, "", err + "\n"});
}
#endif
