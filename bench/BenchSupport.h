#pragma once

// What the bench programs share: the median and quartiles of their figures, the clock, and
// running one of their own modes as a child process.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

// The value at fraction `at` (0 the least, 0.5 the median, 1 the most) of the figures.
inline double Quantile(std::vector<double> values, double at) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(at * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

inline double Median(const std::vector<double>& values) {
    return Quantile(values, 0.5);
}

// "median [first quartile .. third quartile]"
inline std::string Spread(const std::vector<double>& values, const char* format = "%.2f") {
    char median[32];
    char low[32];
    char high[32];
    std::snprintf(median, sizeof median, format, Median(values));
    std::snprintf(low, sizeof low, format, Quantile(values, 0.25));
    std::snprintf(high, sizeof high, format, Quantile(values, 0.75));
    return std::string(median) + " [" + low + " .. " + high + "]";
}

inline long long NowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// Starts `file` (looked up in PATH) with `argv`, its descriptor `childFd` the write end of a
// pipe whose read end is given back in `readEnd`; stops the bench if it cannot.
inline pid_t SpawnWithPipe(const char* file, char* const argv[], int childFd, bool quiet,
                           int& readEnd) {
    int ends[2];
    if (pipe(ends) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The read end may have the child's number itself: closed first, then the write end put there.
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    posix_spawn_file_actions_adddup2(&actions, ends[1], childFd);
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = 0;
    if (posix_spawnp(&pid, file, &actions, nullptr, argv, environ) != 0) {
        std::fprintf(stderr, "%s could not be started\n", file);
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    readEnd = ends[0];
    return pid;
}

// Starts Xvfb with -noreset on a display it picks itself; gives its process id.
inline pid_t StartXServer() {
    char* argv[] = {const_cast<char*>("Xvfb"),
                    const_cast<char*>("-displayfd"),
                    const_cast<char*>("3"),
                    const_cast<char*>("-noreset"),
                    const_cast<char*>("-nolisten"),
                    const_cast<char*>("tcp"),
                    const_cast<char*>("-screen"),
                    const_cast<char*>("0"),
                    const_cast<char*>("1280x1024x24"),
                    nullptr};
    int readEnd = -1;
    const pid_t pid = SpawnWithPipe("Xvfb", argv, 3, true, readEnd);
    std::string display;
    char c = 0;
    while (read(readEnd, &c, 1) == 1 && c != '\n') {
        display += c;
    }
    close(readEnd);
    if (display.empty()) {
        std::fprintf(stderr, "Xvfb gave no display number (Debian's xvfb package); or run the "
                             "bench with --display on a display that does not reset\n");
        std::exit(1);
    }
    setenv("DISPLAY", (":" + display).c_str(), 1);
    return pid;
}

// Starts this program again with `mode` as its argument, waits for it, and gives what it
// wrote to its standard output and the clock at the spawn; stops the bench if it fails.
struct ChildRun {
    std::string output;
    long long startNs = 0;
};

inline ChildRun RunChild(const char* self, const char* mode) {
    char* argv[] = {const_cast<char*>(self), const_cast<char*>(mode), nullptr};
    ChildRun run;
    int readEnd = -1;
    run.startNs = NowNs();
    const pid_t pid = SpawnWithPipe(self, argv, STDOUT_FILENO, false, readEnd);
    char buffer[256];
    ssize_t got = 0;
    while ((got = read(readEnd, buffer, sizeof buffer)) > 0) {
        run.output.append(buffer, static_cast<std::size_t>(got));
    }
    close(readEnd);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || run.output.empty()) {
        std::fprintf(stderr, "%s %s failed\n", self, mode);
        std::exit(1);
    }
    return run;
}

} // namespace bench
