// A private X server for tests: Xvfb on a display it picks itself, child processes that are
// always stopped, and the xdotool and ImageMagick commands the tests drive it with.
#pragma once
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// True when `program` is on the PATH.
inline bool HaveProgram(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// A child process with its output in a log file; stopped (TERM, then KILL) when destroyed.
class ChildProcess {
public:
    ChildProcess(const std::vector<std::string>& args, const std::string& log) {
        std::vector<char*> argv;  // built before fork: the child only opens, dups and execs
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        pid_ = fork();
        if (pid_ != 0) return;
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out >= 0) {
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
        }
        execvp(argv[0], argv.data());
        _exit(127);
    }
    ~ChildProcess() { Stop(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Still running: neither exited nor killed.
    bool Running() {
        if (pid_ <= 0) return false;
        if (waitpid(pid_, &status_, WNOHANG) == 0) return true;
        pid_ = -1;
        return false;
    }
    void Stop() {
        if (!Running()) return;
        kill(pid_, SIGTERM);
        for (int i = 0; i < 50 && Running(); ++i) Sleep(100);
        if (Running()) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status_, 0);
        }
        pid_ = -1;
    }
    static void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

private:
    pid_t pid_ = -1;
    int status_ = 0;
};

// Xvfb on the first free display, found by the server itself (-displayfd). Display() is empty
// when the server did not come up within the time limit.
class XvfbServer {
public:
    // The screen is large enough for the window at twice its size.
    explicit XvfbServer(const std::string& log, const std::string& screen = "1920x1200x24") {
        int fds[2];
        if (pipe(fds) != 0) return;
        server_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                     screen, "-nolisten", "tcp"},
            log);
        close(fds[1]);
        display_ = ReadDisplay(fds[0]);
        close(fds[0]);
    }
    const std::string& Display() const { return display_; }

private:
    static std::string ReadDisplay(int fd) {
        std::string number;
        pollfd p{fd, POLLIN, 0};
        while (poll(&p, 1, 15000) > 0) {
            char c;
            if (read(fd, &c, 1) != 1 || c == '\n') break;
            number += c;
        }
        return number.empty() ? std::string() : ":" + number;
    }
    std::unique_ptr<ChildProcess> server_;
    std::string display_;
};

// Runs a shell command with a time limit; true when it succeeded, with its standard output.
inline bool Command(const std::string& command, std::string* output = nullptr,
                    int timeoutSeconds = 10) {
    const std::string bounded =
        "timeout " + std::to_string(timeoutSeconds) + " " + command + " 2>/dev/null";
    FILE* pipe = popen(bounded.c_str(), "r");
    if (!pipe) return false;
    std::string out;
    char chunk[256];
    while (std::fgets(chunk, sizeof chunk, pipe)) out += chunk;
    if (output) *output = out;
    return pclose(pipe) == 0;
}

// The whole screen, through ImageMagick's import; a null image when that failed.
inline QImage Screenshot(const std::string& path) {
    std::remove(path.c_str());
    if (!Command("import -window root png:" + path)) return {};
    return QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
}
