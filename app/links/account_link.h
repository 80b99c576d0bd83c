// What the account, settings, top-up and game-master windows read of, and tell to, the parts of
// the game they do not own: the own role's record, the stage controller's login state, the
// control bar, the battle and the characters on the map. The game installs its implementation
// in AccountLink as those parts are built; until then (and in tests that install nothing) the
// defaults below stand for "none of them exists".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"

struct SnapshotWorld;

// The control bar's four saved states: the side button, the shortcut bar, the system buttons'
// blink and the second message window's size step.
struct ControlBarStates {
  uint8_t sideButton = 0;
  uint8_t shortcutBar = 0;
  uint8_t blink = 0;
  uint8_t sizeStep = 0;
};

// A character or fighter as the snapshot record and the game-master lists name it.
struct MapPerson {
  int32_t id = 0;
  int32_t x = 0, y = 0;  // map pixels, or battle cells for fighters
  std::string name;
};

class AccountGameLink {
 public:
  virtual ~AccountGameLink() = default;

  // ---- The own role's record ----
  virtual uint32_t StoredValuePoints() const { return 0; }
  // Bit values 2 the Alipay page, 4 the WeChat page, 8 the prepaid-card page.
  virtual uint16_t TopUpChannels() const { return 0; }
  // Bit values 16 ATM top-up, 32 MyCard top-up.
  virtual uint16_t CardSwitches() const { return 0; }
  virtual int32_t ServerGroup() const { return 0; }
  // Whether an entry of the belt bag holds an item.
  virtual bool HasPocketItems() const { return false; }

  // ---- The stage controller ----
  // The online time the server reported, in units of 75 seconds.
  virtual uint32_t OnlineUnits() const { return 0; }
  // The account of the current login.
  virtual std::string AccountText() const { return {}; }
  // The resume record: whether it holds a remembered password, storing one (scrambled, at most
  // 16 characters), and the copy of the per-role resume option.
  virtual bool HasRememberedPassword() const { return false; }
  virtual void RememberPassword(const std::string& /*scrambled*/) {}
  virtual void SetResumeOption(bool /*on*/) {}
  // A connection attempt or answer is awaited from now on (connecting := 1, connect-start :=
  // now), or no longer (connecting := 0).
  virtual void BeginWaiting() {}
  virtual void EndWaiting() {}
  virtual void QuitGame() {}

  // ---- The control bar and the message windows ----
  virtual uint8_t TalkChannel() const { return 0; }
  // A null caption leaves the talk button's caption as it is.
  virtual void SetTalkChannel(uint8_t /*channel*/, const char* /*caption*/) {}
  virtual void SetShortcutSlots(const std::array<int16_t, 8>& /*values*/) {}
  virtual ControlBarStates ControlBar() const { return {}; }
  // Sets the side button, shortcut bar and blink states to the inverted values given and the
  // size step when it is not -1, then runs each toggle once.
  virtual void RestoreControlBar(const ControlBarStates& /*inverted*/, int32_t /*sizeStep*/) {}
  virtual void SetMessageLogShown(bool /*shown*/) {}

  // ---- Windows of other subsystems ----
  virtual void OpenChangePassword() {}
  virtual void OpenNewInfo() {}
  virtual void OpenChannels() {}
  // The child window on its kept-materials page, when it does not exist yet.
  virtual void OpenMaterialPage() {}
  // Hands a web page to the desktop's browser.
  virtual void OpenWebPage(const std::string& /*address*/) {}

  // ---- The scene and the battle ----
  // The current map's music kind (1 to 4 name a music; 0 none).
  virtual uint8_t MusicKind() const { return 0; }
  virtual void CancelBattleCommand() {}
  // The characters on the own character's map in manager order, the own one included.
  virtual std::vector<MapPerson> CharactersOnOwnMap() const { return {}; }
  // The game-master display switches: the characters' always, the map's and the NPCs' too
  // with `mapAndNpcs`.
  virtual void ToggleGmDisplay(bool /*mapAndNpcs*/) {}
  // Prepares the battle screen to watch that player and asks the server for it.
  virtual void WatchBattle(int32_t /*playerId*/) {}
  // The scene, the own character, the people and NPCs and the battle's fighters as a snapshot
  // record tells them.
  virtual SnapshotWorld Snapshot() const;
};

inline Global<AccountGameLink> AccountLink;

// The installed link, or the defaults when none is installed.
AccountGameLink& Account();
