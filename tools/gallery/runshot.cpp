// The script reaches tq5-script through a pipe, with the check and the picture added at its end.
#include "tools/gallery/runshot.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <vector>

extern char** environ;

namespace {

// Writes all of `text` to the pipe; false when the reader went away first.
bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

int RunToShot(const std::string& tq5script, std::string scriptText, const std::string& screen,
              const std::string& dir, const std::string& picture) {
    if (!scriptText.empty() && scriptText.back() != '\n') scriptText += '\n';
    // The cycle that took the script's last key drew the screen before that key; one more draws
    // what the key did.
    scriptText += "cycle\nexpect CurrentScreen " + screen + "\nshot " + picture + ".png\n";

    int fds[2];
    if (pipe(fds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    std::vector<char*> argv{const_cast<char*>(tq5script.c_str()), nullptr};
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, tq5script.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[0]);
    if (spawned != 0) {
        close(fds[1]);
        return -1;
    }
    // A script that stops early closes its end; its exit status tells why.
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    WriteAll(fds[1], scriptText);
    close(fds[1]);
    std::signal(SIGPIPE, previous);
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}
