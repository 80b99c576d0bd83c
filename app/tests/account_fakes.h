// The kit and game links of the account windows' tests: the stage, the game-master flag and the
// known players they answer with, the notices they keep and the own man's place.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "net/game_link.h"
#include "ui/kit_link.h"

class FakeKit : public KitGameLink {
 public:
  KitStage Stage() const override { return {true, stage}; }
  bool BattleRunning() const override { return battle; }
  bool GameMaster() const override { return gameMaster; }
  void AddNotice(const std::string& text, int32_t colour) override;
  void ClearMessageLog() override { notices.push_back("(log cleared)"); }
  bool FindPlayerByName(const std::string& name, KitPlayer& player) const override;
  std::vector<KitPlayer> KnownPlayers() const override;

  int32_t stage = 3;
  bool battle = false;
  bool gameMaster = false;
  std::map<std::string, int32_t> players;  // name -> id
  std::vector<std::string> notices;
};

class FakeNet : public NetGameLink {
 public:
  OwnManPlace OwnMan() const override { return own; }
  OwnManPlace own{1234567, 100, 480, 320};
};
