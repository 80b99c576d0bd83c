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

struct OwnManPlace {
  int32_t id = 0;
  int32_t map = 0;
  int32_t x = 0, y = 0;
};

// The own role's race state: kind 1..4, checkpoint 1..75 and the racing flag.
struct RaceProgress {
  int32_t kind = 0;
  int32_t checkpoint = 0;
  bool racing = false;
};

// One record of the checkpoint table: kind 0 is the finish line, 1..12 intermediate points.
struct RaceCheckpoint {
  int32_t x = 0, y = 0;
  uint8_t kind = 255;
};

class NetGameLink {
 public:
  virtual ~NetGameLink() = default;

  // The pump sends every normal message at once while a battle runs or while the own man
  // carries the flag that server message 186 sub-code 82 sets.
  virtual bool BattleRunning() const { return false; }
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
  virtual void AddNotice(const std::string& /*text*/, int32_t /*colour*/) {}
  virtual void AddLogLine(const std::string& /*text*/, int32_t /*channel*/, int32_t /*flag*/,
                          int32_t /*speaker*/) {}
};

inline Global<NetGameLink> GameLink;

// The installed link, or the defaults when the game has installed none.
NetGameLink& Link();
