// The war shop window: the goods of the map's shop table on the buy side, the own hero's six item
// places on the sell side. A click on a good asks to buy it, a click on an own item to sell it;
// the server answers through the hero table, which the own grid follows.
#pragma once

#include <cstdint>

#include "battle/war/war_shop_table.h"
#include "ui/form_global.h"
#include "ui/wb_menu.h"

class TVorn_Grid;
class Twb_CloseButton;
class Twb_TabButton;

class TTal_DotaStore : public Twb_Form {
 public:
  static constexpr uint8_t kBuySide = 0, kSellSide = 1;

  // Builds the window over the goods and, when their table file was found, the own hero's items.
  explicit TTal_DotaStore(const DotaStoreGoods& goods);

  void Paint() override;
  // Focused and modal.
  void Show();

  // A click on a good: the request to buy one when the buy side is active, the gold suffices
  // and the own hero has a free item place.
  void BuyItem(uint16_t item);
  // A click on an own item: the request to sell the first place holding it with that count.
  void SellItem(uint16_t item, uint8_t count);
  // One item place of the own hero changed: its old cell goes, its new item comes.
  void OwnItemChanged(uint16_t oldItem, uint8_t oldCount, uint16_t item, uint8_t count);

  Twb_CloseButton* CloseButton = nullptr;
  Twb_TabButton* BuyTab = nullptr;
  Twb_TabButton* SellTab = nullptr;
  uint8_t Mode = kBuySide;
  TVorn_Grid* GoodsGrid = nullptr;
  TVorn_Grid* OwnGrid = nullptr;

 private:
  void FillOwnGrid();

  DotaStoreTable table_;
};

// The open shop; empty while it is closed.
inline FormGlobal<TTal_DotaStore> DotaStore;
