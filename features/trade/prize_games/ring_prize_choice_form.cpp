/*
 * Lets the player choose prizes from three lists, then sends the choice and lays a shuffled ring
 * from it. The group table drives the whole form: list contents, pick limits, notices, headers and
 * the number of cells each prize takes. Open makes the window if needed and refills the lists,
 * MouseDown toggles lines, and Confirm goes on only with nine picks. The request carries the
 * picked ids alone; the random cell order is made here and stored on the own role.
 */
#include "features/trade/prize_games/ring_prize_choice_form.h"

#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "base/item_table.h"
#include "features/trade/unregister_window.h"
#include "gfx/simplified_chinese.h"
#include "net/msg_fields.h"
#include "net/msg_sender.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "world/role/own_role.h"
#include "world/role/role_routines.h"

namespace {

constexpr uint16_t kRingChoiceGroupA[] = {34130, 34150, 34190, 34110, 34210, 34170, 34361, 34381,
                                          34401, 34421, 34441, 34461, 34362, 34382, 34402, 34422,
                                          34442, 34462, 34363, 34383, 34403, 34423, 34443, 34463};
constexpr uint16_t kRingChoiceGroupB[] = {34350, 34310, 34330, 34230, 34270, 34290, 34250,
                                          28292, 28286, 28296, 28303, 28308, 28307, 28301};
constexpr uint16_t kRingChoiceGroupC[] = {58181, 28170, 28205, 28168, 58383, 31081, 28202, 28291,
                                          28172, 44015, 45421, 45422, 45423, 45424, 45425, 45426,
                                          45427, 45428, 45429, 45430, 45431, 45432, 45433, 45434,
                                          45435, 45436, 45437, 45438, 45439, 45440, 28285, 28173};

// Group C's five-piece prizes show "X5" after their names.
constexpr uint16_t kRingChoiceFiveFirst = 45421, kRingChoiceFiveLast = 45440;

// A group's list order matters: line n of its column shows prizes[n], and Confirm uses the line
// number to find the id again.
struct RingPrizeGroup {
  std::span<const uint16_t> prizes;
  size_t picks;   // allowed picks
  size_t copies;  // cells each pick takes on the ring
  // Only the start of the header; Paint adds the numbers and the closing bracket.
  const char* header;
  const char* full;
};

// The numbers must agree with two constants: picks 1 + 3 + 5 = 9 is kPicks, and cells 1 x 1 + 3 x
// 2 + 5 x 3 = 22 is kRingCells. Changing a group means checking both sums.
constexpr RingPrizeGroup kRingPrizeGroups[TTal_Laba_Select2::kGroups] = {
    {kRingChoiceGroupA, 1, 1, "A:组奖品 (", "A:组选项上限已满"},
    {kRingChoiceGroupB, 3, 2, "B:组奖品 (", "B:组选项上限已满"},
    {kRingChoiceGroupC, 5, 3, "C:组奖品 (", "C:组选项上限已满"},
};

constexpr size_t kRingCells = 22;
constexpr uint16_t kRingChoiceTitleColour = 0xFC00, kRingChoiceHeaderColour = 0x001F;

constexpr int32_t kRingChoiceRowWidth = 132, kRingChoiceShownRows = 14;

// The columns repeat every 200 pixels: group 1 has its rows from 18 + 200 = 218 to 350 and its
// arrows at 364.
PickColumnLayout RingGroupLayout(int32_t g) {
  return {.rowLeft = 18 + 200 * g,
          .rowRight = 18 + 200 * g + kRingChoiceRowWidth,
          .rowTop = 80,
          .arrowX = 164 + 200 * g,
          .upY = 60,
          .downY = 368,
          .thumbX = 165 + 200 * g,
          .thumbMin = 78,
          .thumbMax = 350,
          .pageRows = kRingChoiceShownRows};
}

std::string RingPrizeLineText(uint16_t id, bool fivePieces) {
  uint16_t index = 0;
  std::string name = GetItemDef(id, index).Name();
  // The list mixes single and five-piece prizes, so the id range decides: 45421 gets the suffix,
  // 28285 doesn't.
  if (fivePieces && id >= kRingChoiceFiveFirst && id <= kRingChoiceFiveLast) name += "X5";
  return name;
}

}  // namespace

TTal_Laba_Select2::TTal_Laba_Select2() {
  SetBounds(150, 60, 600, 400);
  SetBorderWidth(8);
  UseFrameSet2();
  Picture = FindKitPicture("ash005");
  track_ = FindKitPicture("scr004");
  Enabled = true;
  auto* close = new Twb_CloseButton(this);
  close->Picture = FindKitPicture("cls002");
  close->SetBounds(565, 5, 16, 16);
  close->OnClick = [] { CloseWindow(); };
  auto* confirm = new Twb_Button(this);
  confirm->Picture = FindKitPicture(IsSimplifiedChinese(0) ? "log011s" : "log011");
  confirm->SetBounds(506, 24, 48, 20);
  confirm->OnClick = [this] { Confirm(); };
  for (size_t g = 0; g < kGroups; ++g) {
    // The limit comes from the group table, so the column's refusal and the notice in MouseDown
    // follow the same number.
    columns_[g] = std::make_unique<PrizePickColumn>(*this, RingGroupLayout(int32_t(g)),
                                                    int32_t(kRingPrizeGroups[g].picks));
  }
}

void TTal_Laba_Select2::Open() {
  if (!TalLabaSelect2Form) {
    TTal_Laba_Select2& window = TalLabaSelect2Form.Create();
    if (MenuHandler) MenuHandler->AddForm(&window);
  }
  // Runs for a window that is already open as well, so opening again discards the picks made so
  // far.
  TalLabaSelect2Form->FillPrizeLists();
}

// Unregisters the form while the global still holds it, since the pointer is taken from there;
// with no window open it does nothing.
void TTal_Laba_Select2::CloseWindow() {
  if (!TalLabaSelect2Form) return;
  UnregisterWindow(TalLabaSelect2Form.get());
  TalLabaSelect2Form.FreeLater();
}

void TTal_Laba_Select2::FillPrizeLists() {
  for (size_t g = 0; g < kGroups; ++g) {
    std::vector<std::string> lines;
    for (uint16_t id : kRingPrizeGroups[g].prizes) lines.push_back(RingPrizeLineText(id, g == 2));
    columns_[g]->Fill(std::move(lines));
  }
  // The lists are filled by now, so a missing menu handler costs only the focus and the modal
  // state.
  if (!MenuHandler) return;
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(1, this);
}

void TTal_Laba_Select2::MouseDown(TShiftState, int32_t x, int32_t y) {
  for (size_t g = 0; g < kGroups; ++g) {
    const int32_t line = columns_[g]->LineAt(x, y);
    if (line < 0) continue;
    // Picking and dropping need no message; only a pick refused at the group's limit is announced.
    if (columns_[g]->ToggleLine(line) == PrizePickColumn::Toggle::kFull) {
      Reach<ChatPort>().AddNotice(kRingPrizeGroups[g].full, 0);
    }
    // A click belongs to one column at most, so the search ends at the first hit.
    return;
  }
}

void TTal_Laba_Select2::Confirm() {
  size_t picks = 0;
  for (const auto& column : columns_) picks += column->Picks().size();
  // The group limits add up to nine, so a total of nine also means that each group is complete. A
  // smaller total leaves the window open with its picks.
  if (picks != kPicks) return Reach<ChatPort>().AddNotice("尚未完成,各组选项", 0);
  // Two command bytes, followed by the nine ids as packed words in group order A, B, C, and in
  // list order within a group.
  std::string request = "\x31\x3F";
  std::vector<uint16_t> ring;
  for (size_t g = 0; g < kGroups; ++g) {
    for (size_t line : columns_[g]->Picks()) {
      const uint16_t id = kRingPrizeGroups[g].prizes[line];
      request += MsgPackWord(id);
      // Builds the unshuffled ring: element 0 holds the A pick, 1..6 the B picks in pairs and
      // 7..21 the C picks in threes.
      ring.insert(ring.end(), kRingPrizeGroups[g].copies, id);
    }
  }
  if (wb_Role1) {
    auto& symbols = wb_Role1->activity.slotSymbols;
    // Clears the old ring first, so a cell that gets no valid number below stays 0 instead of
    // keeping an earlier prize.
    symbols.fill(0);
    const std::string order = ShuffleNumberText(int32_t(kRingCells), 1);
    // Reads the shuffled numbers as two characters each: cell 3 takes characters 4 and 5, and "07"
    // there gives it ring[6], the second copy of the third B pick. Cells count from 1, and the
    // loop ends early if the text is too short.
    for (size_t k = 1; k <= kRingCells && 2 * k <= order.size(); ++k) {
      const size_t drawn = size_t(std::atoi(order.substr(2 * (k - 1), 2).c_str()));
      if (drawn >= 1 && drawn <= ring.size()) symbols[k] = ring[drawn - 1];
    }
  }
  // The request goes out even when there is no own role to hold the ring.
  if (MsgSender) MsgSender->SendRaw(request);
  CloseWindow();
}

void TTal_Laba_Select2::Paint() {
  // The background is put together from two pieces of one picture; source columns 300 to 400 are
  // used in both.
  DrawKitPictureRect(Picture, Left, Top, {0, 0, 400, Height}, true);
  DrawKitPictureRect(Picture, Left + 400, Top, {300, 0, 550, Height}, true);
  for (int32_t g = 0; g < int32_t(kGroups); ++g)
    DrawKitPicture(track_, Left + 172 + 200 * g, Top + 85, true);
  DrawKitText(2, Left + 230, Top + 12, 1, "请挑选各组物品", 24, 400, 0, kRingChoiceTitleColour, 1);
  for (size_t g = 0; g < kGroups; ++g) {
    const RingPrizeGroup& group = kRingPrizeGroups[g];
    // Group A becomes "A:组奖品 (24选1)", with both numbers taken from the table, so the header
    // follows a changed list.
    const std::string header = std::string(group.header) + std::to_string(group.prizes.size()) +
                               "选" + std::to_string(group.picks) + ")";
    // Screen coordinates that fit the window's place: 166 is 150 + 16 and 114 is 60 + 54. They
    // don't follow Left and Top as the title does.
    DrawKitText(0, 166 + 200 * int32_t(g), 114, 1, header, 16, 200, 0, kRingChoiceHeaderColour, 0);
  }
}

void TTal_Laba_Select2::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // Rows go over the painted background, and the child buttons are drawn last.
  for (const auto& column : columns_) column->DrawRows(handler.MouseX, handler.MouseY);
  DrawChildren(handler);
}
