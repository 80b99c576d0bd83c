/*
 * Shows the master's teaching record and turns clicks into changes of it; the checks and the
 * sending are left to the rules functions. The record lives in SkillData, not in the window, so
 * the rows are formatted from it on every draw. A click on the left goes through AddBasicArt or
 * AddSlotArt to Added; a click on the right marks the entry, asks a number and ends in
 * LevelEntered. Confirm, cancel and close settle what is pending, with Saved telling CloseForm
 * whether to drop it. The form's Id names the current tab and decides what the left list shows and
 * takes.
 */
#include "windows/skills/teaching_form.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "gfx/mouse_over.h"
#include "gfx/text_setting.h"
#include "net/requests_masters.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/vorn_memo.h"
#include "ui/vorn_scroll.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_dialogs.h"
#include "windows/skills/teach_lists.h"
#include "windows/skills/teaching_rules.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/skills/kf_manager.h"

namespace {

// A row fills 16 of its 21 pixels: row 2 runs from 243 to 258 below the window's top, and 259 to
// 263 belongs to no row.
constexpr int32_t kTeachRowTop = 201, kTeachRowStep = 21, kTeachRowHeight = 16, kTeachRowWrap = 256;
constexpr int32_t kTeachLeftList = 64, kTeachLeftEnd = 324, kTeachBasicEnd = 224,
                  kTeachRightList = 393, kTeachRightEnd = 653;
constexpr int32_t kTeachBasicLines = 15;
constexpr uint16_t kTeachHeading = 0xFFE0, kTeachRowBack = 0xFFFF, kTeachHotText = 0xF800,
                   kTeachSchoolBack = 21;
constexpr int32_t kTeachClickColour = 2, kTeachLevelColour = 1;

TeachingData& TeachingRecord() {
  return SkillData().Teaching;
}

void TeachNotice(const std::string& text, int32_t colour) {
  Reach<ChatPort>().AddNotice(text, colour);
}

template <class Widget>
Widget* PlaceTeachWidget(Tmev_WuGonTrain& window, const char* picture, int32_t left, int32_t top,
                         int32_t width, int32_t height) {
  auto* widget = new Widget(&window);
  widget->SetBounds(left, top, width, height);
  if (picture) widget->Picture = FindKitPicture(picture);
  return widget;
}

// Gives 无 without a role or with school 0, and an empty text when the own man or his player data
// is not there.
std::string OwnSchoolName() {
  if (!wb_Role1 || wb_Role1->GetSchool() == 0) return "无";
  const Twb_Man* own = GetOwnMan();
  return own && own->player ? own->player->title : std::string();
}

void TeachHeading(int32_t x, int32_t y, const char* text, int32_t wrap) {
  DrawKitText(0, x, y, 1, text, 20, wrap, kTeachHeading, 0, 0);
}

}  // namespace

Tmev_WuGonTrain::Tmev_WuGonTrain() {
  SetBounds(25, 52, 750, 408);
  Picture = FindKitPicture("teach01");
  Id = kBasicTab;
  BasicTab = PlaceTeachWidget<Twb_TabButton>(*this, "teach08", 58, 140, 88, 20);
  BasicTab->Id = kBasicTab;
  BasicTab->SetDown(1);
  BasicTab->OnClick = [this] { TabClicked(); };
  ArtTab = PlaceTeachWidget<Twb_TabButton>(*this, "teach03", 146, 140, 88, 20);
  ArtTab->Id = kArtTab;
  ArtTab->OnClick = [this] { TabClicked(); };
  ConfirmButton = PlaceTeachWidget<Twb_Button>(*this, "pad020", 595, 60, 74, 30);
  ConfirmButton->OnClick = [this] { ConfirmChanges(); };
  CancelButton = PlaceTeachWidget<Twb_Button>(*this, "pad021", 595, 110, 74, 30);
  CancelButton->OnClick = [this] { CancelChanges(); };
  CloseButton = PlaceTeachWidget<Twb_CloseButton>(*this, "cls002", 685, 43, 16, 16);
  CloseButton->OnClick = [this] { CloseForm(); };
  Memo = PlaceTeachWidget<TVorn_Memo>(*this, nullptr, 312, 77, 260, 108);
  Memo->FontColor = 31;
  Memo->SetMaxLength(int32_t(TeachingData::kIntroductionBytes));
  LeftBar = AddTeachListBar(*this, 329, 337);
  LeftBar->SetCount(kTeachBasicLines);
  TeachBar = AddTeachListBar(*this, 658, 665);
  Pictures[0] = FindKitPicture("teach02");
  Pictures[1] = FindKitPicture("teach02s");
  Pictures[2] = FindKitPicture("teach04");
  Pictures[3] = FindKitPicture("teach07");
  // ArtNames runs parallel to the role's skill slots, so a row index is also a slot number;
  // leaving a slot out would shift the later rows.
  if (wb_Role1) {
    for (size_t k = 0; k < wb_Role1->skillCount && k < wb_Role1->skills.size(); ++k) {
      ArtNames.push_back(SkillData().GetKFName(wb_Role1->skills[k].id));
    }
  }
}

void Tmev_WuGonTrain::OpenTeaching() {
  TeachingData& data = TeachingRecord();
  // Read before PrepareTeaching, which sets configured to 1; on the first opening the memo is
  // therefore left as it is.
  const bool configured = data.configured != 0;
  PrepareTeaching(data);
  if (configured && !data.introduction.empty()) {
    Memo->Lines.clear();
    std::string rest = data.introduction;
    // Cuts the text at each CR LF: "a\r\nb\r\n" gives the lines a and b with no empty third one,
    // so MemoText builds the same text again and an untouched introduction is not sent.
    for (size_t end; (end = rest.find("\r\n")) != std::string::npos; rest.erase(0, end + 2)) {
      Memo->Lines.push_back(rest.substr(0, end));
    }
    if (!rest.empty() || Memo->Lines.empty()) Memo->Lines.push_back(rest);
  }
  TeachBar->SetCount(data.entryCount);
  ShowModalForm(this);
}

std::string Tmev_WuGonTrain::MemoText() const {
  std::string text;
  for (const std::string& line : Memo->Lines) text += line + "\r\n";
  return text;
}

void Tmev_WuGonTrain::SetTeachCount(int32_t count) {
  TeachBar->SetCount(count);
}

std::string Tmev_WuGonTrain::FormatBasicRow(size_t index) const {
  return TeachListRow(BasicArtName(index), RoleBasicLevel(index));
}

// The name is from the window's creation, the level from the role now; a slot beyond either gives
// an empty name or level 0.
std::string Tmev_WuGonTrain::FormatArtRow(size_t slot) const {
  const unsigned level =
      wb_Role1 && slot < wb_Role1->skills.size() ? wb_Role1->skills[slot].level : 0;
  return TeachListRow(slot < ArtNames.size() ? ArtNames[slot] : std::string(), level);
}

// The entry is not checked here; DrawRows stops at the end of the entries before calling.
std::string Tmev_WuGonTrain::FormatTeachRow(size_t entry) const {
  const TeachHalf& half = TeachingRecord().entries[entry].current;
  return TeachListRow(half.name, half.level);
}

void Tmev_WuGonTrain::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawKitPicture(Pictures[0], Left + 76, Top + 65, true);
  if (TraditionalTextSetting == 0) DrawKitPicture(Pictures[1], Left + 83, Top + 70, true);
  DrawKitText(0, Left + 140, Top + 75, 1, OwnSchoolName(), 30, 90, kTeachSchoolBack, 0, 0);
  DrawKitPicture(Pictures[2], Left + 300, Top + 65, true);
  DrawKitPicture(Pictures[3], Left + 55, Top + 160, true);
  DrawKitPicture(Pictures[3], Left + 383, Top + 160, true);
  TeachHeading(Left + 300, Top + 50, "自我介绍", 80);
  TeachHeading(Left + 64, Top + 170, "武功一览", 80);
  TeachHeading(Left + 282, Top + 170, "等级", 80);
  TeachHeading(Left + 393, Top + 170, "徒弟可学武功", 100);
  TeachHeading(Left + 578, Top + 170, "可学级数", 80);
}

void Tmev_WuGonTrain::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (MouseInside(handler)) handler.ClaimMouseOver(this);
  // The close button and the tabs lie under the rows, the other controls over them; the current
  // tab over the other.
  Twb_Button* current = Id == kArtTab ? ArtTab : BasicTab;
  Twb_Button* other = current == ArtTab ? BasicTab : ArtTab;
  Twb_Button* const under[] = {CloseButton, other, current};
  for (Twb_Button* button : under) button->Draw(handler);
  DrawRows();
  // Runs from the last child to the first, so earlier children are painted over later ones; the
  // three buttons already drawn are left out.
  for (int32_t i = Children.Count() - 1; i >= 0; --i) {
    Twb_GrBasic* child = Children.Get(i);
    if (std::find(std::begin(under), std::end(under), child) == std::end(under))
      child->Draw(handler);
  }
}

void Tmev_WuGonTrain::DrawRows() const {
  const TeachingData& data = TeachingRecord();
  const bool basic = Id == kBasicTab;
  for (int32_t r = 0; r < LeftBar->ShownLines; ++r) {
    const size_t index = size_t(r + LeftBar->Position);
    const std::string text = basic ? FormatBasicRow(index) : FormatArtRow(index);
    DrawTeachRow(Left + kTeachLeftList, Top + kTeachRowTop + kTeachRowStep * r, kTeachLeftEnd, text,
                 false);
  }
  for (int32_t r = 0; r < TeachBar->ShownLines; ++r) {
    const size_t index = size_t(r + TeachBar->Position);
    if (index >= data.entries.size()) break;
    DrawTeachRow(Left + kTeachRightList, Top + kTeachRowTop + kTeachRowStep * r, kTeachRightEnd,
                 FormatTeachRow(index), data.entries[index].current.marked == 1);
  }
}

void Tmev_WuGonTrain::DrawTeachRow(int32_t x, int32_t y, int32_t bandEnd, const std::string& text,
                                   bool marked) const {
  const bool hot = marked || (MouseX >= x && MouseX <= Left + bandEnd && MouseY >= y &&
                              MouseY < y + kTeachRowHeight);
  DrawKitText(0, x, y, 1, text, 20, kTeachRowWrap, hot ? kTeachHeading : kTeachRowBack,
              hot ? kTeachHotText : 0, 0);
}

// The gaps between rows give -1 like a miss. With Position 3, a press 245 below the window's top
// hits shown row 2 and returns 5.
int32_t Tmev_WuGonTrain::RowAt(const TVorn_ScrollBar& bar, int32_t left, int32_t right, int32_t x,
                               int32_t y) const {
  if (x < Left + left || x > Left + right) return -1;
  for (int32_t r = 0; r < bar.ShownLines; ++r) {
    const int32_t top = Top + kTeachRowTop + kTeachRowStep * r;
    if (y >= top && y < top + kTeachRowHeight) return r + bar.Position;
  }
  return -1;
}

// The left list is tried first. On the basic tab it takes presses only up to 224 from the window's
// left, on the art tab up to 324.
void Tmev_WuGonTrain::MouseDown(TShiftState, int32_t x, int32_t y) {
  const bool basic = Id == kBasicTab;
  const int32_t left =
      RowAt(*LeftBar, kTeachLeftList, basic ? kTeachBasicEnd : kTeachLeftEnd, x, y);
  if (left >= 0) return basic ? ClickBasic(size_t(left)) : ClickArt(size_t(left));
  const int32_t teach = RowAt(*TeachBar, kTeachRightList, kTeachRightEnd, x, y);
  if (teach >= 0 && size_t(teach) < TeachingData::kEntries) ClickTeach(size_t(teach));
}

// Three outcomes: a refusal is shown, an entry of -1 without one changes nothing, and a real entry
// becomes the last row, so scrolling to the end shows it. Clearing Saved makes an unconfirmed
// close drop the art.
void Tmev_WuGonTrain::Added(int32_t entry, const std::string& refusal) {
  if (!refusal.empty()) return TeachNotice(refusal, kTeachClickColour);
  if (entry < 0) return;
  TeachBar->SetCount(TeachingRecord().entryCount);
  TeachBar->ScrollToEnd();
  Saved = false;
}

void Tmev_WuGonTrain::ClickBasic(size_t index) {
  if (index >= kBasicArts) return;
  const AddResult result = AddBasicArt(TeachingRecord(), index);
  Added(result.entry, result.refusal);
}

void Tmev_WuGonTrain::ClickArt(size_t slot) {
  if (slot >= ArtNames.size()) return;
  const AddResult result = AddSlotArt(TeachingRecord(), slot, ArtNames[slot]);
  Added(result.entry, result.refusal);
}

void Tmev_WuGonTrain::ClickTeach(size_t entry) {
  TeachingData& data = TeachingRecord();
  // The old mark goes before Selected moves, so clicks do not leave two rows marked. Selected also
  // tells LevelEntered, which runs on the prompt's answer, which entry was meant.
  data.entries[Selected].current.marked = 0;
  Selected = entry;
  data.entries[entry].current.marked = 1;
  if (TextInputForm) {
    TextInputForm->AskNumber("输入欲传授等级", 0,
                             [this](bool ok, int32_t value) { LevelEntered(ok, value); });
  }
}

void Tmev_WuGonTrain::LevelEntered(bool ok, int32_t value) {
  // A text that is no number, or a level beyond 16 bits, changes nothing.
  if (!ok || value < 0 || value > 0xFFFF) return;
  TeachEntry& entry = TeachingRecord().entries[Selected];
  // A refused level leaves the entry as it was; an accepted one changes only the current half and
  // waits for confirm.
  const std::string refusal = LevelRefusal(entry, value);
  if (!refusal.empty()) return TeachNotice(refusal, kTeachLevelColour);
  AcceptLevel(entry, uint16_t(value));
}

// Id must already name the clicked tab when this runs. The position is reset because the lists can
// differ in length: a place far down one may lie beyond the end of the other.
void Tmev_WuGonTrain::TabClicked() {
  BasicTab->SetDown(Id == kBasicTab ? 1 : 0);
  ArtTab->SetDown(Id == kArtTab ? 1 : 0);
  LeftBar->SetCount(Id == kBasicTab ? kTeachBasicLines : int32_t(ArtNames.size()));
  LeftBar->ResetPosition();
}

void Tmev_WuGonTrain::ConfirmChanges() {
  // The notice follows changed arts only; a new introduction alone brings none.
  if (ConfirmTeaching(TeachingRecord(), MemoText()))
    TeachNotice("你要传授的武功等级已经设定成功", 1);
  Saved = true;
}

void Tmev_WuGonTrain::CancelChanges() {
  TeachingData& data = TeachingRecord();
  // Drops first, then reads entryCount, which DropTeachingChanges counts anew; the bar would
  // otherwise keep the old length.
  DropTeachingChanges(data);
  Saved = true;
  TeachBar->SetCount(data.entryCount);
  TeachBar->ResetPosition();
}

void Tmev_WuGonTrain::CloseForm() {
  // Saved is read before the form is given up; nothing of the form is touched after DropForm.
  if (!Saved) DropTeachingChanges(TeachingRecord());
  DropForm(TeachingWindow);
}

void OpenTeachingWindow() {
  if (!TeachingWindow) TeachingWindow.Create();
  // The server's list may have made it unregistered.
  if (MenuHandler && !MenuHandler->IsRegistered(TeachingWindow.get())) {
    MenuHandler->AddForm(TeachingWindow.get());
  }
  TeachingWindow->OpenTeaching();
}
