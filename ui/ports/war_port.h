// What War answers for the code below it. Each operation waits with a default body
// (log once, or answer "none") until the subsystem installs its answer.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/port.h"

struct BoxStoredItem;
class Twb_Form;
class Twb_GrBasic;

// An item the war window's player chose to throw on the mini-map: the choice (1..6) and the
// item number the own hero's class gives it.
struct WarItemChoice {
  uint8_t choice = 0;
  uint16_t item = 0;
};

// What the war window's hero slot decides for a target on the field: the selected slot
// (1..5), whether it is a cool-down slot (type 2) with its last use (main-timer ms) and
// cool-down (seconds), and the targeting code of the own hero's class.
struct WarHeroTargeting {
  uint8_t slot = 0;
  uint8_t slotType = 0;
  uint32_t lastUseMs = 0;
  uint16_t coolDownSeconds = 0;
  uint8_t targetingCode = 0;
};

class WarPort {
 public:
  virtual ~WarPort() = default;
  // The data block of the war mode of kind 19 (WarKind19Data, shared by its shop and its
  // battles) is emptied when the own role enters a map outside the wars.
  virtual void ClearWarKind19Data() { NotBuilt("ClearWarKind19Data"); }
  // Kind 19: the control bar hides and the war HUD (Ttal_Warkind_19_Form) shows.
  virtual void ShowWarHud() { NotBuilt("ShowWarHud"); }
  // Leaving the war maps: the war HUD, when it exists, is unregistered and freed.
  virtual void FreeWarHud() { NotBuilt("FreeWarHud"); }
  virtual bool WarHudExists() const { return false; }
  // The fighter is one of the war's heroes.
  virtual bool WarHudMember(int32_t /*id*/) const { return false; }
  // Kind 19's war HUD aims a hero skill: the battle field hides its move marks meanwhile.
  virtual bool WarHudAiming() const { return false; }
  // Kind 19's war HUD takes the battle's letter keys A, B, D, F, G, I, O, S and W.
  virtual void WarHudKey(uint16_t /*key*/) { NotBuilt("WarHudKey"); }
  // ESC in game during a kind-19 battle: the war HUD leaves its learn mode.
  virtual void LeaveWarLearnMode() { NotBuilt("LeaveWarLearnMode"); }

  virtual void ShowAccount(const std::string& /*account*/, const std::string& /*password*/) {
    NotBuilt("ShowAccount");
  }

  // A battle begins: the cross-server camp chooser and battle list close on the match server.
  virtual void CloseMatchWindows() { NotBuilt("CloseMatchWindows"); }
  // A battle begins or a scene is entered: the championship menu (Ttal_Pop_5) closes.
  virtual void CloseChampionshipMenu() { NotBuilt("CloseChampionshipMenu"); }

  virtual std::string HeroNameOf(int32_t /*playerId*/) const { return {}; }

  // ---- Contests ----
  // A battle begins: the four contest windows (faction and martial-arts contest schedules and
  // histories) that exist are queued to be hidden.
  virtual void HideContestWindowsForBattle() { NotBuilt("HideContestWindowsForBattle"); }
  // Twb_WugonRaceForm: part 1 ShowOwnSchedule, 2 ShowPlayerSchedule, 3 ShowTopEight,
  // 4 ShowResults.
  virtual void ShowWugonRace(uint8_t /*part*/, const std::string& /*body*/) {
    NotBuilt("ShowWugonRace");
  }
  // Twb_WugonHistoryForm.ShowHistory, the window created and registered once.
  virtual void ShowWugonHistory(uint16_t /*held*/, uint16_t /*asked*/,
                                const std::string& /*body*/) {
    NotBuilt("ShowWugonHistory");
  }
  // Twb_FactionRaceForm: the contest number it shows; part 1 ShowOwnSchedule,
  // 2 ShowPlayerSchedule, 3 ShowResults.
  virtual uint16_t FactionRaceContest() const { return 0; }
  virtual void ShowFactionRace(uint8_t /*part*/, const std::string& /*body*/) {
    NotBuilt("ShowFactionRace");
  }
  virtual void ShowFactionHistory(uint16_t /*contest*/, uint16_t /*held*/,
                                  const std::string& /*body*/, uint16_t /*asked*/) {
    NotBuilt("ShowFactionHistory");
  }
  // Twb_PrizeForm, created and registered once: cleared, filled and focused.
  virtual void ShowPrizes(const std::vector<uint16_t>& /*prizes*/, uint8_t /*place*/) {
    NotBuilt("ShowPrizes");
  }
  // Ttal_NpcRaceForm: the sub-codes 14 to 19 hand their body on; the overview's lines.
  virtual void ShowNpcRace(uint8_t /*sub*/, const std::string& /*body*/) {
    NotBuilt("ShowNpcRace");
  }
  virtual void SetNpcRaceLines(const std::vector<std::string>& /*lines*/) {
    NotBuilt("SetNpcRaceLines");
  }
  // Ttal_SelectNpcRole: false while no hero-role window exists; Open creates and registers it.
  virtual bool HeroRoleWindowExists() const { return false; }
  virtual void OpenHeroRoleWindow(uint8_t /*flag*/) { NotBuilt("OpenHeroRoleWindow"); }
  // The table of the 36 hero roles and the master table: names by row.
  virtual std::string HeroRoleName(int32_t /*row*/) const { return {}; }
  virtual std::string HeroSkillName(int32_t /*row*/) const { return {}; }
  virtual std::string MasterSkillName(int32_t /*row*/) const { return {}; }
  // ---- Champion king ----
  // TZQI_KingForm: Refresh, with `create` the window is created and registered first.
  virtual void RefreshKingForm(bool /*create*/) { NotBuilt("RefreshKingForm"); }
  // TZQI_KingBox: created and registered once and filled with the first `count` prizes; closed
  // when it exists (the close message, every scene entry).
  virtual void FillKingBox(int32_t /*count*/) { NotBuilt("FillKingBox"); }
  virtual void CloseKingBox() { NotBuilt("CloseKingBox"); }

  // The famous-family battle window: its chosen camp (1..3, 0 none or no window) and its three
  // camp buttons.
  virtual int32_t FamousFightCamp(std::array<Twb_GrBasic*, 3>& /*buttons*/) const { return 0; }
  // An NPC clicked on the championship's first map: the cross-server list or championship window.
  virtual void ChampionNpcClick(int32_t /*npcNumber*/) { NotBuilt("ChampionNpcClick"); }

  // The war-kind bar while it exists and shows (the control bar being hidden).
  virtual bool WarBarTakesTarget(int32_t /*id*/) { return false; }
  virtual bool WarBarTakesName(const std::string& /*name*/) { return false; }
  virtual bool WarBarTakesChannel(int32_t /*channel*/) { return false; }
  virtual bool WarBarTakesFocus() { return false; }

  // The championship menu (Ttal_Pop_5), created and registered when closed, shown with a line
  // count and a kind; ShowChampionPage leaves an open menu as it is.
  virtual void ShowChampionship(int32_t /*lineCount*/, int32_t /*kind*/) {
    NotBuilt("ShowChampionship");
  }

  virtual void OpenFactionRaceForm(int32_t /*school*/) { NotBuilt("OpenFactionRaceForm"); }
  // Races, championships and the eminent fights.
  virtual void OpenNpcRace() { NotBuilt("OpenNpcRace"); }
  virtual void OpenEminentFightChoice(int32_t /*kind*/, int32_t /*mode*/) {
    NotBuilt("OpenEminentFightChoice");
  }
  virtual void ShowChampionPage(int32_t /*lineCount*/, int32_t /*kind*/) {
    NotBuilt("ShowChampionPage");
  }
  virtual void OpenFamousItemShop() { NotBuilt("OpenFamousItemShop"); }
  virtual void OpenFamousNpcChoice() { NotBuilt("OpenFamousNpcChoice"); }
  virtual void OpenDotaStore() { NotBuilt("OpenDotaStore"); }
  // The war window's pending item choice (1..6) with the item number of that choice for the
  // own hero's class; the choice is cleared when taken.
  virtual std::optional<WarItemChoice> TakePendingItemChoice() {
    NotBuilt("TakePendingItemChoice");
    return std::nullopt;
  }
  // Entering a battle on the war maps: the war shop (TTal_DotaStore), when open, is closed.
  virtual void CloseWarShop() { NotBuilt("CloseWarShop"); }
  // The war window's selected hero slot and the own hero class's targeting code.
  virtual std::optional<WarHeroTargeting> HeroTargeting() const {
    NotBuilt("HeroTargeting");
    return std::nullopt;
  }
  // The war window's hero table: the first hero of the man has an item slot without an item.
  virtual bool HeroItemSlotFree(int32_t /*manId*/) const {
    NotBuilt("HeroItemSlotFree");
    return false;
  }
  // Battle kind 13: the move range of the duel role the player picked for the fighter value
  // (the scene's duel list, then that role's duel template); none while unknown.
  virtual std::optional<uint8_t> DuelMoveRange(int32_t /*fighterValue*/) const {
    NotBuilt("DuelMoveRange");
    return std::nullopt;
  }
};
