// The game around item use for its tests: the own role and own man, the inventory window, a
// battle, an advanced-skill object and the later windows as fakes that record what they are
// told, the scene's map, and a connection that keeps the requests.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/globals.h"
#include "base/item_table.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/skills_port.h"
#include "ui/tests/kit_fixture.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/items/use/item_use.h"
#include "windows/items/use/item_use_windows.h"
#include "world/ports/events_port.h"
#include "world/ports/trade_port.h"
#include "world/role/rules/battle_running.h"

class RecordingItemSide;
class RecordingKitLink;
class Twb_ItemForm;
class Twb_Role;

struct UseBattle final : public BattlePort, public BattleStagePort {
  bool AttributeWeaponEffectRunning() const override { return attributeEffect; }
  int32_t ClayFigureCounter() const override { return clayFigure; }
  void SetClayFigure(int32_t item) override { clayFigure = item; }
  int32_t OwnSafeZoneValue() const override { return safeZone; }
  int32_t OwnInnerForce() const override { return innerForce; }
  bool OwnFighterReady() const override { return ready; }
  void CancelCommand() override { calls.push_back("cancel"); }
  void UseItemInBattle(uint16_t id, uint16_t, uint8_t) override {
    calls.push_back("item " + std::to_string(id));
  }
  void NoteSummonItem(uint16_t id) override { calls.push_back("summons " + std::to_string(id)); }

  bool running = false;
  uint8_t kind = 0;
  int32_t number = 0;
  bool attributeEffect = false;
  int32_t clayFigure = 0;
  int32_t safeZone = 0;
  int32_t innerForce = 0;
  bool ready = true;
  std::vector<std::string> calls;
};

struct UseSkills final : public SkillsPort {
  bool PillRunning(int32_t n) const override { return pills.count(n) != 0; }
  void StorePill(int32_t n, uint16_t id, uint16_t, uint8_t) override { stored.emplace_back(n, id); }
  void SetPillRunning(int32_t n, uint32_t value) override {
    if (value != 0) pills.insert(n);
  }
  uint8_t TonicCount(int32_t k) const override { return tonics[size_t(k)]; }
  uint8_t DoublingByte() const override { return doubling; }
  void SetDoublingByte(uint8_t grade) override { doubling = grade; }
  bool PendingSlotFree(int32_t k) const override { return !pending[size_t(k)]; }
  void FillPendingSlot(int32_t k, uint16_t, uint16_t, uint8_t) override {
    pending[size_t(k)] = true;
  }
  void OpenDrillWindow(uint16_t item) override { drills.push_back(item); }

  std::set<int32_t> pills;
  std::vector<std::pair<int32_t, uint16_t>> stored;
  std::array<uint8_t, 3> tonics{};
  uint8_t doubling = 0;
  std::array<bool, 2> pending{};
  std::vector<uint16_t> drills;
};

struct UseHooks final : public ItemsPort,
                        public ChatPort,
                        public SeaPort,
                        public TradePort,
                        public EventsPort,
                        public RolePort,
                        public SkillsPort {
  bool UseFamily(ItemFamily family, const UsePiece& piece) override {
    families.emplace_back(family, piece.id);
    if (openWindows) {
      const FamilyAnswer answer = UseWindowFamily(family, piece);
      if (answer != FamilyAnswer::kNotHeld) return answer == FamilyAnswer::kDone;
    }
    return familyTakes;
  }
  void RememberPiece(uint16_t id, uint16_t value, uint8_t count) override {
    remembered.push_back(id);
    if (openWindows)
      Panel().lastItem = id, Panel().lastItemValue = value, Panel().lastItemByte = count;
  }
  void RememberSlot(int32_t slot) override { rememberedSlot = slot; }
  int32_t RememberedSlot() const override { return rememberedSlot; }
  void StartQuickSpending(uint16_t, int32_t step) override { quickStep = step; }
  int32_t PetId() const override { return petId; }
  bool OwnShipMoving() const override { return shipMoving; }
  void OpenItemSlotMachine(uint16_t id) override {
    opened.push_back("slot machine " + std::to_string(id));
  }
  void ShowCardWindow(uint16_t id) override { opened.push_back("card " + std::to_string(id)); }
  void SetUsedItemKind(uint8_t count) override { usedKind = count; }
  void SetBarItem(uint16_t id) override { barItem = id; }
  void ReleaseBagSlot(int32_t bag, int32_t slot) override {
    opened.push_back("release " + std::to_string(bag) + " " + std::to_string(slot));
  }

  std::vector<std::pair<ItemFamily, uint16_t>> families;
  bool familyTakes = true;
  // The window families open their windows (as the shell has them do).
  bool openWindows = false;
  int32_t rememberedSlot = -1;
  std::vector<uint16_t> remembered;
  int32_t quickStep = 0;
  int32_t petId = 0;
  bool shipMoving = false;
  uint8_t usedKind = 0;
  uint16_t barItem = 0;
  std::vector<std::string> opened;
};

class ItemUseTest : public KitTest {
 protected:
  static constexpr int32_t kOwnId = 4000;

  void SetUp() override;
  void TearDown() override;

  // An item definition: kind (which also selects the bag), use class and its parameter.
  ItemDef& Define(uint16_t id, uint8_t kind, uint8_t useClass = 0, int32_t useParam = 0);
  // A piece added to the bag of its kind (defined with a kind of bag 3 when it has none); its
  // slot.
  int32_t Give(uint16_t id, uint16_t value = 0, uint8_t count = 0, uint8_t state = 0);
  // A right press on the piece at the slot of the bag, as the inventory reads it.
  void Use(int32_t bag, int32_t slot);
  // Gives the piece and presses it.
  void GiveAndUse(uint16_t id, uint16_t value = 0, uint8_t count = 0);
  // The requests queued so far as hexadecimal bytes; the queues are emptied.
  std::vector<std::string> Sent();
  // The code bytes of the requests queued so far; the queues are emptied.
  std::vector<std::string> SentHeads(size_t bytes = 1);
  std::vector<std::string> Notices() const;
  bool Hidden() const;
  void ClearRecords();

  RecordingKitLink* kit_ = nullptr;
  RecordingItemSide* side_ = nullptr;
  UseBattle* battle_ = nullptr;
  UseSkills* skills_ = nullptr;
  UseHooks* hooks_ = nullptr;
  Twb_Role* role_ = nullptr;
  Twb_ItemForm* form_ = nullptr;
};
