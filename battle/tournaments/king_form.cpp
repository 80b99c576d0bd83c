/*
 * Draws the team places of KingData as a scrolled list and turns clicks into sign-up actions.
 * RefreshKingForm creates or refreshes the window when the table changes, and Draw reads the table
 * again each frame, so no team data is copied here. MouseDown sends a row click to Join and a
 * button click to Register, Join, Leave or Members, which are defined in king_sign_up.cpp. The
 * scrolling, row geometry and close button come from KingListForm.
 */
#include "battle/tournaments/king_form.h"

#include <string>

#include "battle/tournaments/king_tables.h"
#include "ui/kit_draw.h"
#include "ui/wb_dialog_buttons.h"

namespace {

constexpr KingListLayout kKingFormLayout = {
    TZQI_KingForm::kShownRows, 452, 455, 32, 370, 453, 42, 345};
constexpr uint16_t kKingTitleColour = 0x07FF, kKingButtonColour = 0x07E0, kKingHeadColour = 0xFE04;
constexpr uint16_t kKingRowBack = 0, kKingRowFront = 0xFFFF, kKingOwnBack = 31,
                   kKingHoverBack = 0xF800, kKingHoverFront = 0xFFE0;
// The rows' mouse rectangle and columns, from the window's left.
constexpr int32_t kKingRowLeft = 45, kKingRowRight = 450;
constexpr int32_t kKingNumberRight = 72, kKingLockLeft = 36, kKingLeaderLeft = 91,
                  kKingMembersLeft = 242, kKingCountRight = 426;
// The four buttons under the list, at screen positions.
constexpr int32_t kKingButtonsLeft = 332, kKingButtonStep = 114, kKingButtonsTop = 444,
                  kKingButtonWidth = 75, kKingButtonHeight = 20, kKingUnderlineTop = 462;
// The order must match the switch in MouseDown, which picks the action by the same index.
constexpr const char* kKingButtonCaptions[4] = {"成立队伍", "加入队伍", "脱离队伍", "队员查询"};
struct KingColumnHead {
  int32_t left;
  const char* text;
};
constexpr KingColumnHead kKingColumnHeads[4] = {
    {45, "密码"}, {110, "队长名称"}, {260, "队伍成员"}, {380, "目前人数"}};

}  // namespace

TZQI_KingForm::TZQI_KingForm() : KingListForm(kKingFormLayout) {
  SetBounds(280, 40, 500, 450);
  UseFrameSet2();
  // The row count is the number of places, not of teams, so empty places are listed too. With 20
  // places and 14 shown rows the list scrolls by at most 6.
  RowCount = int32_t(KingTables::kTeams);
  LastRow = kShownRows;
  Picture = FindKitPicture("cser_1");
  PanelPicture = FindKitPicture("cser_3");
  UnderlinePicture = FindKitPicture("Life07");
  LockPicture = FindKitPicture("seaf75");
  CloseButton->OnClick = [] {
    if (KingForm) KingForm->CloseWindow();
  };
}

void TZQI_KingForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawKitPicture(PanelPicture, Left + 24, Top + 40, true);
  DrawKitText(2, 465, Top + 15, 1, "冠军王报名选单", 24, 300, 0, kKingTitleColour, 0);
  for (int32_t j = 0; j < 4; ++j) {
    // The buttons start at x 332, 446, 560 and 674. MouseDown repeats this formula for its hit
    // test, so both must change together.
    const int32_t x = kKingButtonsLeft + kKingButtonStep * j;
    DrawKingText(x, kKingButtonsTop, kKingButtonCaptions[j], 0, kKingButtonColour);
    DrawKitPictureRect(UnderlinePicture, x, kKingUnderlineTop, {0, 0, 80, 2}, true);
  }
  for (const KingColumnHead& head : kKingColumnHeads)
    DrawKingText(Left + head.left, Top + 55, head.text, 0, kKingHeadColour);
}

// Draws one place. An empty place gets only its number; a team also gets its leader, members and
// count, and a lock picture if it has a password. listMembers stacks the member names downwards
// from the row instead of showing one name and dots.
void TZQI_KingForm::DrawRow(int32_t r, uint16_t back, uint16_t front, bool listMembers) {
  const int32_t t = r + ScrollTop + 1, y = RowY(r);
  DrawKingTextRight(Left + kKingNumberRight, y, std::to_string(t) + ".", back, front);
  const KingTeam* team = KingData().Team(t);
  if (!team || !team->Exists()) return;
  if (!team->password.empty()) DrawKitPicture(LockPicture, Left + kKingLockLeft, y, true);
  DrawKingText(Left + kKingLeaderLeft, y, team->members[0], back, front);
  if (listMembers) {
    int32_t line = 0;
    for (const std::string& member : team->members) {
      if (member.empty()) continue;
      // The line advances only for names actually drawn, so empty member places leave no gaps.
      DrawKingText(Left + kKingMembersLeft, y + kRowStep * line++, member, back, front);
    }
  } else {
    DrawKingText(Left + kKingMembersLeft, y, team->members[1] + "...", back, front);
  }
  DrawKingTextRight(Left + kKingCountRight, y, std::to_string(team->MemberCount()) + "/10", back,
                    front);
}

void TZQI_KingForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  TeamCount = KingData().TeamsPresent();
  const std::string own = KingOwnName();
  const int32_t hovered = RowAt(kKingRowLeft, kKingRowRight, handler.MouseX, handler.MouseY);
  for (int32_t r = FirstRow; r < LastRow; ++r) {
    DrawRow(r, kKingRowBack, kKingRowFront, false);
    const KingTeam* team = KingData().Team(r + ScrollTop + 1);
    // The player's own team is drawn a second time over the plain row, now with a filled ground.
    if (team && team->HasMember(own)) DrawRow(r, kKingOwnBack, kKingRowFront, false);
  }
  // Drawn last, so that its member list lies over the rows below it.
  if (hovered >= 0) DrawRow(hovered, kKingHoverBack, kKingHoverFront, true);
  DrawChildren(handler);
}

void TZQI_KingForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  // A press that hits no row leaves nothing selected.
  SelectedRow = -1;
  if (const int32_t r = RowAt(kKingRowLeft, kKingRowRight, x, y); r >= 0) {
    // Join takes place numbers from 1: a click on row 2 with ScrollTop 5 sets SelectedRow to 7 and
    // joins team 8. The argument is worked out before Join resets SelectedRow to -1.
    SelectedRow = r + ScrollTop;
    return Join(SelectedRow + 1);
  }
  for (int32_t j = 0; j < 4; ++j) {
    const int32_t left = kKingButtonsLeft + kKingButtonStep * j;
    if (!Rect{left, kKingButtonsTop, left + kKingButtonWidth, kKingButtonsTop + kKingButtonHeight}
             .Contains(x, y))
      continue;
    switch (j) {
      case 0:
        return Register();
      case 1:
        // Place 0 stands for no chosen row and makes Join ask for a leader's name.
        return Join(0);
      case 2:
        return Leave();
      default:
        return Members();
    }
  }
}

// ScrollTop is left alone, so a table update does not throw the player back to the top of the
// list.
void TZQI_KingForm::Show() {
  RowCount = int32_t(KingTables::kTeams);
  LastRow = ScrollTop + kShownRows > RowCount ? RowCount : kShownRows;
  if (MenuHandler) MenuHandler->SetFocus(this);
}

void TZQI_KingForm::CloseWindow() {
  Unregister();
  KingForm.FreeLater();
}

// With create false a message can refresh an open window without making a closed one appear.
void RefreshKingForm(bool create) {
  if (!KingForm) {
    if (!create) return;
    KingForm.Create();
    if (MenuHandler) MenuHandler->AddForm(KingForm.get());
  }
  KingForm->Show();
}
