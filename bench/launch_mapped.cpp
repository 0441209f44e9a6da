// Starts a program and waits until the X server maps a top-level window with the given title.
//   launch_mapped TITLE TIMEOUT_SECONDS PROGRAM [ARGUMENTS...]
// Prints "MILLISECONDS PID WINDOW": the time from the start of the program to the map, the program's process id
// (it is left running) and the window's id. The program's own output goes to the file named by LAUNCH_LOG, or
// nowhere, so that it never holds this program's output open. Listening to the server's map events gives the moment itself, where
// polling with xdotool would add its polling interval.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <ctime>
#include <string>
#include <sys/select.h>
#include <sys/types.h>
#include <unistd.h>

namespace {
double Now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

std::string Title(Display* display, Window window)
{
    Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &items, &after, &data) ==
            Success &&
        data) {
        title.assign(reinterpret_cast<char*>(data), items);
        XFree(data);
        return title;
    }
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name) {
        title = name;
        XFree(name);
    }
    return title;
}

int IgnoreErrors(Display*, XErrorEvent*) { return 0; }  // a window may be gone before its title is read
}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s TITLE TIMEOUT_SECONDS PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const std::string wanted = argv[1];
    const double timeout = std::atof(argv[2]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "launch_mapped: no X display\n");
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = Now();
    const pid_t pid = fork();
    if (pid < 0)
        return 2;
    if (pid == 0) {
        close(ConnectionNumber(display));
        const char* log = std::getenv("LAUNCH_LOG");
        const int out = open(log && *log ? log : "/dev/null", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out >= 0) {
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
            close(out);
        }
        execvp(argv[3], argv + 3);
        std::fprintf(stderr, "launch_mapped: cannot run %s: %s\n", argv[3], std::strerror(errno));
        _exit(127);
    }

    const int fd = ConnectionNumber(display);
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            Window window = None;
            if (event.type == MapNotify && event.xmap.event == root)
                window = event.xmap.window;
            else if (event.type == PropertyNotify)
                window = event.xproperty.window;  // a mapped window whose title came later
            if (window == None)
                continue;
            if (Title(display, window) == wanted) {
                const double mapped = Now();
                std::printf("%.1f %d %lu\n", (mapped - start) * 1000.0, static_cast<int>(pid), window);
                std::fflush(stdout);
                XCloseDisplay(display);
                return 0;
            }
            if (event.type == MapNotify)
                XSelectInput(display, window, PropertyChangeMask);
        }
        const double left = start + timeout - Now();
        if (left <= 0)
            break;
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(fd, &fds);
        timeval tv{static_cast<time_t>(left), static_cast<suseconds_t>((left - static_cast<double>(
                                                                            static_cast<time_t>(left))) * 1e6)};
        select(fd + 1, &fds, nullptr, nullptr, &tv);
    }
    std::fprintf(stderr, "launch_mapped: no window titled '%s' within %.0f s\n", wanted.c_str(), timeout);
    kill(pid, SIGTERM);
    XCloseDisplay(display);
    return 1;
}
