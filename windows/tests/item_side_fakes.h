// Fakes of the game above windows/ for the item side's tests: what the kit link and the item
// side link are told, and the states they answer with.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/ports/battle_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/net_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/shell_port.h"
#include "windows/items/scene_numbers.h"

// ShowItemInfo fills this with a braced list in its own parameter order, so the fields must stay
// in that order: id, value, price, x, y, count.
struct FakeItemInfo {
  uint16_t id = 0, value = 0;
  int32_t price = 0, x = 0, y = 0;
  uint8_t count = 0;
};

// Appends what it is told to public lists in call order; nothing here clears them, so a test
// empties a list itself before it checks a later step. The class is left open for derivation
// because the item-use fixture overrides BattleRunning with its own battle state.
class RecordingKitLink : public BattlePort,
                         public ChatPort,
                         public NetPort,
                         public ItemsPort,
                         public ShellPort {
 public:
  void AddNotice(const std::string& text, int32_t colour) override {
    notices.emplace_back(text, colour);
  }
  void SendRaw(const std::string& message) override { sent.push_back(message); }
  bool BattleRunning() const override { return battle; }
  // Kind 3 is compared first and wins when both ids are equal. Both start at 0, so id 0 answers 3
  // until a test sets gearKind3Id.
  int32_t SpecialGearKind(uint16_t id) const override {
    return id == gearKind3Id ? 3 : id == gearKind1Id ? 1 : -1;
  }
  void ShowItemInfo(uint16_t item, uint16_t value, int32_t price, int32_t x, int32_t y,
                    uint8_t count) override {
    shown.push_back({item, value, price, x, y, count});
  }

  std::vector<std::string> FriendNames() const override { return friendNames; }
  // The notices' texts without their colours.
  std::vector<std::string> NoticeTexts() const {
    std::vector<std::string> texts;
    for (const auto& [text, colour] : notices) texts.push_back(text);
    return texts;
  }

  std::vector<std::pair<std::string, int32_t>> notices;
  std::vector<std::string> sent;
  std::vector<std::string> friendNames;
  std::vector<FakeItemInfo> shown;
  bool battle = false;
  uint16_t gearKind3Id = 0, gearKind1Id = 0;
};

// Answers come from public fields the test sets beforehand, while orders are appended or counted.
class RecordingItemSide : public RolePort,
                          public ShellPort,
                          public ChatPort,
                          public ItemsPort,
                          public ScenePort,
                          public MenPort {
 public:
  ItemSideStates States() const override { return states; }
  // Null until a test sets the window. The array is indexed without a check, so the enum's value
  // must stay below 5.
  Twb_GrBasic* SystemWindow(SysWindow which) const override { return windows[size_t(which)]; }
  // Five links fit: after the fifth insert chatLinks is 5 and the answer turns false.
  // InsertChatItemLink does not check this itself, so the caller has to ask first.
  bool ChatTakesItemLink() const override { return chatLinks < 5; }
  void InsertChatItemLink(const std::string& bytes) override {
    chat += bytes;
    ++chatLinks;
  }
  // Reports success each time, so the path for a menu that fails to open is not reached with this
  // fake.
  bool OpenItemActionMenu(const std::string& text) override {
    menus.push_back(text);
    return true;
  }
  void DropBagItem(int32_t bag, int32_t slot) override { drops.emplace_back(bag, slot); }
  void ShowMazeMap() override { ++mazeMaps; }
  void BeginSummonsPick(uint16_t id) override { picks.push_back(id); }
  void UseQuickSlot(int32_t slot) override { quickUses.push_back(slot); }
  // With jailMap left at 0, map 0 counts as the jail.
  bool IsJailMap(uint16_t map) const override { return map == jailMap; }
  int32_t GroundItemCount() const override { return groundItems; }
  std::string TrainingBlock() const override { return trainingBlock; }

  ItemSideStates states;
  std::array<Twb_GrBasic*, 5> windows{};
  int32_t chatLinks = 0;
  std::string chat;
  std::vector<std::string> menus;
  std::vector<std::pair<int32_t, int32_t>> drops;
  int32_t mazeMaps = 0;
  std::vector<uint16_t> picks;
  std::vector<int32_t> quickUses;
  uint16_t jailMap = 0;
  int32_t groundItems = 0;
  std::string trainingBlock;
};
