/*
 * Runs the stove window, where tools or pills are made piece by piece. CompositionStarted stamps
 * StartTime, and a nonzero stamp marks work in progress: Paint draws the progress bar from it and
 * Tick measures the current piece by it. Tick also needs a remaining count, kept outside the form
 * in StoveCounts. Stop and ClearPending both clear the stamp, the first also resetting the cursor,
 * the second the count. The skill label and level bar are read from the own role as they are
 * drawn.
 */
#include "windows/skills/gold_stove_form.h"

#include <cstdio>

#include "base/now_time.h"
#include "gfx/simplified_chinese.h"
#include "net/requests_advanced_work.h"
#include "net/requests_home.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/wb_button.h"
#include "ui/wb_cursor.h"
#include "windows/items/compose/compose_chooser.h"
#include "windows/skills/high_level_skill_state.h"
#include "world/role/own_role.h"

namespace {

enum StovePic { kStovePicture, kStoveLevelFrame, kStoveLevelBar, kStoveEmptyBar, kStoveProgress };
// In the order of StovePic, since the constructor loads these by index and Paint and Draw look
// them up by the enum.
constexpr const char* kStovePictureNames[] = {"gstove", "gstove1", "gstove2", "life05", "life06"};

constexpr int32_t kStoveBarWidth = 230, kStoveBarHeight = 26;
constexpr uint32_t kStoveProgressStepMs = 1500;
constexpr uint8_t kStoveLabelSlide = 3, kStoveLabelStop = 25;

void StopStoveCursor() {
  if (!Cursor) return;
  Cursor->SetCursorKind(0);
  Cursor->SetCommandMode(false);
}

// The role record's trailer byte is the role's special flag: while set a piece takes a second.
bool QuickStoveCompose() {
  return wb_Role1 && wb_Role1->recordByte != 0;
}

}  // namespace

std::string StoveKindTitle(uint8_t kind) {
  if (kind == 1) return "<<炼工具>> ";
  if (kind == 2) return "<<炼丹>> ";
  return {};
}

Tmev_GoldStoveForm::Tmev_GoldStoveForm() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(8);
  Visible = true;
  Enabled = true;
  Picture = FindKitPicture("lote02");
  for (size_t i = 0; i < Pictures.size(); ++i) Pictures[i] = FindKitPicture(kStovePictureNames[i]);
  ProduceButton = new Twb_Button(this);
  ProduceButton->SetBounds(82, 292, 90, 40);
  ProduceButton->Picture = FindKitPicture(IsSimplifiedChinese(0) ? "gstove4s" : "gstove4");
  ProduceButton->OnClick = [this] { ChooseProduct(); };
  CloseButton = new Twb_Button(this);
  CloseButton->SetBounds(232, 0, 16, 16);
  CloseButton->Picture = FindKitPicture("cls002");
  CloseButton->OnClick = [this] { CloseForm(); };
  // In screen coordinates, as Draw compares it with the mouse, so it must be set after SetBounds.
  SkillLabelRect = Rect{Left + 17, Top + 196, Left + 247, Top + 222};
  KindTitle = StoveKindTitle(wb_Role1 ? wb_Role1->alchemyKind : 0);
  EnsureRecipeTable();
}

void Tmev_GoldStoveForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawKitPictureRect(Picture, Left, Top + 288, Rect{0, 10, 262, 60}, true);
  DrawKitPictureRect(Picture, Left, Top + 333, Rect{0, 292, 262, 312}, true);
  DrawKitPicture(Pictures[kStovePicture], Left + 11, Top + 12, true);
  DrawKitPictureRect(Pictures[kStoveEmptyBar], Left + 11, Top + 260,
                     Rect{0, 0, kStoveBarWidth, kStoveBarHeight}, true);
  DrawKitPictureRect(Pictures[kStoveEmptyBar], Left + 240, Top + 260,
                     Rect{292, 0, 302, kStoveBarHeight}, true);
  if (StartTime != 0) {
    // Counts whole steps of 1500 ms and then widens by a tenth: 30000 ms make 20 steps and a bar
    // of 22 pixels.
    const int32_t w = int32_t((wb_NowTime - StartTime) / kStoveProgressStepMs * 110 / 100);
    DrawKitPictureRect(Pictures[kStoveProgress], Left + 22, Top + 266,
                       Rect{0, 0, w, kStoveBarHeight}, true);
  }
}

void Tmev_GoldStoveForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // The label is drawn before the level frame, which therefore covers it where they overlap;
  // moving the mouse off the bar resets the slide.
  if (SkillLabelRect.Contains(handler.MouseX, handler.MouseY)) {
    DrawSkillLabel();
  } else {
    LabelOffset = 0;
  }
  DrawKitPicture(Pictures[kStoveLevelFrame], Left + 11, Top + 190, true);
  const int32_t level = wb_Role1 ? wb_Role1->alchemyLevel : 0;
  // A level of 50 fills 115 of the 230 pixels.
  DrawKitPictureRect(Pictures[kStoveLevelBar], Left + 17, Top + 196,
                     Rect{0, 0, level * kStoveBarWidth / 100, kStoveBarHeight}, true);
  DrawChildren(handler);
}

void Tmev_GoldStoveForm::DrawSkillLabel() {
  // Moves 3 pixels a draw while below 25, so it comes to rest at 27.
  if (LabelOffset < kStoveLabelStop) LabelOffset = uint8_t(LabelOffset + kStoveLabelSlide);
  const uint8_t kind = wb_Role1 ? wb_Role1->alchemyKind : 0;
  KindTitle = StoveKindTitle(kind);
  char figures[64];
  std::snprintf(figures, sizeof figures, "Lv:%d Exp:%d", wb_Role1 ? wb_Role1->alchemyLevel : 0,
                wb_Role1 ? wb_Role1->alchemyExp : 0);
  const std::string text = KindTitle + figures;
  // Centred on Left + 132 at 8 pixels a byte: 20 bytes start 80 pixels left of it.
  DrawKitText(0, Left + 132 - 8 * int32_t(text.size()) / 2, Top + 210 + LabelOffset, 1, text, 20,
              210, 31, 0, 0);
}

void Tmev_GoldStoveForm::ShowModal() {
  ShowModalForm(this);
}

void Tmev_GoldStoveForm::CloseForm() {
  if (GoldStoveWindow.get() == this) DropForm(GoldStoveWindow);
}

void Tmev_GoldStoveForm::CompositionStarted() {
  StartTime = wb_NowTime;
}

void Tmev_GoldStoveForm::Stop() {
  StartTime = 0;
  StopStoveCursor();
}

bool Tmev_GoldStoveForm::Interrupt() {
  HighLevelSkillState& skill = HighLevelSkillValues();
  // The porter request goes out only while servantFlag is set, and clearing the flag below keeps a
  // second interruption from sending it again.
  if (skill.servantFlag) {
    if (HomeRequests* home = HomeSender()) home->SendDepositToPorter();
  }
  skill.servantFlag = false;
  if (AdvancedWorkRequests* sender = AdvancedWorkSender()) sender->SendComposeInterrupted();
  return true;
}

void Tmev_GoldStoveForm::ClearPending() {
  StartTime = 0;
  StoveCounts().stoveRemaining = 0;
}

void Tmev_GoldStoveForm::Tick() {
  if (StartTime == 0 || StoveCounts().stoveRemaining == 0) return;
  const uint32_t now = wb_NowTime;
  if (now - StartTime < (QuickStoveCompose() ? kQuickComposeMs : kComposeMs)) return;
  // The flag is cleared with the stop request, so later pieces send none until it is 1 again.
  if (ResultFlag == 1) {
    if (AdvancedWorkRequests* sender = AdvancedWorkSender()) sender->SendGoldStoveStop();
    ResultFlag = 0;
  }
  // Restarted with or without a request, so the next piece gets its full time and the progress bar
  // starts over.
  StartTime = now;
}

Tmev_GoldStoveForm& OpenGoldStove() {
  Tmev_GoldStoveForm& stove = RegisteredForm(GoldStoveWindow);
  stove.ShowModal();
  return stove;
}
