#include "windows/chat/commands/coin_exchange.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/item_table.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/net_port.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/lists/vorn_form.h"
#include "world/role/own_role.h"
#include "world/role/role_sync_info.h"

namespace {

constexpr int32_t kPieceRoom = 400;
constexpr uint16_t kTitleColour = 1397, kLineColour = 31;

// The prize of line n (1-based); null for a line past the table.
const TExchangeEntry* Prize(int64_t line) {
  if (line < 1 || size_t(line) > ExchangeList.size()) return nullptr;
  return &ExchangeList[size_t(line - 1)];
}

}  // namespace

void ShowCoinExchangeList() {
  if (!SelectionList) return;
  TVorn_Form& list = *SelectionList;
  list.BackPictureName = "lote02";
  list.SetBounds(250, 80, 263, 312);
  list.Title = "娱乐币兑换";
  list.TitleColor = kTitleColour;
  list.LargeTitle = true;
  list.TitleTop = 18;
  list.Subtitle = "奖品" + std::string(12, ' ') + "所需点数";
  list.SubtitleColor = kLineColour;
  list.SubtitleLeft = 32;
  list.LineColor = kLineColour;
  list.LineLeft = 32;
  list.CloseOnChoose = true;
  list.OnChoose = ExchangeCoinChosen;
  for (const TExchangeEntry& prize : ExchangeList) {
    uint16_t index = 0;
    const std::string name = GetItemDef(prize.item, index).Name();
    const std::string points = std::to_string(prize.cost);
    const size_t length = name.size() + points.size();
    const size_t gap = length < list.Subtitle.size() ? list.Subtitle.size() - length : 0;
    list.AddLine(name + std::string(gap, ' ') + points);
  }
  list.ShowForm(2);
  list.SetLineHeight(21);
}

void ExchangeCoinChosen(int32_t line) {
  if (ExchangeList.empty()) return;
  const TExchangeEntry* prize = Prize(line);
  if (!prize || !wb_Role1) return;
  const Twb_Role& role = *wb_Role1;
  if (prize->cost == 0)
    return Reach<ChatPort>().AddNotice("物品信息有误", 0);  // would allow any number
  const uint32_t coins = role.funCoins;
  if (coins < prize->cost) return Reach<ChatPort>().AddNotice("兑换点数不足", 0);
  int64_t most = coins / prize->cost;
  const int32_t room = kPieceRoom - role.CountCarriedPieces(false);
  if (room <= 0) return Reach<ChatPort>().AddNotice("空间或负重不足", 0);
  most = std::min<int64_t>(most, room);
  uint16_t index = 0;
  const uint8_t weight = GetItemDef(prize->item, index).Weight();
  if (weight != 0) {
    const int32_t spare = (CarryCapacityOf(role) - role.GetItemsWeight()) / weight;
    if (spare <= 0) return Reach<ChatPort>().AddNotice("空间或负重不足", 0);
    most = std::min<int64_t>(most, spare);
  }
  if (!TextInputForm) return;
  TextInputForm->AskNumberWithTag(
      uint32_t(line), "请输入要兑换的数量1.." + std::to_string(most), 0, int32_t(most),
      [](bool, int32_t count, uint32_t tag) { ExchangeQuantityEntered(count, tag); });
}

void ExchangeQuantityEntered(int32_t count, uint32_t line) {
  if (ExchangeList.empty()) return;
  const TExchangeEntry* prize = Prize(line);
  if (count <= 0 || !prize) return Reach<ChatPort>().AddNotice("物品信息有误", 0);
  const int64_t coins = wb_Role1 ? wb_Role1->funCoins : 0;
  if (int64_t(count) * prize->cost > coins) return Reach<ChatPort>().AddNotice("兑换点数不足", 0);
  if (ItemIndexOf(prize->item) == 0) return Reach<ChatPort>().AddNotice("物品信息有误", 0);
  const std::string message = {char(0x31),         char(0xC5),
                               char(line & 0xFF),  char(line >> 8 & 0xFF),
                               char(count & 0xFF), char(count >> 8 & 0xFF)};
  Reach<NetPort>().SendRaw(message);
}
