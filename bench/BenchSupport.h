#pragma once

// What the bench programs share: the median and quartiles of their figures, the clock, and
// running one of their own modes as a child process.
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

// Starts this program again with `mode` as its argument, waits for it, and gives what it
// wrote to its standard output and the clock at the spawn; stops the bench if it fails.
struct ChildRun {
    std::string output;
    long long startNs = 0;
};

inline ChildRun RunChild(const char* self, const char* mode) {
    int ends[2];
    if (pipe(ends) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    char* argv[] = {const_cast<char*>(self), const_cast<char*>(mode), nullptr};
    ChildRun run;
    pid_t pid = 0;
    run.startNs = NowNs();
    if (posix_spawn(&pid, self, &actions, nullptr, argv, environ) != 0) {
        std::perror("posix_spawn");
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    char buffer[256];
    ssize_t got = 0;
    while ((got = read(ends[0], buffer, sizeof buffer)) > 0) {
        run.output.append(buffer, static_cast<std::size_t>(got));
    }
    close(ends[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || run.output.empty()) {
        std::fprintf(stderr, "%s %s failed\n", self, mode);
        std::exit(1);
    }
    return run;
}

} // namespace bench
