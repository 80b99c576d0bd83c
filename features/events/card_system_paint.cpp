// What the card window draws each frame: its pictures, the set or bonus view, the cells of the
// owned cards on the current page, the selected set's slots and reward, stamps and ticks.
#include <cstdio>
#include <string>

#include "base/item_table.h"
#include "features/events/card_system.h"
#include "ui/kit_draw.h"
#include "ui/ports/shell_port.h"
#include "ui/scroll_list_box.h"
#include "ui/vorn_scroll.h"

namespace {

enum CardPicture { kBg, kBr1, kF1, kF2, kF3, kBr3, kBox, kR1, kR2, kIc1, kTk, kR3 };
constexpr const char* kGoldMarkup = "[[[fontcolor=Gold]]]";

void CardText(int32_t x, int32_t y, const std::string& text, uint16_t colour, int32_t width = 300) {
  DrawKitText(0, x, y, 1, text, 16, width, 0, colour, 0);
}

}  // namespace

// Order matters: the view code places and shows the cells before the children are drawn, and the
// stamp and ticks come last so that they lie on top.
void TCard_System::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  DrawKitPicture(pictures_[kBg], 65, 37, true);
  DrawKitPicture(pictures_[kBr1], 75, 47, true);
  DrawKitPicture(pictures_[kF1], 82, 123, true);
  CardText(90, 133, "套组名称　　　　　　　　状态", 0xFFE0);
  // Row texts are renewed each frame, so a newly filed card changes the tally without refilling
  // the list.
  for (size_t line = 0; line < LineMap.size() && line < SetList->Lines.size(); ++line)
    SetList->Lines[line] = GetSetLine(LineMap[line]);
  if (Mode == 1) DrawBonusView(handler);
  if (Mode == 2) DrawSetView();
  if (MouseInside(handler)) handler.ClaimMouseOver(this);
  for (int32_t i = Children.Count() - 1; i >= 0; --i) Children.Get(i)->Draw(handler);
  const TCard_Set* selected = GetSelectedSet();
  if (Mode == 2 && selected && Reach<ShellPort>().IsCardSetClaimed(selected->id))
    DrawKitPicture(pictures_[kR3], 670, 367, true);
  const int32_t top = SetList->Position();
  // Ten rows fit, 23 apart: the third visible row has its tick at y 162 + 46 = 208. A negative top
  // ends the loop at once.
  for (int32_t line = top; line < top + 10 && line >= 0 && size_t(line) < LineMap.size(); ++line) {
    const size_t position = LineMap[size_t(line)];
    const int32_t collected = CountCollected(position);
    // The test for 0 keeps a tick off sets that have no cards.
    if (collected != 0 && collected == CountCards(position))
      DrawKitPicture(pictures_[kTk], 282, 162 + 23 * (line - top), true);
  }
}

void TCard_System::DrawBonusView(Twb_MenuHandler& handler) {
  const int32_t completed = CountCompletedSets();
  bool gold = true;
  for (size_t i = 0; i < Bonuses.size() && i < BonusList->Lines.size(); ++i) {
    // Once a row is not reached, the rows after it stay plain too. With 6 completed sets and needs
    // of 5, 10 and 15, only the first is gold.
    gold = gold && completed >= Bonuses[i].setsNeeded;
    // Built anew from the bonus, so the markup does not pile up frame after frame.
    BonusList->Lines[i] = (gold ? kGoldMarkup : "") + BonusLine(Bonuses[i]);
  }
  BonusList->SetVisible(true);
  DrawKitPicture(pictures_[kF3], 371, 123, true);
  CardText(386, 133, "完成套组", 0xFFE0);
  CardText(477, 133, "附加效果", 0xFFE0);
  char text[64];
  std::snprintf(text, sizeof text, "已完成套组：%d/%d", completed, int(Sets.size()));
  DrawKitText(2, 530, 487, 1, text, 24, 170, 0, 0xFFFF, 0);
  // The same 170 by 24 area as the total drawn above; the explanation shows while the mouse is
  // over it.
  if (handler.MouseX >= 530 && handler.MouseX < 700 && handler.MouseY >= 487 &&
      handler.MouseY < 511) {
    DrawKitText(0, 530, 467, 0, "完成套组以领取奖励成功为基准", 16, 180, 0xF800, 0x07E0, 0);
  }
}

void TCard_System::DrawSetView() {
  BonusList->SetVisible(false);
  DrawKitPicture(pictures_[kF2], 371, 123, true);
  CardText(391, 133, "套组介绍与内容", 0xFFE0);
  DrawKitPicture(pictures_[kBr3], 620, 357, true);
  CardText(625, 387, "奖　励", 0xFFFF);
  // The first two boxes lie under the reward cells, the third under the money icon.
  for (int32_t y : {356, 396, 436}) DrawKitPicture(pictures_[kBox], 646, y, true);
  const TCard_Set* set = GetSelectedSet();
  if (set) CardText(391, 163, set->description, 0xFFFF, 350);
  for (int32_t r = 0; r < 4; ++r) {
    for (int32_t c = 0; c < 5; ++c) DrawKitPicture(pictures_[kBox], 370 + 40 * c, 355 + 40 * r, true);
  }
  // Must precede the page loop: it hides all owned cells, and the loop shows those of this page
  // again.
  FillOwnedCards();
  // The scroll position counts rows: position 2 starts at cell 10 and shows up to cell 29.
  const int32_t first = 5 * CardScroll->Position;
  for (int32_t i = 0; i < 20; ++i) {
    const int32_t at = first + i;
    if (at < 0 || at >= kOwnedCells) continue;
    TCard_ItemImage* cell = OwnedCells[size_t(at)];
    if (cell->ItemId == 0) continue;
    // Follows the grid of boxes drawn above: i = 7 is column 2, row 1, at 450, 395.
    cell->PlaceAt(370 + 40 * (i % 5), 355 + 40 * (i / 5));
    cell->Visible = true;
  }
  for (int32_t k = 1; k <= TCard_Set::kSlots; ++k) {
    TCard_ItemImage* cell = SlotCells[size_t(k - 1)];
    // With no selected set each id is 0, which hides all slots and keeps set from being used
    // below.
    const uint16_t id = set ? set->cards[size_t(k - 1)] : 0;
    cell->Visible = id != 0;
    if (id == 0) continue;
    cell->Show(-1, id, 0, 0);
    // Drawn now, so the card's icon, painted later with the children, lies over the filed or
    // unfiled background.
    DrawKitPicture(pictures_[Reach<ShellPort>().HasCard(set->id, k) ? kR1 : kR2], cell->DrawX,
                   cell->DrawY, true);
  }
  if (!set) return;
  char text[32];
  const struct {
    uint16_t id;
    uint8_t count;
  } rewards[] = {{set->rewardItem1, set->rewardCount1}, {set->rewardItem2, set->rewardCount2}};
  for (size_t i = 0; i < 2; ++i) {
    RewardCells[i]->Show(-1, rewards[i].id, 0, 0);
    RewardCells[i]->Visible = rewards[i].id != 0;
    // Id 0 means no such reward: the cell is hidden and no count is written.
    if (rewards[i].id == 0) continue;
    std::snprintf(text, sizeof text, "x%d", int(rewards[i].count));
    CardText(686, 370 + 40 * int32_t(i), text, 0xFFFF, 60);
  }
  if (set->rewardMoney != 0) {
    DrawKitPicture(pictures_[kIc1], 646, 436, true);
    std::snprintf(text, sizeof text, "x%u", unsigned(set->rewardMoney));
    CardText(686, 450, text, 0xFFFF, 60);
  }
}
