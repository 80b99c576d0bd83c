/*
 * Lets the player put three prizes in order by dragging pictures between a grid and three slots.
 * ShowContestPrizes checks the place, creates the window once and has ShowPrizes lay out that
 * place's row of the prize table. Each drop runs PrizeDropped, which swaps two pictures' contents,
 * so the pictures themselves hold the current choice and no separate list exists. Confirm reads
 * the slots back and sends their ids.
 */
#include "battle/tournaments/prize_form.h"

#include <string>
#include <utility>

#include "base/contest_prizes.h"
#include "base/file_log.h"
#include "battle/tournaments/prize_images.h"
#include "gfx/simplified_chinese.h"
#include "net/byte_helpers.h"
#include "net/requests_family_misc.h"
#include "ui/kit_draw.h"
#include "ui/kit_widget.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_button.h"
#include "ui/wb_scroll.h"

namespace {

constexpr int32_t kPrizeCandidates = 15, kPrizeIcon = 36;
constexpr uint8_t kPrizeChoiceRequest = 6;

}  // namespace

Twb_PrizeForm::Twb_PrizeForm() {
  SetBounds(140, 60, 511, 413);
  Visible = Enabled = true;
  Picture = FindKitPicture(IsSimplifiedChinese(0) ? "gif001s" : "gif001");
  for (int32_t n = 0; n < int32_t(Pictures.size()); ++n) {
    auto* picture = new Twb_PrizeImage(this);
    const bool slot = n >= kFirstSlot;
    // The grid is numbered down its columns: picture 4 is column 1, row 1, at (168, 131). Slots
    // run to the right: picture 19 is the second slot, at (158, 275).
    const int32_t left = slot ? 118 + 40 * (n - kFirstSlot) : 128 + 40 * (n / 3);
    const int32_t top = slot ? 275 : 91 + 40 * (n % 3);
    picture->SetBounds(left, top, kPrizeIcon, kPrizeIcon);
    picture->Visible = picture->Enabled = true;
    picture->OnDrop = [this](Twb_GrBasic* source, Twb_GrBasic* target) {
      PrizeDropped(source, target);
    };
    Pictures[size_t(n)] = picture;
  }
  // The slider, the arrows and cancel are drawn and do nothing: the candidates fit.
  Thumb = MakeKitWidget<Twb_ScrollButton>(*this, "scr003", 369, 115, 24, 20);
  Thumb->Orientation = 1;
  Thumb->SetMin(115);
  Thumb->SetMax(115);
  UpButton = MakeKitWidget<Twb_Button>(*this, "gif004", 373, 91, 16, 18);
  DownButton = MakeKitWidget<Twb_Button>(*this, "gif005", 373, 192, 16, 18);
  OkButton = MakeKitWidget<Twb_Button>(*this, "gif002", 102, 337, 97, 30);
  OkButton->OnClick = [this] { Confirm(); };
  CancelButton = MakeKitWidget<Twb_Button>(*this, "gif003", 316, 337, 97, 30);
}

void Twb_PrizeForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
}

void Twb_PrizeForm::ClearPrizes() {
  for (Twb_PrizeImage* picture : Pictures) picture->SetItem(0);
}

void Twb_PrizeForm::ShowPrizes(const std::vector<uint16_t>& chosen, uint8_t place) {
  ClearPrizes();
  // The place must be 1..3 here, since 0 would wrap to a huge index; ShowContestPrizes turns other
  // places away beforehand.
  const auto& row = ContestPrizeTable[size_t(place - 1)];
  // Column j (1..15) of the row is row[j - 1].
  if (chosen.empty()) {
    for (int32_t j = 1; j <= kPrizeCandidates; ++j) {
      // Candidates 1 to 3 go to the slots. Candidate 4 takes cell (0, 0), 9 takes (5, 0), 10
      // starts the second row at (0, 1) and 15 ends it at (5, 1).
      Twb_PrizeImage* picture =
          j <= kSlots ? Slot(j) : GridCell((j - 4) % kColumns, (j - 4) / kColumns);
      picture->ItemId = row[size_t(j - 1)];
      picture->Locked = false;
    }
    return;
  }
  // One element more than there are candidates, so columns 1..15 index it directly and 0 can mean
  // no match.
  std::array<bool, kPrizeCandidates + 1> taken{};
  int32_t nextSlot = 1;
  for (size_t i = 0; i < chosen.size() && i < size_t(kChosenLimit); ++i) {
    int32_t column = 0;
    for (int32_t j = 1; j <= kPrizeCandidates && column == 0; ++j)
      if (row[size_t(j - 1)] == chosen[i]) column = j;
    // A fourth matching id has no slot: its candidate stays in the grid.
    if (column == 0 || taken[size_t(column)] || nextSlot > kSlots) continue;
    // The slot number moves on only for an accepted id, so an unknown or repeated id leaves no gap
    // between the slots.
    Slot(nextSlot++)->SetItem(chosen[i]);
    taken[size_t(column)] = true;
  }
  int32_t cell = 0;
  for (int32_t j = 1; j <= kPrizeCandidates; ++j) {
    const uint16_t id = row[size_t(j - 1)];
    // Skipped columns do not advance the cell, so the grid fills without holes: the eighth id
    // shown has cell 7 and lands in column 1, row 1.
    if (taken[size_t(j)] || id == 0) continue;
    GridCell(cell % kColumns, cell / kColumns)->SetItem(id);
    ++cell;
  }
}

void Twb_PrizeForm::Confirm() {
  for (int32_t n = 1; n <= kSlots; ++n) {
    if (Slot(n)->Locked) return Reach<ChatPort>().AddNotice("请设定前三顺位奖品", 0);
  }
  std::string ids;
  // The ids are packed in slot order, which carries the player's ranking.
  for (int32_t n = 1; n <= kSlots; ++n) ids += PackWord(Slot(n)->ItemId);
  if (auto* sender = MiscFamilySender()) sender->SendRaceCommand(kPrizeChoiceRequest, ids);
  if (MenuHandler) MenuHandler->HideLater(this);
}

void Twb_PrizeForm::PrizeDropped(Twb_GrBasic* source, Twb_GrBasic* target) {
  auto* from = dynamic_cast<Twb_PrizeImage*>(source);
  auto* to = dynamic_cast<Twb_PrizeImage*>(target);
  if (!from || !to) return;
  // The lock travels with the id, so a picture that receives an empty entry becomes locked and
  // Confirm notices an emptied slot.
  std::swap(from->ItemId, to->ItemId);
  std::swap(from->Locked, to->Locked);
}

void ShowContestPrizes(const std::vector<uint16_t>& chosen, uint8_t place) {
  if (place < 1 || place > 3) {
    WriteClientLog("contest prizes: place " + std::to_string(place) + " has no prizes, not shown");
    return;
  }
  if (!PrizeForm) {
    PrizeForm.Create();
    if (MenuHandler) MenuHandler->AddForm(PrizeForm.get());
  }
  PrizeForm->ShowPrizes(chosen, place);
  if (MenuHandler) MenuHandler->SetFocus(PrizeForm.get());
}
