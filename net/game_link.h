// What the transport and the request builder read of, and tell to, the game above them.
//
// The own man, the own role, the battle state, the message log and the main window live in
// folders above net/, which net/ must not include. They reach the transport through this one
// interface: the game installs its implementation in GameLink; until it does (and in tests
// that install nothing) the defaults below stand for "no game running".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "net/race_progress.h"

struct OwnManPlace {
  int32_t id = 0;
  int32_t map = 0;
  int32_t x = 0, y = 0;
};

// The scene controller's current hall table and the own seat at it (0-based).
struct HallSeat {
  uint8_t table = 0;
  uint8_t seat = 0;
};

// One entry of the per-role friends list: the name and its mark (the tick chooses the entry
// for friends talk).
struct FriendEntry {
  std::string name;
  std::string mark;
};
inline constexpr char kFriendTick[] = "“";

// The martial-art practice window as the practice request reads it.
struct DrillWindowState {
  bool offline = false;  // offline practice: the request leaves the game
  uint16_t refill = 0;
};

// The game-master window's fields that keep the last order for the server's answer.
struct GmOrder {
  int32_t target = 0;
  uint8_t command = 0;
  uint8_t days = 0;
  std::string text;
};

class NetGameLink {
 public:
  virtual ~NetGameLink() = default;

  // The pump sends every normal message at once while a battle runs or while the own man
  // carries the flag that server message 186 sub-code 82 sets.
  virtual bool OwnManSendsAtOnce() const { return false; }

  virtual OwnManPlace OwnMan() const { return {}; }
  // The own role's 8-byte identity value as the role record stores it.
  virtual std::array<uint8_t, 8> OwnIdentity() const { return {}; }
  virtual int32_t RemainingPoints() const { return 0; }
  virtual RaceProgress Race() const { return {}; }
  virtual void SetRace(const RaceProgress&) {}
  virtual RaceCheckpoint Checkpoint(int32_t /*kind*/, int32_t /*number*/) const { return {}; }
  // The ids of the other men in the current screen view, at most `limit` of them.
  virtual std::vector<int32_t> VisibleManIds(size_t /*limit*/) const { return {}; }
  virtual void PlayOwnManAction(uint8_t /*action*/) {}
  // The flag byte the skill data fixes for the skills 5500..5532.
  virtual uint8_t SkillFlag(uint16_t /*skill*/, uint8_t flag) const { return flag; }
  virtual void ClearObserveSlot(int32_t /*kind*/) {}
  virtual void MarkGmSceneTimerSent() {}

  // The main window: the account the launcher gave (the prefix of numeric accounts), the
  // program's version text and the server number.
  virtual std::string AccountPrefix() const { return {}; }
  virtual std::string ClientVersion() const;
  virtual int32_t ServerNumber() const { return 0; }

  // The stage controller and the message log.
  virtual void ClearPendingWalk() {}
  // A click on an NPC starts the scripted events of its event object.
  virtual void HappenNpcEvents(uint16_t /*objectId*/) {}
  virtual void AddLogLine(const std::string& /*text*/, int32_t /*channel*/, int32_t /*flag*/,
                          int32_t /*speaker*/) {}
  // A line of the second message window (the server's announcements), without a speaker.
  virtual void AddSecondLogLine(const std::string& /*text*/, uint8_t /*channel*/) {}

  // Read and told by the single-code requests.
  virtual bool BankLocked() const { return false; }  // the own role's bank-lock flag is 1
  // The scene controller's scene mode (2 while a battle is shown).
  virtual int32_t SceneMode() const { return 0; }
  virtual std::vector<FriendEntry> Friends() const { return {}; }
  // The id of the known player whose name equals `name` ignoring case; -1 when none.
  virtual int32_t PlayerIdByName(const std::string& /*name*/) const { return -1; }
  // The ids of the other men at most `dx` pixels left or right and `dy` up or down of the own
  // man, at most `limit` of them.
  virtual std::vector<int32_t> ManIdsAround(int32_t /*dx*/, int32_t /*dy*/,
                                            size_t /*limit*/) const {
    return {};
  }
  // A number 0..n-1 of the shared pseudo-random generator.
  virtual int32_t Random(int32_t /*n*/) { return 0; }
  virtual void SetToolKind(uint16_t /*item*/) {}
  virtual DrillWindowState DrillWindow() const { return {}; }
  // Takes the practice window from the window manager, frees it and clears its global.
  virtual void FreeDrillWindow() {}
  virtual void SetQuitFlag() {}
  // The headquarters layout editor's editing-mode flag.
  virtual bool LayoutEditing() const { return false; }
  virtual void KeepGmOrder(const GmOrder& /*order*/) {}

  // Read and kept by the family requests.
  // The own role's ten-entry mercenary table: each entry's id, 0 for an empty entry.
  virtual std::array<int32_t, 10> MercenaryIds() const { return {}; }
  // The stage controller keeps the pet backpack lists (sub-code 29 the first, 28 the second)
  // and the pet life-skill text for the server's answers.
  virtual void KeepPetBankList(uint8_t /*sub*/, const std::string& /*data*/) {}
  virtual void KeepPetLifeSkillText(const std::string& /*text*/) {}
  virtual HallSeat OwnHallSeat() const { return {}; }
  // The two own-role values the catch-game score report is keyed with.
  virtual std::array<int32_t, 2> CatchGameKeyValues() const { return {}; }
  virtual bool StudyWindowOpen() const { return false; }
  // The own role's pending travel item (0 none) and its chosen remembered place; the command
  // panel's place slot.
  virtual uint8_t PendingTravelItem() const { return 0; }
  virtual void ClearPendingTravelItem() {}
  virtual uint8_t ChosenTravelPlace() const { return 0; }
  virtual uint8_t TravelPlaceSlot() const { return 0; }
  // The command panel's mark of a running sea headquarters war.
  virtual bool HeadquartersWarMarked() const { return false; }
  // The character manager's direct-move mode: its range in 16-pixel cells (0 when off) and
  // whether a ground cell is free.
  virtual int32_t DirectMoveRange() const { return 0; }
  virtual bool GroundCellFree(int32_t /*column*/, int32_t /*row*/) const { return false; }
  // The control bar keeps the lottery period last asked for.
  virtual void KeepLottoPeriod(uint16_t /*period*/) {}
};

inline Global<NetGameLink> GameLink;

// The installed link, or the defaults when the game has installed none.
NetGameLink& Link();
