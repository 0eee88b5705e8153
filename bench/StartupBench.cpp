// Start-up: the real desk from process start to its first painted frame, beside a bare Qt
// window (one empty QWidget) built with the same flags, alternating the two in one run.
// Prints both medians and their ratio. Run it under a display (e.g. xvfb-run); without one
// the children use Qt's offscreen platform.
#include "DeskMain.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kRounds = 41;

long long NowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// Prints the time once the widget's first paint has gone to the screen, then ends the loop.
class FirstFrame : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Painting and the flush to the screen finish before this timer fires.
            QTimer::singleShot(0, [] {
                std::printf("%lld\n", NowNs());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

int RunBare(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(708, 536);
    FirstFrame firstFrame;
    window.installEventFilter(&firstFrame);
    window.show();
    return application.exec();
}

int RunChild(int argc, char** argv, const char* mode) {
    if (std::strcmp(mode, "--bare") == 0) {
        return RunBare(argc, argv);
    }
    FirstFrame firstFrame;
    return RunDesk(argc, argv,
                   [&firstFrame](QWidget& window) { window.installEventFilter(&firstFrame); });
}

// Starts this program in the given mode and gives the milliseconds from the spawn to the
// child's first frame.
double TimeChild(const char* self, const char* mode) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    char* childArgv[] = {const_cast<char*>(self), const_cast<char*>(mode), nullptr};
    pid_t pid = 0;
    const long long start = NowNs();
    if (posix_spawn(&pid, self, &actions, nullptr, childArgv, environ) != 0) {
        std::perror("posix_spawn");
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    std::string output;
    char buffer[64];
    ssize_t got = 0;
    while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0) {
        output.append(buffer, static_cast<std::size_t>(got));
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || output.empty()) {
        std::fprintf(stderr, "%s did not report a frame\n", mode);
        std::exit(1);
    }
    return (std::stoll(output) - start) / 1e6;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1) {
        return RunChild(argc, argv, argv[1]);
    }
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    std::vector<double> desk;
    std::vector<double> bare;
    // One of each first, not counted: it warms the disk cache for both.
    TimeChild(argv[0], "--desk");
    TimeChild(argv[0], "--bare");
    for (int round = 0; round < kRounds; ++round) {
        desk.push_back(TimeChild(argv[0], "--desk"));
        bare.push_back(TimeChild(argv[0], "--bare"));
    }
    const double deskMedian = Median(desk);
    const double bareMedian = Median(bare);
    std::printf("start to first frame, median of %d, platform %s\n", kRounds,
                std::getenv("QT_QPA_PLATFORM") != nullptr ? std::getenv("QT_QPA_PLATFORM")
                                                          : "default");
    std::printf("  desk window:  %7.1f ms\n", deskMedian);
    std::printf("  bare QWidget: %7.1f ms\n", bareMedian);
    std::printf("  ratio:        %7.2f\n", deskMedian / bareMedian);
    return 0;
}
