#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Testing {

// The real executable as a child process, its standard output and error read
// through pipes. The waits are bounded only as a guard against a hung child.
class GameProcess {
public:
    // asNobody: run as an unprivileged user when the test runs as root, so
    // that file permissions apply to the game.
    // environment: NAME=value entries added for the child. program: the
    // executable to start (a test program may start itself).
    explicit GameProcess(const std::vector<std::string>& arguments, bool asNobody = false,
                         const std::vector<std::string>& environment = {}, std::string program = ONDARA_EXECUTABLE) {
        int out[2];
        int err[2];
        if (pipe(out) != 0 || pipe(err) != 0) throw std::runtime_error("pipe");
        pid = fork();
        if (pid < 0) throw std::runtime_error("fork");
        if (pid == 0) {
            dup2(out[1], STDOUT_FILENO);
            dup2(err[1], STDERR_FILENO);
            close(out[0]);
            close(err[0]);
            for (const std::string& entry : environment) {
                const auto equals = entry.find('=');
                setenv(entry.substr(0, equals).c_str(), entry.substr(equals + 1).c_str(), 1);
            }
            if (asNobody && geteuid() == 0 && (setgid(NOBODY) != 0 || setuid(NOBODY) != 0)) _exit(126);
            std::vector<char*> argv;
            argv.push_back(program.data());
            std::vector<std::string> copies = arguments;
            for (auto& argument : copies) argv.push_back(argument.data());
            argv.push_back(nullptr);
            execv(program.c_str(), argv.data());
            _exit(127);
        }
        close(out[1]);
        close(err[1]);
        outFd = out[0];
        errFd = err[0];
    }
    ~GameProcess() {
        if (pid > 0 && !exited) {
            kill(pid, SIGKILL);
            Wait();
        }
        close(outFd);
        close(errFd);
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // Reads standard error until it holds `text` at `from` or later; false
    // when the child ends first.
    bool WaitForError(const std::string& text, std::size_t from = 0) {
        while (errText.find(text, from) == std::string::npos) {
            if (!ReadSome(errFd, errText)) return false;
        }
        return true;
    }

    void Signal(int signal) const { kill(pid, signal); }

    // Waits for the end; the exit code, or 128 + the signal that ended it.
    int Wait() {
        if (!exited) {
            while (ReadSome(outFd, outText)) {
            }
            while (ReadSome(errFd, errText)) {
            }
            int status = 0;
            waitpid(pid, &status, 0);
            exited = true;
            code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        return code;
    }

    const std::string& output() const { return outText; }
    const std::string& errors() const { return errText; }

private:
    static bool ReadSome(int fd, std::string& into) {
        pollfd watch{fd, POLLIN, 0};
        if (poll(&watch, 1, GUARD_MS) <= 0) return false;
        char buffer[4096];
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0) return false;
        into.append(buffer, static_cast<std::size_t>(got));
        return true;
    }

    static constexpr int GUARD_MS = 20000;
    static constexpr unsigned NOBODY = 65534;
    pid_t pid = -1;
    int outFd = -1;
    int errFd = -1;
    bool exited = false;
    int code = 0;
    std::string outText;
    std::string errText;
};

}  // namespace Testing
