/*
 * Builds the receive window and turns its clicks into calls on BackHandle, which owns the entries;
 * the window itself holds just the list, its click timers and its background. A click on a line
 * goes to SendTake with the key of the matching place, the refresh button to TryRefresh, and leave
 * and close both to the handler's Close. BackHandle is tested before each use, as the window can
 * be painted or clicked without one.
 */
#include "features/trade/reward_bag_form.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "features/trade/reward_bag.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/wb_button.h"
#include "windows/items/pets/pet_widgets.h"

namespace {

constexpr uint16_t kBagScrollText = 0xFFE0, kBagCountText = 0x07E0;

Twb_Button* BagScrollButton(Twb_GrBasic* parent, const char* picture, int32_t top,
                            TNotifyEvent click) {
  Twb_Button* button = MakePetButton(parent, picture, false, 357, top, 18, 20, std::move(click));
  button->TextColor = kBagScrollText;
  return button;
}

void CloseRewardBag() {
  if (BackHandle) BackHandle->Close();
}

}  // namespace

void NQV_ListBoxBack::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (!ClickWatch.Passed(kTakeIntervalMs)) return;
  ClickWatch.Start();
  const int32_t line = LineAt(x, y);
  if (line >= 0) Clicked = line;
  const int32_t number = Clicked + 1;
  if (!BackHandle || number < 1 || number > NQV_BackHandle::kPlaces) return;
  BackHandle->SendTake(BackHandle->Places[size_t(number - 1)].key, number);
}

void NQV_ListBoxBack::ShowLineInfo(int32_t line, int32_t x, int32_t y) {
  if (!BackHandle || line < 0 || line >= NQV_BackHandle::kPlaces) return;
  Reach<ItemsPort>().ShowItemInfo(uint16_t(BackHandle->Places[size_t(line)].item), 0, -1, x, y,
                                  0);
}

NQV_BackFormReciveObj::NQV_BackFormReciveObj() {
  SetBounds(230, 80, 232, 278);
  SetBorderWidth(4);
  Enabled = true;
  Background = FindKitPicture("get003");
  List = new NQV_ListBoxBack(this);
  List->SetBounds(38, 44, 320, 280);
  BagScrollButton(this, "Scr001", 34, [this] { List->ScrollUp(); });
  BagScrollButton(this, "Scr002", 313, [this] { List->ScrollDown(); });
  MakePetButton(this, "yes001", false, 140, 329, 48, 20, [this] { RefreshClicked(); });
  MakePetButton(this, "yes002", false, 210, 329, 48, 20, CloseRewardBag);
  auto* close = new Twb_Button(this);
  close->Picture = FindKitPicture("cls002");
  close->SetBounds(370, 20, 16, 16);
  close->Visible = true;
  close->Enabled = true;
  close->OnClick = CloseRewardBag;
}

// The first test also keeps the unsigned subtraction from wrapping. At 500 ms the text shows 59500
// / 1000 = 59 seconds; in the last second the division gives 0 and 1 is shown instead.
std::string NQV_BackFormReciveObj::RefreshText(uint32_t elapsedMs) {
  if (elapsedMs > NQV_BackHandle::kRefreshIntervalMs) return "刷新时间:可刷新";
  char text[48];
  std::snprintf(text, sizeof text, "刷新时间:%d秒",
                int(std::max<uint32_t>((NQV_BackHandle::kRefreshIntervalMs - elapsedMs) / 1000, 1)));
  return text;
}

void NQV_BackFormReciveObj::Paint() {
  if (!Visible) return;
  DrawKitPicture(Background, Left, Top, true);
  const int32_t count = BackHandle ? BackHandle->EntryCount : 0;
  // Without a handler the elapsed time is the largest value, which RefreshText shows as ready to
  // refresh.
  const uint32_t elapsed = BackHandle ? BackHandle->RefreshWatch.Elapsed() : UINT32_MAX;
  const int32_t y = Top + 337;
  DrawKitText(0, Left + 270, y, 1, "已存放" + std::to_string(count), 18, 180, 0, kBagCountText, 0);
  DrawKitText(0, Left + 340, y, 1, "种物品", 18, 180, 0, kBagCountText, 0);
  DrawKitText(0, Left + 20, y, 1, RefreshText(elapsed), 18, 180, 0, kBagCountText, 0);
}

void NQV_BackFormReciveObj::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawChildren(handler);
}

// The button's own pause of 2000 ms runs beside the handler's minute. It starts after each try
// that gets through, even one TryRefresh turns down.
void NQV_BackFormReciveObj::RefreshClicked() {
  if (!RefreshButtonWatch.Passed(kRefreshButtonIntervalMs)) {
    return Reach<ChatPort>().AddNotice("还未到刷新时间", 0);
  }
  if (BackHandle) BackHandle->TryRefresh();
  RefreshButtonWatch.Start();
}
