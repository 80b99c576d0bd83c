// The windows the pet, mercenary, jail and horse families fill that are not built yet: the
// mercenary window, the shared service list as the jail list, and the pet shark's menu, race
// set-up menu and race game. See family_seams.h for the pattern.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "handlers/families/family_seams.h"
#include "world/role/pet_records.h"

// Tvwo_MercenaryForm, one global window kept once made.
class MercenaryFormSeam {
 public:
  virtual ~MercenaryFormSeam() = default;
  virtual bool MercenaryFormExists() const { return false; }
  // Made and registered with the window manager when missing.
  virtual void CreateMercenaryForm() {}
  // 1 hiring list, 2 collecting, 3 dismissing.
  virtual uint8_t MercenaryFormMode() const { return 0; }
  virtual void SetMercenaryEntries(const std::vector<MercenaryEntry>& /*entries*/) {}
  // ShowMode: shown in its current mode.
  virtual void ShowMode() {}
  // Its modality taken away; hidden at the next window tick.
  virtual void HideMercenaryFormLater() {}
  // The first list line takes the selected mercenary's kind and values.
  virtual void SetFirstEntryValues(uint16_t /*kind*/, const std::array<int32_t, 3>& /*values*/) {}
};
inline Global<MercenaryFormSeam> MercenaryFormLink;
inline MercenaryFormSeam& MercenaryForm() {
  return SeamOf(MercenaryFormLink);
}

// One prisoner of the jail list.
struct JailEntry {
  int32_t id = 0;
  std::string name;  // at most 16 bytes
  int32_t time = 0;
};

// Tvwo_PureListForm as the jail list ("狱中玩家名单"), one global window kept once made.
class JailListSeam {
 public:
  virtual ~JailListSeam() = default;
  virtual bool JailListExists() const { return false; }
  virtual void CreateJailList() {}
  // Set by whoever asked for the list: 0 to 2 the list's modes, 3 the escape.
  virtual uint8_t JailListMode() const { return 0; }
  virtual void HideJailListLater() {}
  virtual void SetJailEntries(const std::vector<JailEntry>& /*entries*/) {}
  virtual void ShowJailList(uint8_t /*mode*/) {}
  // The name of the player last chosen in it, and the value sent back after a rescue result.
  virtual std::string ChosenName() const { return {}; }
  virtual uint16_t RescueValue() const { return 0; }
  // The man the escape is fought against: the window manager's current target.
  virtual int32_t EscapeTarget() const { return 0; }
};
inline Global<JailListSeam> JailListLink;
inline JailListSeam& JailList() {
  return SeamOf(JailListLink);
}

// TWex_SharkMenu, TWex_SharkRaceMenu and TWex_SharkRace.
class SharkWindowsSeam {
 public:
  virtual ~SharkWindowsSeam() = default;
  // The menu exists and is shown.
  virtual bool MenuOpen() const { return false; }
  virtual void ShowTraining(uint16_t /*training*/, uint8_t /*valueB*/) {}
  virtual void ShowValueA(uint8_t /*value*/) {}
  virtual void RefreshAttributes() {}
  // Hidden with its modality cleared.
  virtual void HideMenu() {}
  virtual void HandMenu(uint8_t /*sub*/, const std::string& /*body*/) {}

  virtual bool RaceRunning() const { return false; }
  // The race set-up menu, made and registered when missing.
  virtual void HandRaceMenu(uint8_t /*sub*/, const std::string& /*body*/) {}
  // Closed with its pop-ups, without the request a player's close sends.
  virtual void CloseRaceMenu() {}
  // The race game; nothing while none exists.
  virtual void HandRace(uint8_t /*sub*/, const std::string& /*body*/) {}
};
inline Global<SharkWindowsSeam> SharkWindowsLink;
inline SharkWindowsSeam& SharkWindows() {
  return SeamOf(SharkWindowsLink);
}

// The map window's second place-name list, which names three farm areas of the pet search.
class MapWindowPlacesSeam {
 public:
  virtual ~MapWindowPlacesSeam() = default;
  virtual std::string SecondListName(int32_t /*entry*/) const { return {}; }
};
inline Global<MapWindowPlacesSeam> MapWindowPlacesLink;
inline MapWindowPlacesSeam& MapWindowPlaces() {
  return SeamOf(MapWindowPlacesLink);
}
