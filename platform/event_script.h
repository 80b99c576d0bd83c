// Scripted input for runs without a display or a player: steps that the main loop plays at
// given ticks, one per line "<tick> <action> [arguments]", '#' starting a comment:
//   key <virtual-key code>   a press and release of the key
//   ctrl-key <code>          the same with the Ctrl key held
//   alt-key <code>           the same with the Alt key held
//   key-down <code>          the key pressed and held (a modifier held over later keys, clicks)
//   key-up <code>            the held key let go
//   click <x> <y>            a left press and release at the screen point
//   ctrl-click <x> <y>       the same with the Ctrl key held
//   rclick <x> <y>           a right press and release at the screen point
//   move <x> <y>             the mouse moved to the screen point
//   press <x> <y>            the left button pressed at the screen point (a drag begins)
//   release <x> <y>          the left button let go at the screen point
//   rpress <x> <y>           the right button pressed at the screen point (a right drag)
//   rrelease <x> <y>         the right button let go at the screen point
//   shot <file>              the shown frame saved as a 24-bit bitmap
//   type <text>              the text (UTF-8, to the end of the line) typed character by
//                            character in the system code page
//   leap <ms>                both of the client's clocks jump on by ms at once
//   quit                     the window asked to close
// As it plays a step the host logs the checksum of the frame shown then, so that two runs of one
// script can be compared frame by frame.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ScriptStep {
  enum class Action {
    kKey,
    kClick,
    kMove,
    kShot,
    kQuit,
    kType,
    kPress,
    kRelease,
    kDblClick,
    kLeap,
    kKeyDown,
    kKeyUp
  };
  uint32_t tick = 0;
  Action action = Action::kQuit;
  int32_t a = 0, b = 0;  // kLeap: a the milliseconds; the keys: a the code
  bool ctrl = false;     // kKey or kClick with the Ctrl key held
  bool alt = false;      // kKey with the Alt key held
  bool right = false;    // kClick, kPress or kRelease with the right button
  std::string file;
  std::string text;  // what kType types
};

// Steps in file order; false with the number and text of the first bad line.
bool ParseEventScript(std::string_view text, std::vector<ScriptStep>& steps, std::string& error);

}  // namespace platform
