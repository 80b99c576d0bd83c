#include "tests/support/virtual_display.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <utility>

#include "platform/files.h"
#include "platform/sleep.h"

namespace {

uint32_t Le32(const std::string& b, size_t at) {
  return uint8_t(b[at]) | uint8_t(b[at + 1]) << 8 | uint8_t(b[at + 2]) << 16 |
         uint32_t(uint8_t(b[at + 3])) << 24;
}
uint32_t Be32(const std::string& b, size_t at) {
  return uint32_t(uint8_t(b[at])) << 24 | uint8_t(b[at + 1]) << 16 | uint8_t(b[at + 2]) << 8 |
         uint8_t(b[at + 3]);
}

}  // namespace

std::string FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  for (size_t start = 0; start <= dirs.size();) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    const std::string candidate = dirs.substr(start, end - start) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return {};
}

VirtualDisplay::VirtualDisplay(const std::string& program, const std::string& folder)
    : folder_(folder) {
  for (int number = kFirstNumber; number < kFirstNumber + kNumbers && name_.empty(); ++number) {
    Start(program, number);
  }
}

void VirtualDisplay::Start(const std::string& program, int number) {
  const std::string display = ":" + std::to_string(number);
  const std::string screen =
      std::to_string(kVirtualScreenWidth) + "x" + std::to_string(kVirtualScreenHeight) + "x24";
  pid_ = fork();
  if (pid_ == 0) {
    // Without -noreset the server would reset each time its last client leaves, refusing
    // clients meanwhile: the tests' own look at its windows is such a client.
    execl(program.c_str(), "Xvfb", display.c_str(), "-screen", "0", screen.c_str(), "-fbdir",
          folder_.c_str(), "-nolisten", "tcp", "-noreset", nullptr);
    _exit(127);
  }
  if (pid_ < 0) return;
  // The number is the server's once its lock file names it; another server holding the number
  // makes it end at once. (A server choosing its number itself takes no lock, and one starting
  // beside it can take over its socket.) Then it is ready once it takes a client.
  const std::string lockFile = "/tmp/.X" + std::to_string(number) + "-lock";
  for (int waited = 0; waited < 20000; waited += 20) {
    if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
      pid_ = -1;
      return;
    }
    std::string lock;
    if (platform::ReadWholeFile(lockFile, lock) && std::atol(lock.c_str()) == pid_) {
      if (Display* connection = XOpenDisplay(display.c_str())) {
        XCloseDisplay(connection);
        name_ = display;
        return;
      }
    }
    platform::Sleep(20);
  }
  Kill();
}

VirtualDisplay::~VirtualDisplay() {
  Kill();
}

void VirtualDisplay::Kill() {
  if (pid_ <= 0) return;
  // Ended so, the server leaves no lock file behind; its clients lose it all the same.
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

Image VirtualDisplay::Screen() const {
  std::string bytes;
  platform::ReadWholeFile(FrameBuffer(), bytes);
  return ReadFrameBuffer(bytes);
}

namespace {

// Runs `use` on every top-level window mapped on the display; the number of them.
template <class Use>
int ForEachShownWindow(const std::string& name, Use use) {
  Display* display = name.empty() ? nullptr : XOpenDisplay(name.c_str());
  if (!display) return 0;
  Window root, parent, *children = nullptr;
  unsigned count = 0;
  int shown = 0;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
    for (unsigned i = 0; i < count; ++i) {
      XWindowAttributes attributes;
      if (!XGetWindowAttributes(display, children[i], &attributes) ||
          attributes.map_state != IsViewable) {
        continue;
      }
      use(display, children[i]);
      ++shown;
    }
    XFree(children);
  }
  XCloseDisplay(display);
  return shown;
}

}  // namespace

int VirtualDisplay::WindowsShown() const {
  return ForEachShownWindow(name_, [](Display*, Window) {});
}

bool VirtualDisplay::Press(Key key) const {
  return ForEachShownWindow(name_, [key](Display* display, Window window) {
           XKeyEvent event{};
           event.display = display;
           event.window = window;
           event.root = DefaultRootWindow(display);
           event.time = CurrentTime;
           event.same_screen = True;
           event.keycode = XKeysymToKeycode(display, key == Key::kReturn ? XK_Return : XK_Escape);
           for (const auto& [type, mask] :
                {std::pair{KeyPress, KeyPressMask}, std::pair{KeyRelease, KeyReleaseMask}}) {
             event.type = type;
             XSendEvent(display, window, True, mask, reinterpret_cast<XEvent*>(&event));
           }
         }) > 0;
}

Image ReadFrameBuffer(const std::string& b) {
  Image image;
  if (b.size() < 100 || Be32(b, 4) != 7 || Be32(b, 8) != 2 || Be32(b, 44) != 32) return image;
  const int width = int(Be32(b, 16)), height = int(Be32(b, 20));
  const size_t pitch = Be32(b, 48), offset = Be32(b, 0) + size_t(Be32(b, 76)) * 12;
  const bool msbFirst = Be32(b, 28) != 0;
  if (b.size() < offset + pitch * size_t(height)) return image;
  image.width = width;
  image.height = height;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const size_t p = offset + pitch * size_t(y) + size_t(x) * 4;
      image.rgb.push_back((msbFirst ? Be32(b, p) : Le32(b, p)) & 0xFFFFFF);
    }
  }
  return image;
}
