// The subsystems the family handlers tell things to and that are not built yet, one small hook
// interface each. Operations keep the names they stand for, take values the handler has already
// read and checked, and do nothing by default; each subsystem installs its implementation in the
// interface's link when it is built (the shell installs those that exist,
// app/links/family_links.cpp). A handler reaches an interface through its accessor, which gives the
// defaults while nothing is installed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"

// The installed implementation of a seam, or a default one that does nothing.
template <class Seam>
Seam& SeamOf(Global<Seam>& link) {
  static Seam defaults;
  return link ? *link : defaults;
}

// NQV_BackHandle, the reward bag: what family 93 category 1 read.
struct BagEntry {
  int32_t key = 0;
  int32_t second = 0;
  int32_t item = 0;
  int32_t count = 0;
};
class RewardBagSeam {
 public:
  virtual ~RewardBagSeam() = default;
  // ReadBagList: `changed` false shows the bag again unchanged; true replaces its entries.
  virtual void ReadBagList(bool /*changed*/, const std::vector<BagEntry>& /*entries*/) {}
  // ReadBagTaken: the held entries with this key were taken.
  virtual void ReadBagTaken(int32_t /*key*/) {}
};
inline Global<RewardBagSeam> RewardBagLink;
inline RewardBagSeam& RewardBag() {
  return SeamOf(RewardBagLink);
}

// TEffectManager, the own role's timed effects.
class TimedEffectSeam {
 public:
  virtual ~TimedEffectSeam() = default;
  // AddEffect: starts the effect, or restarts it when one with the id runs.
  virtual void AddEffect(int32_t /*id*/, int64_t /*remainingMs*/, int32_t /*a*/, int32_t /*b*/,
                         int32_t /*c*/) {}
  virtual void EndEffect(int32_t /*id*/) {}
  // Bit 7 of kind 1's flags makes the practice window refuse self-practice.
  virtual void SetRestrictionFlags(uint8_t /*kind*/, uint32_t /*flags*/) {}
};
inline Global<TimedEffectSeam> TimedEffectLink;
inline TimedEffectSeam& TimedEffects() {
  return SeamOf(TimedEffectLink);
}

// TDay_Login, the daily login gift window: created and registered on first use, then shown.
class DailyLoginSeam {
 public:
  virtual ~DailyLoginSeam() = default;
  virtual void ShowForm() {}
};
inline Global<DailyLoginSeam> DailyLoginLink;
inline DailyLoginSeam& DailyLogin() {
  return SeamOf(DailyLoginLink);
}

// TWex_store, the item mall: built from the catalogue and registered when missing, then
// OpenStore asks the server for the goods and shows it.
class ItemMallSeam {
 public:
  virtual ~ItemMallSeam() = default;
  virtual void OpenStore() {}
};
inline Global<ItemMallSeam> ItemMallLink;
inline ItemMallSeam& ItemMall() {
  return SeamOf(ItemMallLink);
}

// The command panel and the shared selection list (Twb_CommandForm, TVorn_Form).
class CommandPanelSeam {
 public:
  virtual ~CommandPanelSeam() = default;
  // The spar state: 0 a normal spar, 1 the other kind; it selects the answer of spar questions.
  virtual void SetSparState(uint8_t /*state*/) {}
  virtual uint8_t SparState() const { return 0; }
  virtual void ShowCoinExchangeList() {}
  virtual void CloseSelectionList() {}
  virtual bool SelectionListVisible() const { return false; }
  // The value the opener of the selection list stored in it.
  virtual uint32_t SelectionListTag() const { return 0; }

  // The panel's answer procedures, the continuations of the handlers' questions.
  virtual void AnswerDuelChallenge(bool /*confirmed*/, int32_t /*challengerId*/) {}
  virtual void AnswerPartyInvitation(bool /*confirmed*/, int32_t /*inviterId*/) {}
  virtual void AnswerOrgDiplomacy(bool /*confirmed*/, int32_t /*kind*/) {}
  virtual void AnswerDivorceRequest(bool /*confirmed*/, int32_t /*requesterId*/) {}
  virtual void AnswerDieForLove(bool /*confirmed*/) {}

  // What the panel keeps: the name it stored when it sent the size-up request; the partner of
  // the organisation diplomacy and the state of the own organisation's request (1 sent, 2
  // answered); whether one of the wedding bookings is the own role's; the sect window's manage
  // mode as it closed.
  virtual std::string EvaluatedName() const { return {}; }
  virtual void SetDiplomacyPartner(const std::string& /*name*/) {}
  virtual uint8_t OrgWarRequest() const { return 0; }
  virtual void SetOrgWarRequest(uint8_t /*state*/) {}
  virtual bool OwnWeddingBooked() const { return false; }
  virtual uint8_t SectManageFlag() const { return 0; }
  // The panel's action waiting for the server (pendingCommand, pendingCommandArg): 111 and 112
  // lists asked through message 185, 58204 a gun command to send with the rest request, above
  // 9999 the id of an intimidated target.
  virtual int32_t PendingCommand() const { return 0; }
  virtual int32_t PendingCommandArg() const { return 0; }
  virtual void ClearPendingCommand() {}
  // The gun command (sub-code 15) the panel keeps for the rest request: its item text and byte.
  virtual void SendPendingGunCommand() {}
};
inline Global<CommandPanelSeam> CommandPanelLink;
inline CommandPanelSeam& CommandPanel() {
  return SeamOf(CommandPanelLink);
}

// Tvwo_OrgMemberForm, the organisation member pop-up, as the rank list of message 173 uses it:
// created with "alf001" and registered when missing, placed at (90, 60), filled with the lines,
// showing min(14, lines) of them, and shown at the next window tick.
class OrgMemberFormSeam {
 public:
  virtual ~OrgMemberFormSeam() = default;
  virtual void ShowRankList(const std::vector<std::string>& /*lines*/) {}
};
inline Global<OrgMemberFormSeam> OrgMemberFormLink;
inline OrgMemberFormSeam& OrgMemberForm() {
  return SeamOf(OrgMemberFormLink);
}

// The battle engine, beyond the fields of its state that the handlers write themselves.
class BattleSeam {
 public:
  virtual ~BattleSeam() = default;
  // TJumpTimeText.Start on the running battle's countdown text, its stopwatch restarted.
  virtual void StartCountdown(uint8_t /*kind*/, int32_t /*seconds*/) {}
  // The own role's battleTimerState: 7 starts it (its stopwatch set to run 300 seconds, the
  // flag set, three values of the battle state saved), 8 ends it (the flag cleared, the saved
  // values given back, its 32-bit value 1).
  virtual void StartBattleTimerState() {}
  virtual void EndBattleTimerState() {}
};
inline Global<BattleSeam> BattleSeamLink;
inline BattleSeam& BattleEngine() {
  return SeamOf(BattleSeamLink);
}
