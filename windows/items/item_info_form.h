// The item information pop-up: whenever the pointer rests on an item (a picture, a list line, a
// link in the message log) this one window shows the item's picture, name, price, effects,
// requirements, condition or uses, weight and description, with the extra lines many special
// items compute from their piece's 16-bit value.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/globals.h"
#include "ui/wb_label.h"
#include "ui/wb_menu.h"

class ItemDef;
struct ItemInfoWeapon;

class Twb_ItemInfoForm : public Twb_PopForm {
 public:
  static constexpr int32_t kWidth = 316, kHeight = 288;

  Twb_ItemInfoForm();

  // The background, the item's large picture and the description; the labels are children.
  void Paint() override;
  // Never under the mouse: it stands centred on the pointer over the item it describes.
  void Draw(Twb_MenuHandler& handler) override;

  // Fills every label for the piece (price -1: the item's own price rules) and opens the window
  // as the pop-up, centred on (x, y) and kept on the screen.
  void ShowItemInfo(uint16_t id, uint16_t value, int32_t price, int32_t x, int32_t y,
                    uint8_t count);
  // Closes it when it is open.
  void HideItemInfo();

  uint16_t ItemId = 0;
  uint16_t ItemValue = 0;
  uint8_t ItemCount = 0;
  std::string Description;

  Twb_FixedLabel* Title = nullptr;
  Twb_FixedLabel* Price = nullptr;
  std::array<Twb_FixedLabel*, 4> Right{};
  std::array<Twb_FixedLabel*, 2> Need{};
  std::array<Twb_FixedLabel*, 3> LeftLines{};
  Twb_FixedLabel* Weight = nullptr;
  Twb_FixedLabel* Count = nullptr;
  Twb_FixedLabel* Refusal = nullptr;
  std::array<Twb_FixedLabel*, 3> Gem{};
  std::array<Twb_FixedLabel*, 8> Extra{};
  Twb_FixedLabel* Proficiency = nullptr;

 private:
  // The two running line positions: the right column and the column under the picture.
  struct Columns {
    int32_t right = 140, left = 166;
  };

  Twb_FixedLabel* MakeLabel(int32_t x, int32_t y, int32_t width, uint16_t colour);
  void Place(int32_t x, int32_t y);
  void ClearLabels();
  static void Put(Twb_FixedLabel& label, const std::string& text, uint16_t colour);
  static void PutAt(Twb_FixedLabel& label, int32_t& y, const std::string& text, uint16_t colour);

  void PriceLine(const ItemDef& item, int32_t price, uint8_t count, Columns& at);
  void AttributeLines(const ItemDef& item, Columns& at);
  void TrainingLine(uint16_t id, uint16_t value, Columns& at);
  void PoisonStrength(const ItemDef& item, Columns& at);
  // The lines of items known by id; may zero the value or change the count.
  void SpecialItemLines(const ItemDef& item, uint16_t& value, uint8_t& count, int32_t x, int32_t y,
                        Columns& at);
  void TicketLines(uint16_t id, uint16_t value, Columns& at);
  void PackedValueLines(const ItemDef& item, uint16_t& value, uint8_t& count, Columns& at);
  void UsesOrCondition(const ItemDef& item, uint16_t value, uint8_t count, int32_t price,
                       Columns& at);
  void ShowRequirements(const ItemDef& item);
  void ForgedGear(const ItemDef& item);
  void ForgedLines(const ItemDef& item, const ItemInfoWeapon* weapon);
};

inline Global<Twb_ItemInfoForm> ItemInfoForm;
