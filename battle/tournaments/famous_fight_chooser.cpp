/*
 * Offers two choices, opening a new battle or joining the one on the selected battlefield, and
 * sends the matching request. The table is filled from the message when the window is made; Paint
 * and MouseDown then read the selected entry and find the menu line through LineAt. The list
 * pop-up is a separate form, which Paint passes to the focus helper and which closes together with
 * the chooser. Selected must stay within 1..10, because Entry does not check its index.
 */
#include "battle/tournaments/famous_fight_chooser.h"

#include <cstdio>
#include <string>

#include "base/file_log.h"
#include "battle/tournaments/famous_fight_support.h"
#include "battle/tournaments/famous_rank_pop.h"
#include "net/request_bytes.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/wb_dialog_buttons.h"

namespace {

constexpr size_t kFamousChooserRecordSize = 9;
constexpr uint8_t kFamousChooserRequest = 0x31, kFamousChooserOpen = 0x16,
                  kFamousChooserJoin = 0x17;
constexpr uint16_t kFamousChooserTitle = 0xFC00, kFamousChooserHoverText = 0x001F,
                   kFamousChooserHoverBack = 0x07E0, kFamousChooserLineText = 0x0841,
                   kFamousChooserRed = 0xF800, kFamousChooserBlue = 0x001F;
constexpr const char* kFamousChooserLines[] = {"1.『 开启』名门之战", "2.『 加入』已开启战役"};

// The length is in bytes, from which both the drawn width and the click width are worked out; line
// must be 1 or 2.
int32_t FamousChooserLineLength(int32_t line) {
  return int32_t(std::string_view(kFamousChooserLines[line - 1]).size());
}

int32_t FamousChooserRecordId(std::string_view record) {
  uint32_t id = 0;
  // Bytes 1 to 4 hold the id, lowest first, so the loop starts from the top byte: E8 03 00 00
  // gives 1000. The cast to uint8_t keeps a byte above 7F from spreading its sign into the higher
  // bits.
  for (int i = 3; i >= 0; --i) id = (id << 8) | uint8_t(record[size_t(1 + i)]);
  return int32_t(id);
}

void FamousChooserBadRecord(size_t offset, const char* what) {
  char line[96];
  std::snprintf(line, sizeof line, "famous-family battlefield list: record at byte %zu %s", offset,
                what);
  WriteClientLog(line);
}

}  // namespace

Ttal_SelFamousFight_Num::Ttal_SelFamousFight_Num() {
  SetBounds(300, 160, 254, 240);
  SetBorderWidth(8);
  Visible = Enabled = true;
  Picture = FindKitPicture("ash002");
  ListButton = new Twb_Button(this);
  ListButton->SetBounds(210, 65, 18, 20);
  ListButton->Picture = FindKitPicture("new010");
  ListButton->Visible = true;
  ListButton->OnClick = [this] { OpenList(); };
  CloseButton = new Twb_CloseButton(this);
  CloseButton->SetBounds(223, 5, 16, 16);
  CloseButton->Picture = FindKitPicture("cls002");
  CloseButton->Visible = true;
  // Nothing is captured, since closing works through the global forms and frees this window.
  CloseButton->OnClick = [] { CloseFamousFightChooser(); };
}

void Ttal_SelFamousFight_Num::LoadBattlefields(std::string_view body) {
  // Battlefields that the message does not mention must end up empty, not keep old entries.
  Battlefields = {};
  for (size_t at = 0; at < body.size(); at += kFamousChooserRecordSize) {
    // Tested before the record is read: a body of 20 bytes gives two records, then stops at byte
    // 18.
    if (body.size() - at < kFamousChooserRecordSize)
      return FamousChooserBadRecord(at, "is cut short");
    const std::string_view record = body.substr(at, kFamousChooserRecordSize);
    const int32_t number = uint8_t(record[0]);
    const int32_t id = FamousChooserRecordId(record);
    // Entry would index outside the array for 0 or 11, so the number is tested first.
    if (number < 1 || number > kBattlefields)
      return FamousChooserBadRecord(at, "has no battlefield");
    if (id < 0) return FamousChooserBadRecord(at, "has a negative opener id");
    FamousBattlefield& entry = Entry(number);
    entry.openerId = id;
    // Three one-byte counts can add up to 765, so the sum is capped: 100 in each camp stores 255,
    // where plain narrowing would leave 44.
    const int32_t members = uint8_t(record[5]) + uint8_t(record[6]) + uint8_t(record[7]);
    entry.members = uint8_t(members > 255 ? 255 : members);
    entry.started = uint8_t(record[8]);
    // Paint and MouseDown tell by an empty opener name that there is no battle to join.
    entry.openerName = FamousManName(id);
  }
}

void Ttal_SelFamousFight_Num::OpenList() {
  // This must come before the pop-up is dereferenced below, as it may not exist yet.
  RegisteredForm(FamousRankPop);
  Twb_PopForm::PopupAt(*FamousRankPop, 0, 0);
}

// The first line covers Top + 40 to Top + 55 and the second starts at Top + 58, so the gap of two
// pixels hits nothing. The width runs to 10 pixels per byte from Left: a text of 20 bytes is hit
// from 18 to 199, a little beyond its drawn end at 180.
int32_t Ttal_SelFamousFight_Num::LineAt(int32_t x, int32_t y) const {
  for (int32_t line = 1; line <= 2; ++line) {
    const int32_t top = Top + 40 + 18 * (line - 1);
    if (x >= Left + 18 && x < Left + 10 * FamousChooserLineLength(line) && y >= top &&
        y < top + 16) {
      return line;
    }
  }
  return 0;
}

void Ttal_SelFamousFight_Num::Paint() {
  // A shorter panel is cut from the picture: with a height of 240, its top 100 rows are followed
  // by its last 10, which makes 110.
  DrawKitPictureRect(Picture, Left, Top, {0, 0, Width, Height - 140}, true);
  DrawKitPictureRect(Picture, Left, Top + 100, {0, Height - 10, Width, Height}, true);
  KeepFamousFocus(*this, FamousRankPop.get());
  DrawKitText(2, Left + 60, Top + 10, 1, "名 门 之 战", 24, Width, 0, kFamousChooserTitle, 1);
  const int32_t hovered = MenuHandler ? LineAt(MenuHandler->MouseX, MenuHandler->MouseY) : 0;
  for (int32_t line = 1; line <= 2; ++line) {
    const int32_t y = Top + 40 + 18 * (line - 1);
    const std::string_view text = kFamousChooserLines[line - 1];
    const int32_t width = int32_t(text.size()) * 8 + 2;
    if (line == hovered) {
      DrawKitText(0, Left + 18, y, 0, text, 16, width, kFamousChooserHoverBack,
                  kFamousChooserHoverText, 0);
    } else {
      DrawKitText(0, Left + 18, y, 1, text, 16, width, 0, kFamousChooserLineText, 0);
    }
  }
  const FamousBattlefield& selected = Entry(Selected);
  // The opener's name shows only while the mouse is on the join line.
  if (hovered == 2 && !selected.openerName.Empty()) {
    DrawKitText(0, Left + 30, Top + 80, 1, "开启人:" + selected.openerName.Text(), 16, Width, 0,
                kFamousChooserRed, 0);
  }
  char number[24];
  std::snprintf(number, sizeof number, "场次:%d", int(Selected));
  DrawKitText(0, Left + 195, Top + 60, 1, number, 16, 60, 0, kFamousChooserBlue, 0);
}

void Ttal_SelFamousFight_Num::MouseDown(TShiftState, int32_t x, int32_t y) {
  switch (LineAt(x, y)) {
    case 1:
      FamousSend(RequestBytes(kFamousChooserRequest).Byte(kFamousChooserOpen).str());
      // This frees the window, so the request goes first and only the return may follow.
      CloseFamousFightChooser();
      return;
    case 2:
      // Joining an empty battlefield gives a notice and keeps the chooser open, so another number
      // can be picked.
      if (Entry(Selected).openerName.Empty()) return FamousNotice("尚未有人开启名门之战！");
      FamousSend(RequestBytes(kFamousChooserRequest).Byte(kFamousChooserJoin).Byte(Selected).str());
      CloseFamousFightChooser();
      return;
    default:
      return;
  }
}

void OpenFamousFightChooser(std::string_view body) {
  if (!FamousFightChooser) RegisteredForm(FamousFightChooser).LoadBattlefields(body);
}

void CloseFamousFightChooser() {
  // The pop-up goes first, so that it does not outlive the chooser whose list it shows.
  DropForm(FamousRankPop);
  DropForm(FamousFightChooser);
}
