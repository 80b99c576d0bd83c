/*
 * Builds the top-ten window for one ranking: the list code becomes the title, and ten labels are
 * laid out in two columns of five. Names and Values are plain arrays that can be filled at any
 * time, because each Paint copies them into the labels before Draw lets the children draw
 * themselves. An empty title marks a list code as unknown.
 */
#include "features/society/ten_board.h"

#include "features/society/rankings_board.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_label.h"

TVorn_TenBoard::TVorn_TenBoard(uint8_t listCode) : Title(TitleOf(listCode)) {
  SetBounds(220, 85, 735, 407);
  Picture = FindKitPicture("ten001");
  for (int32_t i = 0; i < kRows; ++i) {
    auto* label = new TVorn_Label(this);
    // Both formulas start their column at y 132: row 0 gives 132 + 0, row 5 gives 28 * 5 - 8.
    label->SetBounds(i < 5 ? 77 : 297, i < 5 ? 132 + 28 * i : 28 * i - 8, 144, 20);
    label->SetFontColor(0xFFFF);
    label->SetBackColor(0);
    label->SetShowHint(true);
    Labels[size_t(i)] = label;
  }
  auto* close = new Twb_CloseButton(this);
  close->SetBounds(446, 29, 16, 16);
  close->Picture = FindKitPicture("cls002");
  close->OnClick = [this] { Close(); };
}

std::string TVorn_TenBoard::TitleOf(uint8_t listCode) {
  if (listCode >= 1 && listCode <= RankingNames.size()) return RankingNames[listCode - 1];
  switch (listCode) {
    case 37:
      return kNoSchoolList;
    case 39:
      return kCleverestList;
    case 40:
      return kOfficialsList;
    default:
      return {};
  }
}

void TVorn_TenBoard::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  // Centres the title in a 167-pixel strip, counting 8 pixels per byte: an 8-byte title is shifted
  // by (167 - 64) / 2 = 51.
  const int32_t x = Left + 170 + (167 - 8 * int32_t(Title.size())) / 2;
  DrawKitText(0, x, Top + 90, 1, Title, 20, 145, 0, 0xFFFF, 0);
  for (int32_t i = 0; i < kRows; ++i) {
    TVorn_Label& label = *Labels[size_t(i)];
    label.SetCaption(Names[size_t(i)]);
    const int64_t value = Values[size_t(i)];
    label.SetHint(value != 0 ? std::to_string(value) : std::string());
    label.SetShowHint(value != 0);
  }
}

void TVorn_TenBoard::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawChildren(handler);
}

void TVorn_TenBoard::ShowModal() {
  ShowModalForm(this);
}

void TVorn_TenBoard::Close() {
  if (TenBoard.get() == this) DropForm(TenBoard);
}
