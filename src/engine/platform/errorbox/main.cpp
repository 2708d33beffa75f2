// Shows the desktop's error box, for a program whose other threads may hold locks of the display
// library: see ErrorBox::Show. Arguments: the title and the text. Ends 0 once the box is answered,
// 1 when it could not be shown, 2 when it was given the wrong arguments.
//
// It ends with the program that started it, which gave it a process group of its own: the box's
// library shows the box from a process that it forks, and all of them go.
#include <SDL.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Only a group of the box's own: started otherwise, the group may hold its starter.
void EndTheGroup(int) {
    if (getpgrp() == getpid()) {
        kill(0, SIGKILL);
    }
    _exit(1);
}

// The parent's end, or a plain request to end, takes every process of the box with it. A parent
// that ended between the start and this is told by the starter's number, which the starter gives
// in LODESTEP_BOX_STARTER: this one's parent is then another.
void EndWithTheParent() {
    struct sigaction ending {};
    ending.sa_handler = EndTheGroup;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        sigaction(signal, &ending, nullptr);
    }
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const char* starter = std::getenv("LODESTEP_BOX_STARTER");
    if (starter && std::to_string(getppid()) != starter) {
        EndTheGroup(0);
    }
}

int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;
}

std::vector<Window> TopWindows(Display* display) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    std::vector<Window> windows;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) != 0) {
        windows.assign(children, children + count);
        XFree(children);
    }
    return windows;
}

bool IsNamed(Display* display, Window window, const std::string& title) {
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* name = nullptr;
    if (XGetWindowProperty(display, window, netName, 0, 4096, False, utf8, &type, &format, &count,
                           &left, &name) != Success ||
        !name) {
        return false;
    }
    const bool isNamed = std::string_view(reinterpret_cast<char*>(name), count) == title;
    XFree(name);
    return isNamed;
}

// The window that the property names, if the window has one.
std::optional<Window> NamedWindow(Display* display, Window window, Atom property) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* value = nullptr;
    std::optional<Window> named;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_WINDOW, &type, &format,
                           &count, &left, &value) == Success &&
        value && count == 1 && format == 32) {
        named = *reinterpret_cast<Window*>(value);
    }
    if (value) {
        XFree(value);
    }
    return named;
}

// A manager names a window of its own on the root, which names itself: a manager that has gone
// may have left the root's word behind.
bool HasWindowManager(Display* display) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) {
        return false;
    }
    const std::optional<Window> manager = NamedWindow(display, DefaultRootWindow(display), check);
    return manager && NamedWindow(display, *manager, check) == manager;
}

// Without a window manager nothing gives a new window the keyboard, and the window that had it
// may have gone: Return would reach nobody. This gives the box the keyboard once it shows, where
// the desktop has no manager to do so; the box is the one window of that title that was not there
// before it.
class KeyboardForTheBox {
public:
    explicit KeyboardForTheBox(std::string title) : m_Display(XOpenDisplay(nullptr)) {
        if (!m_Display) {
            return;
        }
        XSetErrorHandler(IgnoreErrors);
        if (HasWindowManager(m_Display)) {
            return;
        }
        m_Thread = std::thread([this, title = std::move(title), before = TopWindows(m_Display)] {
            for (const auto until = std::chrono::steady_clock::now() + 30s;
                 !m_IsDone && std::chrono::steady_clock::now() < until;
                 std::this_thread::sleep_for(20ms)) {
                for (const Window window : TopWindows(m_Display)) {
                    XWindowAttributes attributes{};
                    if (std::find(before.begin(), before.end(), window) == before.end() &&
                        XGetWindowAttributes(m_Display, window, &attributes) != 0 &&
                        attributes.map_state == IsViewable && IsNamed(m_Display, window, title)) {
                        XSetInputFocus(m_Display, window, RevertToPointerRoot, CurrentTime);
                        XSync(m_Display, False);
                        return;
                    }
                }
            }
        });
    }
    KeyboardForTheBox(const KeyboardForTheBox&) = delete;
    ~KeyboardForTheBox() {
        m_IsDone = true;
        if (m_Thread.joinable()) {
            m_Thread.join();
        }
        if (m_Display) {
            XCloseDisplay(m_Display);
        }
    }

private:
    Display* m_Display;
    std::atomic<bool> m_IsDone = false;
    std::thread m_Thread;
};

}  // namespace

int main(int argc, char** argv) {
    EndWithTheParent();
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s TITLE TEXT\n", argv[0]);
        return 2;
    }
    int shown = 0;
    {
        const KeyboardForTheBox keyboard(argv[1]);
        shown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, argv[1], argv[2], nullptr);
    }
    if (shown != 0) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return 1;
    }
    return 0;
}
