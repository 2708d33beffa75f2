// Needs an X display of its own, which CTest gives it.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/platform/Desktop.h"

namespace lodestep {
namespace {

using namespace std::chrono_literals;

// Another thread inside the display library's opening of a display for as long as this lives, and
// so holding the library's lock: the display server it reached, here, never answers.
class StalledDisplayOpening {
public:
    StalledDisplayOpening() : m_Listener(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{
            .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        const auto* any = reinterpret_cast<sockaddr*>(&address);
        if (bind(m_Listener, any, size) != 0 || listen(m_Listener, 1) != 0 ||
            getsockname(m_Listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            throw std::runtime_error("no display server could be stood in for");
        }
        // Display n of a host is its TCP port 6000 + n.
        const std::string display = fmt::format("127.0.0.1:{}", ntohs(address.sin_port) - 6000);
        m_Opener = std::thread([display] {
            if (Display* opened = XOpenDisplay(display.c_str())) {
                XCloseDisplay(opened);
            }
        });
        m_Peer = accept(m_Listener, nullptr, nullptr);
    }
    StalledDisplayOpening(const StalledDisplayOpening&) = delete;

    // The opening fails as the server hangs up.
    ~StalledDisplayOpening() {
        close(m_Peer);
        m_Opener.join();
        close(m_Listener);
    }

private:
    int m_Listener;
    int m_Peer = -1;
    std::thread m_Opener;
};

// Ends the processes that this one started, which would otherwise wait for good.
void EndChildren() {
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string pid, name, state;
        pid_t parent = 0;
        if (stat >> pid >> name >> state >> parent && parent == getpid()) {
            kill(std::stoi(pid), SIGKILL);
        }
    }
}

// A server that has lost its last client starts afresh, and turns away whoever comes meanwhile.
Display* OpenDisplay() {
    Display* display = XOpenDisplay(nullptr);
    for (int tries = 0; !display && tries < 20; ++tries) {
        std::this_thread::sleep_for(100ms);
        display = XOpenDisplay(nullptr);
    }
    return display;
}

// The player at the desktop. Its display is opened before any opening stalls, as it would wait
// on the same lock.
class Player {
public:
    Player() : m_Display(OpenDisplay()) {
        if (!m_Display) {
            throw std::runtime_error("no display");
        }
        m_Return = XKeysymToKeycode(m_Display, XK_Return);
    }
    Player(const Player&) = delete;
    ~Player() { XCloseDisplay(m_Display); }

    // Presses Return in the window of that title, again and again until `isClosed`: it may come
    // before the box listens. Whether the box was there; past the time allowed it never was, and
    // the processes that may be waiting for it are ended.
    bool CloseBox(const std::string& title, const std::atomic<bool>& isClosed) {
        bool wasSeen = false;
        for (const auto until = std::chrono::steady_clock::now() + 30s; !isClosed;) {
            if (std::chrono::steady_clock::now() > until) {
                EndChildren();
                return false;
            }
            if (const std::optional<Window> box = Find(title)) {
                wasSeen = true;
                Press(*box);
            }
            std::this_thread::sleep_for(100ms);
        }
        return wasSeen;
    }

private:
    std::optional<Window> Find(const std::string& title) const {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        std::optional<Window> found;
        if (XQueryTree(m_Display, DefaultRootWindow(m_Display), &root, &parent, &children,
                       &count) == 0) {
            return found;
        }
        // The box names itself in UTF-8, which the older call for a window's name does not read.
        for (unsigned i = 0; i < count && !found; ++i) {
            XTextProperty name{};
            if (XGetWMName(m_Display, children[i], &name) != 0 && name.value) {
                const std::string_view text(reinterpret_cast<const char*>(name.value), name.nitems);
                found = text == title ? std::optional(children[i]) : std::nullopt;
                XFree(name.value);
            }
        }
        XFree(children);
        return found;
    }

    void Press(Window window) const {
        XKeyEvent key{};
        key.display = m_Display;
        key.window = window;
        key.root = DefaultRootWindow(m_Display);
        key.same_screen = True;
        key.keycode = m_Return;
        for (const int type : {KeyPress, KeyRelease}) {
            key.type = type;
            XSendEvent(m_Display, window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask,
                       reinterpret_cast<XEvent*>(&key));
        }
        XFlush(m_Display);
    }

    Display* m_Display;
    unsigned m_Return = 0;
};

// A box that forked this process would wait in the child for a lock that another thread held at
// the fork, as one of ours does while it opens the game's window: the box would never show, and
// the game never end.
TEST(DesktopBox, ShowsWhileAnotherThreadHoldsTheDisplayLibrarysLock) {
    if (!std::getenv("LODESTEP_OWN_DISPLAY")) {
        GTEST_SKIP() << "run by CTest, under Xvfb";
    }
    Player player;
    std::atomic<bool> isClosed = false;
    bool wasSeen = false;
    {
        const StalledDisplayOpening opening;
        const std::jthread closing([&] { wasSeen = player.CloseBox("ErrorBoxTest", isClosed); });
        ErrorBox::Show("ErrorBoxTest", "Cannot start: the test says so");
        isClosed = true;
    }
    EXPECT_TRUE(wasSeen);
}

}  // namespace
}  // namespace lodestep
