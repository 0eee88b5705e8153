// "Question 1.4" with 100 000 items in a real window, as the operator meets it: from the
// Enter that accepts the quantity to the "Amount Tendered" prompt mapped on the X server,
// against a floor program with the same box, the same text (made before its prompts) and a
// QInputDialog of that title. Each side runs in a process of its own, in alternating
// order, under the bench's own Xvfb -noreset; this program is the driver and the timer: an
// XCB client that watches the root window's children being mapped (SubstructureNotify),
// types into the prompts with key events sent to them, and takes its stamps when it sends
// the Enter and when it reads the MapNotify of the "Amount Tendered" window. Each side also
// reports its peak memory. Prints the medians and the median of the per-round ratios with
// their quartiles. --rounds N sets the number of rounds.
#include "AthleteApplication.h"
#include "BenchSupport.h"
#include "Question1Unit.h"
#include "TillBenchSupport.h"

#include <QInputDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <poll.h>

#include <csignal>
#include <cstring>
#include <map>

#include <xcb/xcb.h>

namespace {

constexpr int kQuantity = bench::kTillQuantity;
using bench::PeakMiB;

// The desk with its own prompts: the click starts once the window is up, and the process
// ends when the click does, giving its peak memory.
int RunDesk(int argc, char** argv) {
    AthleteApplication application(argc, argv);
    TfrmQuestion1 form{athletics::TRegionalSettings{}};
    form.ShowCentred();
    QTimer::singleShot(0, &form, [&form] {
        bench::ClickTill(form);
        std::printf("%f\n", PeakMiB());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    return application.exec();
}

// The floor: a bare box set up as `boxSetUp` says, the text already made, and plain input
// dialogs; the text goes into the box when the quantity is accepted.
int RunFloor(int argc, char** argv, const char* boxSetUp) {
    QApplication application(argc, argv);
    QPlainTextEdit box;
    bench::SetUpFloorBox(box, boxSetUp);
    box.show();
    const QString text = bench::FloorText();
    QTimer::singleShot(0, &box, [&box, &text] {
        QInputDialog::getText(&box, QStringLiteral("Price per unit"),
                              QStringLiteral("Please type unit price: "), QLineEdit::Normal,
                              QStringLiteral("18.50"));
        QInputDialog::getText(&box, QStringLiteral("Quantity"),
                              QStringLiteral("Please type in the quantity:  "), QLineEdit::Normal,
                              QStringLiteral("9"));
        box.appendPlainText(text);
        QInputDialog::getText(&box, QStringLiteral("Amount Tendered"),
                              QStringLiteral("Enter the amount tendered"), QLineEdit::Normal,
                              QStringLiteral("300"));
        std::printf("%f\n", PeakMiB());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    return application.exec();
}

// The driver's side of the X connection.
class Watcher {
public:
    Watcher() {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_) != 0) {
            std::fprintf(stderr, "no X connection\n");
            std::exit(1);
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        ReadKeyboard();
        xcb_flush(connection_);
    }
    ~Watcher() { xcb_disconnect(connection_); }
    Watcher(const Watcher&) = delete;
    Watcher& operator=(const Watcher&) = delete;

    // Waits for a top-level window titled `title` to be mapped; gives it and the clock at
    // which its MapNotify was read.
    xcb_window_t WaitForMap(const char* title, long long& atNs) {
        const long long deadline = bench::NowNs() + 60'000'000'000LL;
        while (bench::NowNs() < deadline) {
            xcb_generic_event_t* event = xcb_poll_for_event(connection_);
            if (event == nullptr) {
                if (xcb_connection_has_error(connection_) != 0) {
                    break;
                }
                pollfd descriptor{xcb_get_file_descriptor(connection_), POLLIN, 0};
                poll(&descriptor, 1, 1000);
                continue;
            }
            const long long now = bench::NowNs();
            xcb_window_t window = XCB_NONE;
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
            }
            std::free(event);
            if (window != XCB_NONE && Title(window) == title) {
                atNs = now;
                return window;
            }
        }
        std::fprintf(stderr, "no window \"%s\" was mapped\n", title);
        std::exit(1);
    }

    // Presses and releases the keys of `text` ('\r' for Enter) in `window`.
    void Type(xcb_window_t window, const char* text) {
        for (const char* c = text; *c != '\0'; ++c) {
            const xcb_keycode_t code = keycodes_.at(*c == '\r' ? 0xff0du : std::uint32_t(*c));
            for (const std::uint8_t type : {XCB_KEY_PRESS, XCB_KEY_RELEASE}) {
                xcb_key_press_event_t key{};
                key.response_type = type;
                key.detail = code;
                key.time = XCB_CURRENT_TIME;
                key.root = root_;
                key.event = window;
                key.child = XCB_NONE;
                key.same_screen = 1;
                xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                               reinterpret_cast<const char*>(&key));
            }
        }
        xcb_flush(connection_);
    }

private:
    std::string Title(xcb_window_t window) {
        xcb_get_property_reply_t* reply =
            xcb_get_property_reply(connection_,
                                   xcb_get_property(connection_, 0, window, XCB_ATOM_WM_NAME,
                                                    XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
                                   nullptr);
        std::string title;
        if (reply != nullptr) {
            title.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                         static_cast<std::size_t>(xcb_get_property_value_length(reply)));
            std::free(reply);
        }
        return title;
    }

    // The key codes of Enter and the digits, from the server's keyboard map.
    void ReadKeyboard() {
        const xcb_setup_t* setup = xcb_get_setup(connection_);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* map = xcb_get_keyboard_mapping_reply(
            connection_,
            xcb_get_keyboard_mapping(connection_, setup->min_keycode, std::uint8_t(count)),
            nullptr);
        const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(map);
        for (int i = 0; i < count; ++i) {
            const xcb_keysym_t symbol = symbols[i * map->keysyms_per_keycode];
            if ((symbol == 0xff0d || (symbol >= '0' && symbol <= '9')) &&
                keycodes_.count(symbol) == 0) {
                keycodes_[symbol] = xcb_keycode_t(setup->min_keycode + i);
            }
        }
        std::free(map);
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
    std::map<std::uint32_t, xcb_keycode_t> keycodes_;
};

void Sleep(int ms) {
    usleep(static_cast<useconds_t>(ms) * 1000);
}

using Figures = bench::TillFigures;

// One run of `mode`: the prompts answered as an operator would, the quantity's Enter timed.
Figures Run(Watcher& watcher, const char* self, const char* mode, const std::string& boxSetUp) {
    const bench::Child child = bench::StartChild(self, mode, true, boxSetUp.c_str());
    long long mappedNs = 0;
    // Each prompt is given time to take the keyboard before it is typed into.
    xcb_window_t prompt = watcher.WaitForMap("Price per unit", mappedNs);
    Sleep(300);
    watcher.Type(prompt, "\r");
    prompt = watcher.WaitForMap("Quantity", mappedNs);
    Sleep(300);
    watcher.Type(prompt, std::to_string(kQuantity).c_str());
    Sleep(300);
    const long long enterNs = bench::NowNs();
    watcher.Type(prompt, "\r");
    long long tenderedNs = 0;
    prompt = watcher.WaitForMap("Amount Tendered", tenderedNs);
    Sleep(300);
    watcher.Type(prompt, "\r");
    const std::string output = bench::FinishChild(child, self, mode);
    Figures figures;
    figures.ms = static_cast<double>(tenderedNs - enterNs) / 1e6;
    if (std::sscanf(output.c_str(), "%lf", &figures.peakMiB) != 1) {
        std::fprintf(stderr, "%s failed\n", mode);
        std::exit(1);
    }
    return figures;
}

} // namespace

int main(int argc, char** argv) {
    if (const std::optional<int> child = bench::RunTillChild(argc, argv, RunDesk, RunFloor)) {
        return *child;
    }
    const int rounds = bench::RoundsFromArguments(argc, argv, 9);
    unsetenv("QT_QPA_PLATFORM");
    const std::string boxSetUp = bench::DeskBoxArgument(argc, argv);
    const pid_t server = bench::StartXServer();
    bench::TillSeries series;
    {
        Watcher watcher;
        // One of each first, not counted: it warms the disk cache for both.
        Run(watcher, argv[0], "--child-desk", boxSetUp);
        Run(watcher, argv[0], "--child-floor", boxSetUp);
        const auto run = [&](const char* mode) { return Run(watcher, argv[0], mode, boxSetUp); };
        for (const auto& [desk, floor] : bench::PairedRounds<Figures>(rounds, run)) {
            series.Add(desk, floor);
        }
    }
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    std::printf("Question 1.4, %d items, %d rounds, real window (own Xvfb -noreset)\n", kQuantity,
                rounds);
    std::printf("  from the quantity's Enter to \"Amount Tendered\" mapped, by an XCB watcher\n");
    std::printf("  desk:  %8.1f ms  %7.1f MiB peak\n", bench::Median(series.deskMs),
                bench::Median(series.deskMiB));
    std::printf("  floor: %8.1f ms  %7.1f MiB peak\n", bench::Median(series.floorMs),
                bench::Median(series.floorMiB));
    series.PrintRatios();
    return 0;
}
