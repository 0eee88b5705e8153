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
// --against OTHER_BENCH adds another build's desk (its start-up bench's --child-desk) as a
// reference, to compare two builds of the desk directly.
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
#include <string>
#include <vector>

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

// One side a round compares the desk with: a program and its mode.
struct Reference {
    const char* program;
    const char* mode;
    std::string name;
};

int main(int argc, char** argv) {
    if (argc > 1 && std::strncmp(argv[1], "--child-", 8) == 0) {
        return RunChild(argc, argv, argv[1]);
    }
    int rounds = 31;
    bool ownServer = true;
    std::vector<Reference> references = {{argv[0], "--child-bare", "(a) bare window"},
                                         {argv[0], "--child-label", "(b) one label"},
                                         {argv[0], "--child-plain", "(c) plain form"}};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--display") == 0) {
            ownServer = false;
        } else if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
            rounds = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--against") == 0 && i + 1 < argc) {
            ++i;
            references.push_back({argv[i], "--child-desk", std::string("(d) ") + argv[i]});
        } else {
            std::fprintf(stderr, "usage: %s [--display] [--rounds N] [--against OTHER_BENCH]\n",
                         argv[0]);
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

    // One of each first, not counted: it warms the disk cache for all.
    FrameMs(argv[0], "--child-desk");
    for (const Reference& reference : references) {
        FrameMs(reference.program, reference.mode);
    }
    std::vector<double> desk;
    std::map<std::size_t, std::vector<double>> times;
    std::map<std::size_t, std::vector<double>> ratios;
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t r = 0; r < references.size(); ++r) {
            const Reference& reference = references[r];
            double deskMs = 0;
            double referenceMs = 0;
            if ((static_cast<std::size_t>(round) + r) % 2 == 0) {
                deskMs = FrameMs(argv[0], "--child-desk");
                referenceMs = FrameMs(reference.program, reference.mode);
            } else {
                referenceMs = FrameMs(reference.program, reference.mode);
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
    for (std::size_t r = 0; r < references.size(); ++r) {
        std::printf("  %-24s %8.1f ms   desk/reference %s\n", references[r].name.c_str(),
                    bench::Median(times[r]), bench::Spread(ratios[r]).c_str());
    }
    return 0;
}
