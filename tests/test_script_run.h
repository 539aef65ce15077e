// Runs the tq5-script program in a fresh working directory and collects what it printed.
#pragma once
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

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

    // Runs SCRIPT from a file in this directory.
    ScriptRun Run(const std::string& script) {
        std::ofstream(path / "test.tq5", std::ios::binary) << script;
        return RunProgram({"test.tq5"}, "");
    }

    // Runs the program with ARGS, INPUT on its standard input.
    ScriptRun RunProgram(const std::vector<std::string>& args, const std::string& input) {
        std::ofstream(path / "stdin.txt", std::ios::binary) << input;
        const pid_t child = fork();
        if (child == 0) Exec(args);
        int wstatus = 0;
        waitpid(child, &wstatus, 0);
        ScriptRun run;
        run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
        run.out = Read("stdout.txt");
        run.err = Read("stderr.txt");
        return run;
    }

    std::string Read(const std::string& name) const {
        std::ifstream in(path / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    [[noreturn]] void Exec(const std::vector<std::string>& args) {
        if (chdir(path.c_str()) != 0) _exit(127);
        Redirect("stdin.txt", O_RDONLY, STDIN_FILENO);
        Redirect("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, STDOUT_FILENO);
        Redirect("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, STDERR_FILENO);
        std::vector<char*> argv{const_cast<char*>(TQ5_SCRIPT_PATH)};
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(TQ5_SCRIPT_PATH, argv.data());
        _exit(127);
    }

    static void Redirect(const char* name, int flags, int target) {
        const int fd = open(name, flags, 0644);
        if (fd < 0 || dup2(fd, target) < 0) _exit(127);
        close(fd);
    }
};
