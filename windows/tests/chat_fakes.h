// The kit and game links of the chat tests: the players, friends and battle state they answer
// with, the items they are asked to show and the men around the own one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/kit_records.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/shell_port.h"

// Answers from public fields that a test fills in beforehand. The two player searches are defined
// with the fixture and scan players in order.
class FakeKit : public BattlePort, public ItemsPort, public ShellPort, public MenPort {
 public:
  bool BattleRunning() const override { return battle; }
  int32_t BattleKind() const override { return battleKind; }
  bool FindPlayerById(int32_t id, KitPlayer& player) const override;
  bool FindPlayerByName(const std::string& name, KitPlayer& player) const override;
  std::vector<std::string> FriendNames() const override { return friendNames; }
  std::vector<KitPlayer> KnownPlayers() const override { return players; }
  void ShowItemInfo(uint16_t item, uint16_t value, int32_t, int32_t x, int32_t y,
                    uint8_t count) override {
    // The fields are stored in the order of Shown, not of the parameters: the count moves ahead of
    // the value, and the unnamed third argument is dropped.
    shownItems.push_back({item, count, value, x, y});
  }

  struct Shown {
    uint16_t item, count;
    int32_t value, x, y;
  };
  bool battle = false;
  int32_t battleKind = 0;
  std::vector<KitPlayer> players;
  std::vector<std::string> friendNames;
  std::vector<Shown> shownItems;
};

// Gives the own man's place, the scene mode and the lists of men and friends, and keeps what the
// latest query asked for.
class FakeNet : public MenPort, public ScenePort, public ShellPort {
 public:
  OwnManPlace OwnMan() const override { return own; }
  int32_t SceneMode() const override { return sceneMode; }
  std::vector<int32_t> VisibleManIds(size_t limit) const override {
    // The limit is recorded but not applied: with a limit of 2 and five ids in visible, all five
    // come back. A test checks visibleLimit to see what was asked.
    visibleLimit = limit;
    return visible;
  }
  std::vector<int32_t> ManIdsAround(int32_t dx, int32_t dy, size_t limit) const override {
    // Holds the latest query only, as three numbers: dx 3, dy 4 and limit 20 give {3, 4, 20}. It
    // stays empty until the first query.
    aroundAsked = {dx, dy, int32_t(limit)};
    return around;
  }
  std::vector<FriendEntry> Friends() const override { return friends; }

  OwnManPlace own;
  int32_t sceneMode = 0;
  std::vector<int32_t> visible, around;
  std::vector<FriendEntry> friends;
  // Mutable, because the const queries write to these two.
  mutable size_t visibleLimit = 0;
  mutable std::vector<int32_t> aroundAsked;
};
