// Watches the windows a window manager frames on an X display and prints, for the checks
// under a real window manager, where each frame is from the moment it is mapped:
//   wm_probe watch [--every MS]
//     one line per event: "<ms> map|move|unmap <frame> <client> <x> <y> <width> <height>
//     <transient-for> <title>", the frame's place in root coordinates and the framed client's
//     WM_TRANSIENT_FOR (0 when none); the frames are also sampled every MS milliseconds (10
//     unless told), and a sampled place that differs from the last one known is a "move" too;
//     with --print-samples every sample is printed as a "sample" line. Runs until SIGTERM or
//     SIGINT, then prints "end".
//   wm_probe workarea
//     the root's _NET_WORKAREA of desktop 0, "<x> <y> <width> <height>", else the screen.
//   wm_probe shown <title>
//     the framed clients now viewable whose title (_NET_WM_NAME, else WM_NAME) is <title>,
//     one window id a line; exit status 1 when there is none. A window that goes away while
//     it is looked at counts as gone.
// Times are milliseconds since the probe started. Only the core protocol is used.
#include <poll.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) {
    stopRequested = 1;
}

template <typename T> using TReply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T> TReply<T> Owned(T* reply) {
    return TReply<T>(reply, &std::free);
}

struct TPlace {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const TPlace&) const = default;
};

class TProbe {
public:
    TProbe() : connection_(xcb_connect(nullptr, &screenNumber_)) {
        if (xcb_connection_has_error(connection_) != 0) {
            std::fprintf(stderr, "wm_probe: cannot connect to the X display\n");
            std::exit(2);
        }
        const xcb_setup_t* setup = xcb_get_setup(connection_);
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
        for (int i = 0; i < screenNumber_; ++i) {
            xcb_screen_next(&screens);
        }
        screen_ = screens.data;
        root_ = screen_->root;
        wmClass_ = XCB_ATOM_WM_CLASS;
        netWmName_ = Atom("_NET_WM_NAME");
        utf8String_ = Atom("UTF8_STRING");
    }

    ~TProbe() { xcb_disconnect(connection_); }

    TProbe(const TProbe&) = delete;
    TProbe& operator=(const TProbe&) = delete;

    int Watch(int everyMs, bool printSamples) {
        const auto start = std::chrono::steady_clock::now();
        const auto now = [start] {
            return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                             start)
                .count();
        };
        const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &events);
        xcb_flush(connection_);
        // Frames already on the screen count as mapped from the start.
        for (xcb_window_t frame : Children(root_)) {
            if (IsViewable(frame)) {
                Mapped(frame, now());
            }
        }
        double nextSample = now() + everyMs;
        pollfd descriptor{xcb_get_file_descriptor(connection_), POLLIN, 0};
        while (stopRequested == 0) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                Handle(event, now());
                std::free(event);
            }
            if (xcb_connection_has_error(connection_) != 0) {
                std::fprintf(stderr, "wm_probe: the X connection broke\n");
                return 2;
            }
            const double wait = nextSample - now();
            if (wait <= 0) {
                Sample(now(), printSamples);
                nextSample += everyMs;
                continue;
            }
            poll(&descriptor, 1, static_cast<int>(wait) + 1);
        }
        std::printf("end\n");
        std::fflush(stdout);
        return 0;
    }

    int WorkArea() {
        TPlace area{0, 0, screen_->width_in_pixels, screen_->height_in_pixels};
        const xcb_atom_t workarea = Atom("_NET_WORKAREA");
        auto reply = Owned(xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, root_, workarea, XCB_ATOM_CARDINAL, 0, 4),
            nullptr));
        if (reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) >= 16) {
            const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
            area = {int(values[0]), int(values[1]), int(values[2]), int(values[3])};
        }
        std::printf("%d %d %d %d\n", area.x, area.y, area.width, area.height);
        return 0;
    }

    int Shown(const std::string& wanted) {
        int found = 0;
        for (xcb_window_t frame : Children(root_)) {
            if (!IsViewable(frame)) {
                continue;
            }
            const xcb_window_t client = ClientOf(frame);
            if (client != XCB_WINDOW_NONE && IsViewable(client) && Title(client) == wanted) {
                std::printf("%u\n", client);
                ++found;
            }
        }
        return found > 0 ? 0 : 1;
    }

private:
    struct TFrame {
        TPlace place;
        bool mapped = false;
        // The client reparented into it, with what it said of itself then: a frame that is
        // unmapped at once may no longer hold its client by the time the probe asks.
        xcb_window_t client = XCB_WINDOW_NONE;
        std::string title;
        xcb_window_t transientFor = XCB_WINDOW_NONE;
    };

    // The child of the root that holds `window`.
    xcb_window_t TopOf(xcb_window_t window) {
        for (int depth = 0; depth < 8; ++depth) {
            auto reply = Owned(
                xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr));
            if (!reply) {
                return XCB_WINDOW_NONE;
            }
            if (reply->parent == root_) {
                return window;
            }
            window = reply->parent;
        }
        return XCB_WINDOW_NONE;
    }

    void Reparented(xcb_window_t client, xcb_window_t parent) {
        if (parent == root_ || !HasProperty(client, wmClass_)) {
            return;
        }
        const xcb_window_t frame = TopOf(parent);
        if (frame == XCB_WINDOW_NONE) {
            return;
        }
        TFrame& known = frames_[frame];
        known.client = client;
        known.title = Title(client);
        known.transientFor = TransientFor(client);
    }

    // The place a frame has in the event stream: created there, then configured.
    void Placed(xcb_window_t frame, const TPlace& place, double ms) {
        TFrame& known = frames_[frame];
        const bool moved = !(known.place == place);
        known.place = place;
        if (moved) {
            if (known.mapped) {
                Print(ms, "move", frame, place);
            } else {
                std::printf("%.1f place 0x%x %d %d %d %d\n", ms, frame, place.x, place.y,
                            place.width, place.height);
                std::fflush(stdout);
            }
        }
    }

    xcb_atom_t Atom(const char* name) {
        auto reply = Owned(xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, uint16_t(std::strlen(name)), name),
            nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    std::vector<xcb_window_t> Children(xcb_window_t window) {
        auto reply =
            Owned(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr));
        if (!reply) {
            return {};
        }
        const xcb_window_t* children = xcb_query_tree_children(reply.get());
        return {children, children + xcb_query_tree_children_length(reply.get())};
    }

    bool IsViewable(xcb_window_t window) {
        auto reply = Owned(xcb_get_window_attributes_reply(
            connection_, xcb_get_window_attributes(connection_, window), nullptr));
        return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE && !reply->override_redirect;
    }

    std::optional<TPlace> PlaceOf(xcb_window_t frame) {
        auto reply = Owned(
            xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, frame), nullptr));
        if (!reply) {
            return std::nullopt;
        }
        // A frame is a child of the root, so its place is in root coordinates; its border
        // belongs to it.
        return TPlace{reply->x, reply->y, reply->width + 2 * reply->border_width,
                      reply->height + 2 * reply->border_width};
    }

    bool HasProperty(xcb_window_t window, xcb_atom_t property) {
        auto reply = Owned(xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, property, XCB_ATOM_ANY, 0, 0),
            nullptr));
        return reply && reply->type != XCB_ATOM_NONE;
    }

    // The client inside a frame: the window under it that carries WM_CLASS, which a client
    // sets before it maps its window and a window manager does not set on its own.
    xcb_window_t ClientOf(xcb_window_t frame, int depth = 0) {
        if (HasProperty(frame, wmClass_)) {
            return frame;
        }
        if (depth > 4) {
            return XCB_WINDOW_NONE;
        }
        for (xcb_window_t child : Children(frame)) {
            if (xcb_window_t client = ClientOf(child, depth + 1); client != XCB_WINDOW_NONE) {
                return client;
            }
        }
        return XCB_WINDOW_NONE;
    }

    std::string Text(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
        auto reply = Owned(xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, property, type, 0, 256),
            nullptr));
        if (!reply || reply->format != 8) {
            return {};
        }
        return {static_cast<const char*>(xcb_get_property_value(reply.get())),
                size_t(xcb_get_property_value_length(reply.get()))};
    }

    xcb_window_t TransientFor(xcb_window_t client) {
        auto reply = Owned(xcb_get_property_reply(connection_,
                                                  xcb_get_property(connection_, 0, client,
                                                                   XCB_ATOM_WM_TRANSIENT_FOR,
                                                                   XCB_ATOM_WINDOW, 0, 1),
                                                  nullptr));
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4) {
            return XCB_WINDOW_NONE;
        }
        return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
    }

    std::string Title(xcb_window_t client) {
        std::string title = Text(client, netWmName_, utf8String_);
        return title.empty() ? Text(client, XCB_ATOM_WM_NAME, XCB_ATOM_STRING) : title;
    }

    void Print(double ms, const char* kind, xcb_window_t frame, const TPlace& place) {
        TFrame& known = frames_[frame];
        if (known.client == XCB_WINDOW_NONE) {
            known.client = ClientOf(frame);
            if (known.client != XCB_WINDOW_NONE) {
                known.title = Title(known.client);
                known.transientFor = TransientFor(known.client);
            }
        }
        const xcb_window_t client = known.client;
        const std::string& title = known.title;
        const xcb_window_t transientFor = known.transientFor;
        std::printf("%.1f %s 0x%x 0x%x %d %d %d %d 0x%x %s\n", ms, kind, frame, client, place.x,
                    place.y, place.width, place.height, transientFor, title.c_str());
        std::fflush(stdout);
    }

    // A frame mapped at the place the events so far gave it. Only frames of managed clients
    // count: override-redirect windows (menus, Qt's leader) and windows without a managed
    // client inside are left out.
    void Mapped(xcb_window_t frame, double ms) {
        auto known = frames_.find(frame);
        if (known == frames_.end()) {
            const std::optional<TPlace> place = PlaceOf(frame);
            if (!place) {
                return;
            }
            known = frames_.emplace(frame, TFrame{}).first;
            known->second.place = *place;
        }
        if (known->second.client == XCB_WINDOW_NONE && ClientOf(frame) == XCB_WINDOW_NONE) {
            return;
        }
        known->second.mapped = true;
        Print(ms, "map", frame, known->second.place);
    }

    void Handle(const xcb_generic_event_t* event, double ms) {
        switch (event->response_type & 0x7f) {
        case XCB_MAP_NOTIFY: {
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
            if (map->event == root_) {
                Mapped(map->window, ms);
            }
            break;
        }
        case XCB_CREATE_NOTIFY: {
            const auto* create = reinterpret_cast<const xcb_create_notify_event_t*>(event);
            if (create->parent == root_ && !create->override_redirect) {
                TFrame created;
                created.place = {create->x, create->y, create->width + 2 * create->border_width,
                                 create->height + 2 * create->border_width};
                frames_[create->window] = created;
                std::printf("%.1f create 0x%x %d %d %d %d\n", ms, create->window, create->x,
                            create->y, create->width + 2 * create->border_width,
                            create->height + 2 * create->border_width);
                std::fflush(stdout);
            }
            break;
        }
        case XCB_CONFIGURE_NOTIFY: {
            const auto* configure = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
            if (configure->event == root_ && frames_.count(configure->window) != 0) {
                Placed(configure->window,
                       {configure->x, configure->y, configure->width + 2 * configure->border_width,
                        configure->height + 2 * configure->border_width},
                       ms);
            }
            break;
        }
        case XCB_REPARENT_NOTIFY: {
            const auto* reparent = reinterpret_cast<const xcb_reparent_notify_event_t*>(event);
            if (reparent->event == root_) {
                Reparented(reparent->window, reparent->parent);
            }
            break;
        }
        case XCB_UNMAP_NOTIFY: {
            const auto* unmap = reinterpret_cast<const xcb_unmap_notify_event_t*>(event);
            auto known = frames_.find(unmap->window);
            if (unmap->event == root_ && known != frames_.end() && known->second.mapped) {
                known->second.mapped = false;
                std::printf("%.1f unmap 0x%x\n", ms, unmap->window);
                std::fflush(stdout);
            }
            break;
        }
        case XCB_DESTROY_NOTIFY: {
            const auto* destroy = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
            frames_.erase(destroy->window);
            break;
        }
        default:
            break;
        }
    }

    void Sample(double ms, bool print) {
        for (auto& [frame, known] : frames_) {
            if (!known.mapped) {
                continue;
            }
            const std::optional<TPlace> place = PlaceOf(frame);
            if (!place) {
                continue;
            }
            if (print) {
                std::printf("%.1f sample 0x%x %d %d %d %d\n", ms, frame, place->x, place->y,
                            place->width, place->height);
            }
            Placed(frame, *place, ms);
        }
    }

    int screenNumber_ = 0;
    xcb_connection_t* connection_;
    xcb_screen_t* screen_ = nullptr;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_atom_t wmClass_ = XCB_ATOM_WM_CLASS;
    xcb_atom_t netWmName_ = XCB_ATOM_NONE;
    xcb_atom_t utf8String_ = XCB_ATOM_NONE;
    std::map<xcb_window_t, TFrame> frames_;
};

} // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "watch") {
        int every = 10;
        bool printSamples = false;
        for (int i = 2; i < argc; ++i) {
            if (std::strcmp(argv[i], "--every") == 0 && i + 1 < argc) {
                every = std::atoi(argv[++i]);
            } else if (std::strcmp(argv[i], "--print-samples") == 0) {
                printSamples = true;
            }
        }
        std::signal(SIGTERM, RequestStop);
        std::signal(SIGINT, RequestStop);
        TProbe probe;
        return probe.Watch(every > 0 ? every : 10, printSamples);
    }
    if (command == "workarea") {
        TProbe probe;
        return probe.WorkArea();
    }
    if (command == "shown" && argc == 3) {
        TProbe probe;
        return probe.Shown(argv[2]);
    }
    std::fprintf(stderr,
                 "usage: wm_probe watch [--every MS] [--print-samples] | workarea | shown TITLE\n");
    return 2;
}
