// The play assistant window. A stand-in until the assistant is built: it has nothing to do.
#pragma once

#include "base/globals.h"

class TForm3 {
 public:
  // Every main-loop tick: repaints the current tab page while the window is visible.
  void TimerTick() {}
  // Every tick in game: the assistant's own steps.
  void AssistantTick() {}
};

inline Global<TForm3> PlayAssistant;
