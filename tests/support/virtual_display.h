// Xvfb for the end-to-end tests: a virtual X display of the client's size on the first free
// number from 400 on, ready for clients, its screen as the server keeps it in a frame buffer
// file, and keys pressed on the windows it shows.
#pragma once

#include <sys/types.h>

#include <string>

#include "tests/support/bmp_image.h"

inline constexpr int kVirtualScreenWidth = 800, kVirtualScreenHeight = 600;

// The program's path on PATH; empty when it is not there.
std::string FindProgram(const std::string& name);

class VirtualDisplay {
 public:
  enum class Key { kReturn, kEscape };

  // Starts the X server `program` with its frame buffer file in the folder.
  VirtualDisplay(const std::string& program, const std::string& folder);
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  // ":<number>", empty when the server did not start.
  const std::string& Name() const { return name_; }
  std::string FrameBuffer() const { return folder_ + "Xvfb_screen0"; }
  // The screen now; an empty image when the frame buffer cannot be read.
  Image Screen() const;
  // The number of windows shown on the screen.
  int WindowsShown() const;
  // Presses and releases the key on every window shown; false when none is shown.
  bool Press(Key key) const;
  // Ends the server at once, as when it goes away under its clients.
  void Kill();

 private:
  static constexpr int kFirstNumber = 400, kNumbers = 200;

  void Start(const std::string& program, int number);

  std::string folder_;
  std::string name_;
  pid_t pid_ = -1;
};

// The screen as Xvfb keeps it in its frame buffer file: an XWD dump, 32 bits a pixel in the byte
// order the header names; empty when it is not that.
Image ReadFrameBuffer(const std::string& bytes);
