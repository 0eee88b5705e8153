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
#include <utility>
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

// This program started again with `mode` (and `argument`, when given) as its arguments, its
// standard output on a pipe.
struct Child {
    pid_t pid = -1;
    int readEnd = -1;
};

inline Child StartChild(const char* self, const char* mode, bool quiet,
                        const char* argument = nullptr) {
    char* argv[] = {const_cast<char*>(self), const_cast<char*>(mode), const_cast<char*>(argument),
                    nullptr};
    Child child;
    child.pid = SpawnWithPipe(self, argv, STDOUT_FILENO, quiet, child.readEnd);
    return child;
}

// Waits for the child and gives what it wrote; stops the bench if it failed or wrote nothing.
inline std::string FinishChild(const Child& child, const char* self, const char* mode) {
    std::string output;
    char buffer[256];
    ssize_t got = 0;
    while ((got = read(child.readEnd, buffer, sizeof buffer)) > 0) {
        output.append(buffer, static_cast<std::size_t>(got));
    }
    close(child.readEnd);
    int status = 0;
    waitpid(child.pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || output.empty()) {
        std::fprintf(stderr, "%s %s failed\n", self, mode);
        std::exit(1);
    }
    return output;
}

// Starts this program again with `mode` (and `argument`) as its arguments, waits for it, and
// gives what it wrote to its standard output and the clock at the spawn; stops the bench if it
// fails.
struct ChildRun {
    std::string output;
    long long startNs = 0;
};

inline ChildRun RunChild(const char* self, const char* mode, const char* argument = nullptr) {
    ChildRun run;
    run.startNs = NowNs();
    run.output = FinishChild(StartChild(self, mode, false, argument), self, mode);
    return run;
}

// The rounds a bench runs: `defaultRounds`, or N when its only arguments are --rounds N;
// other arguments end it with its usage.
inline int RoundsFromArguments(int argc, char** argv, int defaultRounds) {
    if (argc == 3 && std::string(argv[1]) == "--rounds") {
        return std::max(1, std::atoi(argv[2]));
    }
    if (argc != 1) {
        std::fprintf(stderr, "usage: %s [--rounds N]\n", argv[0]);
        std::exit(2);
    }
    return defaultRounds;
}

// Each round runs the desk and its floor, the desk first in even rounds and second in odd
// ones, so that neither side always meets the warmer machine. `run(mode)` runs one side.
template <typename Figures, typename RunSide>
std::vector<std::pair<Figures, Figures>> PairedRounds(int rounds, RunSide run) {
    std::vector<std::pair<Figures, Figures>> pairs;
    for (int round = 0; round < rounds; ++round) {
        Figures desk;
        Figures floor;
        if (round % 2 == 0) {
            desk = run("--child-desk");
            floor = run("--child-floor");
        } else {
            floor = run("--child-floor");
            desk = run("--child-desk");
        }
        pairs.emplace_back(desk, floor);
    }
    return pairs;
}

} // namespace bench
