// Root-window watcher for the benchmarks: prints one line per map and reparent of every window
// created on the display after it starts, stamped with the clocks the driver compares against.
//
//   ready <root window>
//   map <monotonic ns> <realtime ns> <window> <parent> <pid> <xembed> <class> <title...>
//   rootmap ...   (the same, as the root saw a map of one of its children)
//   reparent <monotonic ns> <realtime ns> <window> <new parent> <pid> <xembed> <class> <title...>
//
// <xembed> is 1 when the window carries _XEMBED_INFO (a tray icon), <pid> is its _NET_WM_PID.
//
// The stamp is taken as the event is read, before any property is fetched. Windows are
// followed from their CreateNotify on the root, so a client's own MapNotify is seen even after
// the window manager or a tray has reparented it.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <ctime>
#include <string>

namespace {

long long stamp(clockid_t which) {
    timespec ts{};
    clock_gettime(which, &ts);
    return ts.tv_sec * 1'000'000'000LL + ts.tv_nsec;
}

// Errors are expected: a window may be gone by the time its properties are asked for.
int ignore_errors(Display*, XErrorEvent*) {
    return 0;
}

long window_pid(Display* display, Window window, Atom net_wm_pid) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(display, window, net_wm_pid, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &left, &data) == Success &&
        data != nullptr) {
        if (format == 32 && count == 1) {
            pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
        }
        XFree(data);
    }
    return pid;
}

bool has_property(Display* display, Window window, Atom property) {
    int count = 0;
    Atom* atoms = XListProperties(display, window, &count);
    bool found = false;
    for (int k = 0; k < count; ++k) {
        found = found || atoms[k] == property;
    }
    if (atoms != nullptr) {
        XFree(atoms);
    }
    return found;
}

std::string window_class(Display* display, Window window) {
    XClassHint hint{};
    std::string out = "-";
    if (XGetClassHint(display, window, &hint) != 0) {
        if (hint.res_class != nullptr) {
            out = hint.res_class;
        }
        XFree(hint.res_name);
        XFree(hint.res_class);
    }
    return out;
}

std::string window_title(Display* display, Window window, Atom net_wm_name, Atom utf8_string) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    std::string out;
    if (XGetWindowProperty(display, window, net_wm_name, 0, 256, False, utf8_string, &type, &format,
                           &count, &left, &data) == Success &&
        data != nullptr) {
        out.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    if (out.empty()) {
        char* name = nullptr;
        if (XFetchName(display, window, &name) != 0 && name != nullptr) {
            out = name;
            XFree(name);
        }
    }
    for (char& c : out) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return out;
}

}  // namespace

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "x_watch: cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(ignore_errors);
    const Window root = DefaultRootWindow(display);
    const Atom net_wm_pid = XInternAtom(display, "_NET_WM_PID", False);
    const Atom net_wm_name = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8_string = XInternAtom(display, "UTF8_STRING", False);
    const Atom xembed_info = XInternAtom(display, "_XEMBED_INFO", False);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);
    std::printf("ready 0x%lx\n", root);
    std::fflush(stdout);

    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        const long long mono = stamp(CLOCK_MONOTONIC);
        const long long real = stamp(CLOCK_REALTIME);
        const char* kind = nullptr;
        Window window = None;
        Window parent = None;
        switch (event.type) {
            case CreateNotify:
                if (event.xcreatewindow.parent == root) {
                    XSelectInput(display, event.xcreatewindow.window, StructureNotifyMask);
                }
                continue;
            case MapNotify:
                // A direct child of the root is reported twice: to the root (window manager
                // frames and override-redirect windows show up only there) and to itself.
                kind = event.xmap.event == event.xmap.window ? "map" : "rootmap";
                window = event.xmap.window;
                break;
            case ReparentNotify:
                if (event.xreparent.event != event.xreparent.window) {
                    continue;
                }
                kind = "reparent";
                window = event.xreparent.window;
                parent = event.xreparent.parent;
                break;
            default:
                continue;
        }
        if (parent == None) {
            Window root_return = None;
            Window* children = nullptr;
            unsigned int count = 0;
            if (XQueryTree(display, window, &root_return, &parent, &children, &count) != 0 &&
                children != nullptr) {
                XFree(children);
            }
        }
        std::printf("%s %lld %lld 0x%lx 0x%lx %ld %d %s %s\n", kind, mono, real, window, parent,
                    window_pid(display, window, net_wm_pid),
                    has_property(display, window, xembed_info) ? 1 : 0,
                    window_class(display, window).c_str(),
                    window_title(display, window, net_wm_name, utf8_string).c_str());
        std::fflush(stdout);
    }
}
