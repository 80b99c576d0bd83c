// What the account, settings, top-up and game-master windows ask of parts that are not built yet,
// and of the desktop's browser. The shell installs its answers in AccountLink; until a part is
// built (and in tests that install nothing) the defaults below stand for "it does not exist".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"

// A character as the game-master lists name it.
struct MapPerson {
  int32_t id = 0;
  int32_t x = 0, y = 0;  // map pixels
  std::string name;
};

class AccountSeam {
 public:
  virtual ~AccountSeam() = default;

  // The own role's stored value points.
  virtual uint32_t StoredValuePoints() const { return 0; }
  // The online time the server reported, in units of 75 seconds.
  virtual uint32_t OnlineUnits() const { return 0; }
  // A connection attempt or answer is no longer awaited (connecting := 0).
  virtual void EndWaiting() {}

  // The system menu's news window, and the child window on its kept-materials page when it does
  // not exist yet.
  virtual void OpenNewInfo() {}
  virtual void OpenMaterialPage() {}
  // Hands a web page to the desktop's browser.
  virtual void OpenWebPage(const std::string& /*address*/) {}

  // The characters on the own character's map in manager order, the own one included.
  virtual std::vector<MapPerson> CharactersOnOwnMap() const { return {}; }
  // The game-master display switches: the characters' always, the map's and the NPCs' too
  // with `mapAndNpcs`.
  virtual void ToggleGmDisplay(bool /*mapAndNpcs*/) {}
  // Prepares the battle screen to watch that player and asks the server for it.
  virtual void WatchBattle(int32_t /*playerId*/) {}
};

inline Global<AccountSeam> AccountLink;

// The installed answers, or the defaults when none are installed.
AccountSeam& Account();
