// What map entry asks of the windows above handlers/: the war layout and the role's windows that
// a battlefield hides. The shell installs its implementation in MapEntryLink; until it does (and
// in tests that install none) the defaults below do nothing.
#pragma once

#include "base/globals.h"

class MapEntryHooks {
 public:
  virtual ~MapEntryHooks() = default;

  // A war map hides the control bar and the second message log and moves the channel pop-up to
  // the right; another map shows the bar (and the second log unless it was made smaller) with
  // the pop-up back at the left.
  virtual void ShowWarLayout(bool /*war*/) {}
  // The besieged-city maps: the character sheet (back to its first page), the command panel,
  // the system window and the inventory are hidden.
  virtual void HideRoleWindows() {}
};

inline Global<MapEntryHooks> MapEntryLink;

// The installed hooks, or the defaults when none are installed.
MapEntryHooks& MapEntry();
