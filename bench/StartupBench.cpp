// Start-up: the real desk from process start to its first painted frame, against three
// windows that any Qt program of this kind pays for: (a) a bare window of the desk's size,
// (b) the same with one label (which starts the font system, as any window with text
// must), (c) a plain form: the desk's window description (Question1Unit.ui, its 22 controls
// with their places, texts and picture) built by uic without the desk's own code, in Qt's
// default font and colours. The size and the form are read from the window description when
// the bench is built (bench/CMakeLists.txt), so that they follow it. In each round
// the desk and each reference run in turn, in alternating order; the bench prints the
// median time of each and, per reference, the median of the per-round ratios with their
// quartiles.
//
// An X server that resets after its last client (as xvfb-run starts it) adds tens of ms to
// every start, so the bench starts its own Xvfb with -noreset. --display uses $DISPLAY
// instead (a desktop session does not reset). --rounds N sets the number of rounds.
#include "BenchSupport.h"
#include "DeskMain.h"
#include "ui_PlainForm.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <csignal>
#include <cstring>
#include <map>
#include <memory>

#include <xcb/xcb.h>

namespace {

// Prints the clock where the window's first frame has reached the X server, then ends the
// loop. The frame is painted and flushed within the delivery of one event to the window's
// QWindow (its expose, or a later update request): that delivery is made here, and if a paint
// of the window happened inside it, one round trip to the server (which answers only after
// the frame's image requests before it) gives the stop stamp. Nothing that runs after the
// frame, such as the desk's icons, is counted; no preload shim is needed.
class FirstFrame : public QObject {
public:
    explicit FirstFrame(QWidget& window) : window_(window) {
        window_.installEventFilter(this);
        WatchWindow();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_) {
            if (event->type() == QEvent::Paint) {
                painted_ = true;
            }
            if (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show) {
                WatchWindow();
            }
            return false;
        }
        if (done_ || inside_ ||
            (event->type() != QEvent::Expose && event->type() != QEvent::UpdateRequest)) {
            return false;
        }
        inside_ = true;
        watched->event(event);
        inside_ = false;
        if (painted_) {
            done_ = true;
            xcb_connection_t* connection =
                qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
            std::free(
                xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
            std::printf("%lld\n", bench::NowNs());
            std::fflush(stdout);
            // Ends here, so that an instruction count of the whole process (callgrind) is
            // the count to the first frame.
            std::_Exit(0);
        }
        return true;
    }

private:
    void WatchWindow() {
        QWindow* handle = window_.windowHandle();
        if (handle != nullptr && handle != watchedWindow_) {
            watchedWindow_ = handle;
            handle->installEventFilter(this);
        }
    }

    QWidget& window_;
    QWindow* watchedWindow_ = nullptr;
    bool painted_ = false;
    bool inside_ = false;
    bool done_ = false;
};

int RunReference(int argc, char** argv, const std::string& mode) {
    QApplication application(argc, argv);
    QWidget window;
    Ui::TPlainForm plainForm;
    if (mode == "--child-plain") {
        plainForm.setupUi(&window);
    } else {
        window.resize(DESK_FORM_WIDTH, DESK_FORM_HEIGHT);
    }
    if (mode == "--child-label") {
        new QLabel(QStringLiteral("VU Zavuvaduz Urivarizaruzi"), &window);
    }
    FirstFrame firstFrame(window);
    window.show();
    return application.exec();
}

int RunChild(int argc, char** argv, const std::string& mode) {
    if (mode != "--child-desk") {
        return RunReference(argc, argv, mode);
    }
    std::unique_ptr<FirstFrame> firstFrame;
    return RunDesk(argc, argv, [&firstFrame](QWidget& window) {
        firstFrame = std::make_unique<FirstFrame>(window);
    });
}

double FrameMs(const char* self, const char* mode) {
    const bench::ChildRun run = bench::RunChild(self, mode);
    return static_cast<double>(std::stoll(run.output) - run.startNs) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strncmp(argv[1], "--child-", 8) == 0) {
        return RunChild(argc, argv, argv[1]);
    }
    int rounds = 31;
    bool ownServer = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--display") == 0) {
            ownServer = false;
        } else if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
            rounds = std::max(1, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: %s [--display] [--rounds N]\n", argv[0]);
            return 2;
        }
    }
    unsetenv("QT_QPA_PLATFORM");
    pid_t server = 0;
    if (ownServer) {
        server = bench::StartXServer();
    } else if (std::getenv("DISPLAY") == nullptr) {
        std::fprintf(stderr, "--display needs DISPLAY set\n");
        return 2;
    }

    const char* const references[] = {"--child-bare", "--child-label", "--child-plain"};
    const char* const names[] = {"(a) bare window", "(b) one label", "(c) plain 22 controls"};
    // One of each first, not counted: it warms the disk cache for all.
    FrameMs(argv[0], "--child-desk");
    for (const char* reference : references) {
        FrameMs(argv[0], reference);
    }
    std::vector<double> desk;
    std::map<int, std::vector<double>> times;
    std::map<int, std::vector<double>> ratios;
    for (int round = 0; round < rounds; ++round) {
        for (int r = 0; r < 3; ++r) {
            double deskMs = 0;
            double referenceMs = 0;
            if ((round + r) % 2 == 0) {
                deskMs = FrameMs(argv[0], "--child-desk");
                referenceMs = FrameMs(argv[0], references[r]);
            } else {
                referenceMs = FrameMs(argv[0], references[r]);
                deskMs = FrameMs(argv[0], "--child-desk");
            }
            desk.push_back(deskMs);
            times[r].push_back(referenceMs);
            ratios[r].push_back(deskMs / referenceMs);
        }
    }
    if (server != 0) {
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
    }

    std::printf("start to first frame, %d rounds, %s\n", rounds,
                ownServer ? "own Xvfb -noreset" : "the display in $DISPLAY");
    std::printf("  stop: in the program, after the event whose delivery painted and flushed the\n"
                "  first frame, and one round trip to the X server; no preload shim\n");
    std::printf("  %-24s %8.1f ms\n", "desk", bench::Median(desk));
    for (int r = 0; r < 3; ++r) {
        std::printf("  %-24s %8.1f ms   desk/reference %s\n", names[r], bench::Median(times[r]),
                    bench::Spread(ratios[r]).c_str());
    }
    return 0;
}
