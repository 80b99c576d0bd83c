// What the competitions-and-events family tells windows and subsystems that are not built yet
// or lie above handlers/: the contest windows, the prize and hero-role windows, the champion
// king's windows, the event windows, the battle engine's operations on a fighter and the
// stored-items list. One operation per callee under its name, doing nothing by default (the
// pattern of handlers/families/family_seams.h); the shell installs what exists.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "handlers/families/family_seams.h"

struct BoxStoredItem;

class RaceWindowsSeam {
 public:
  virtual ~RaceWindowsSeam() = default;

  // ---- Contests ----
  // Twb_WugonRaceForm: part 1 ShowOwnSchedule, 2 ShowPlayerSchedule, 3 ShowTopEight,
  // 4 ShowResults.
  virtual void ShowWugonRace(uint8_t /*part*/, const std::string& /*body*/) {}
  // Twb_WugonHistoryForm.ShowHistory, the window created and registered once.
  virtual void ShowWugonHistory(uint16_t /*held*/, uint16_t /*asked*/,
                                const std::string& /*body*/) {}
  // Twb_FactionRaceForm: the contest number it shows; part 1 ShowOwnSchedule,
  // 2 ShowPlayerSchedule, 3 ShowResults.
  virtual uint16_t FactionRaceContest() const { return 0; }
  virtual void ShowFactionRace(uint8_t /*part*/, const std::string& /*body*/) {}
  virtual void ShowFactionHistory(uint16_t /*contest*/, uint16_t /*held*/,
                                  const std::string& /*body*/, uint16_t /*asked*/) {}
  // Twb_PrizeForm, created and registered once: cleared, filled and focused.
  virtual void ShowPrizes(const std::vector<uint16_t>& /*prizes*/, uint8_t /*place*/) {}
  // Ttal_NpcRaceForm: the sub-codes 14 to 19 hand their body on; the overview's lines.
  virtual void ShowNpcRace(uint8_t /*sub*/, const std::string& /*body*/) {}
  virtual void SetNpcRaceLines(const std::vector<std::string>& /*lines*/) {}
  // Ttal_SelectNpcRole: false while no hero-role window exists; Open creates and registers it.
  virtual bool HeroRoleWindowExists() const { return false; }
  virtual void OpenHeroRoleWindow(uint8_t /*flag*/) {}
  // The table of the 36 hero roles and the master table: names by row.
  virtual std::string HeroRoleName(int32_t /*row*/) const { return {}; }
  virtual std::string HeroSkillName(int32_t /*row*/) const { return {}; }
  virtual std::string MasterSkillName(int32_t /*row*/) const { return {}; }

  // ---- Busy windows the summons checks ----
  virtual bool DrillWugonOpen() const { return false; }

  // ---- Champion king ----
  // TZQI_KingForm: Refresh, with `create` the window is created and registered first.
  virtual void RefreshKingForm(bool /*create*/) {}
  // TZQI_KingBox: created and registered once and filled with the first `count` prizes.
  virtual void FillKingBox(int32_t /*count*/) {}
  virtual void CloseKingBox() {}

  // ---- Event windows ----
  // Ttal_MonthCard_info_type: created and registered once, emptied, filled and shown.
  virtual void ShowCardMarket(const std::vector<std::string>& /*records*/) {}
  // TVorn_Laba, the voucher slot machine: its result while it is open.
  virtual void ShowLabaResult(uint16_t /*value*/) {}
  // TWex_Inlay.SetResult while the inlay window is open.
  virtual void SetInlayResult(uint8_t /*a*/, uint8_t /*b*/) {}
  // TWex_BallForm, created and registered once: the drawn zodiac number.
  virtual void ShowZodiacBall(uint8_t /*number*/) {}
  // Ttal_NewHoly: its own feeding total while it exists.
  virtual void SetHolyFeedingTotal(int32_t /*total*/) {}
  // The control bar's remaining-count display (shown, kind 1..4, count).
  virtual void SetRemainingDisplay(bool /*shown*/, uint8_t /*kind*/, uint16_t /*count*/) {}
  // The top-organisation ranking board on the shared selection list (text form).
  virtual void ShowOrgRanking(const std::vector<std::string>& /*lines*/) {}

  // ---- The stored-items list (the shared selection list) ----
  // Set up and shown as the box of the kind with the entries; Rewrite changes the line of
  // entry n (1-based) and the count text after a withdrawal.
  virtual void ShowBoxStoreList(uint8_t /*boxKind*/,
                                const std::vector<BoxStoredItem>& /*entries*/) {}
  virtual void RewriteBoxStoreLine(int32_t /*entry*/, const BoxStoredItem& /*item*/,
                                   int32_t /*listed*/) {}

  // ---- The battle engine ----
  // TLUMEK_Fight.CheckDeath for a record of side 1 (players) or 2 (NPCs).
  virtual void CheckDeath(int32_t /*side*/, int32_t /*index*/) {}
  virtual void SetupAiProfile(int32_t /*npcIndex*/) {}
  // The command panel's attack mode (0 peace, 1 service, 2 all).
  virtual void SetAttackMode(uint8_t /*mode*/) {}
  // TLUMEK_Fight.SetPeaceLabel from the command panel's attack mode.
  virtual void SetPeaceLabel(uint8_t /*mode*/) {}

  // ---- Headquarters buildings ----
  virtual void LoadZoneSlot(int32_t /*slot*/) {}
  struct ZoneObject {
    uint16_t kind = 0, second = 0;
    uint8_t state = 0;
  };
  virtual std::vector<ZoneObject> ZoneObjects() const { return {}; }
  virtual int32_t KindValue(uint16_t /*kind*/) const { return 0; }
  virtual void SetObjectState(int32_t /*building*/, uint8_t /*state*/, int32_t /*record*/) {}
  virtual void ClearDrawBuildingFlag() {}
};
inline Global<RaceWindowsSeam> RaceWindowsLink;
inline RaceWindowsSeam& RaceWindows() {
  return SeamOf(RaceWindowsLink);
}
