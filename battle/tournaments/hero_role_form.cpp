/*
 * Lets the player pick a hero from a paged list and reports the choice to the server. Each frame
 * Draw paints the background, then DrawStatus shows the countdown and closes the window once it
 * has run out; the list is drawn only while time remains. Drawing the list rebuilds Taken, which
 * the next click is compared with, while clicks set Page and Selected for the following frames.
 * Both buttons and the timeout end in Close, which sends the end command and frees the form later.
 */
#include "battle/tournaments/hero_role_form.h"

#include <algorithm>
#include <cstdio>

#include "battle/tournaments/hero_roles.h"
#include "gfx/back_surface.h"
#include "gfx/sprites/mainrole.h"
#include "net/requests_family_misc.h"
#include "ui/kit_clock.h"
#include "ui/kit_draw.h"
#include "ui/kit_widget.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_button.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr uint8_t kHeroChoiceRequest = 15, kHeroChoiceEnd = 19;
// Only the first five entries of the contest roster are read.
constexpr int32_t kHeroRosterRead = 5;
// Frames run from 0 to 6, so a full cycle has seven steps of a little over 150 ms each.
constexpr uint32_t kHeroFigureStepMs = 150, kHeroFigureLastFrame = 6;
// The figure's facing and action as the portrait drawing takes them.
constexpr int32_t kHeroFigureFacing = 4, kHeroFigureAction = 1;
constexpr uint16_t kHeroYellow = 0xFFE0, kHeroRed = 0xF800, kHeroGreen = 0x07E0,
                   kHeroMoveColour = 0xFD55, kHeroMateColour = 0x001F, kHeroWhite = 0xFFFF;
// Screen coordinates, not offsets from the window: the drawing and the hit test share them, so
// moving the window in the constructor means moving these too.
constexpr Rect kHeroNextArrow{640, 380, 665, 405}, kHeroPreviousArrow{640, 140, 665, 165};
constexpr Rect kHeroArrowPart{0, 0, 25, 25};

// Right and bottom edges excluded, as the kit's hit tests.
bool HeroPointIn(const Rect& r, int32_t x, int32_t y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// Counts bytes, so a character stored in several bytes gets several cells.
int32_t HeroTextWidth(const std::string& text, int32_t cell) {
  return cell * int32_t(text.size());
}

}  // namespace

Ttal_SelectNpcRole::Ttal_SelectNpcRole() {
  SetBounds(100, 60, 599, 422);
  Visible = Enabled = true;
  Picture = FindKitPicture("merc02");
  ConfirmButton = MakeKitWidget<Twb_Button>(*this, "saf001", 165, 350, 56, 30);
  ConfirmButton->OnClick = [this] { Close(); };
  LeaveButton = MakeKitWidget<Twb_Button>(*this, "saf002", 365, 350, 56, 30);
  LeaveButton->OnClick = [this] { Close(); };
  PreviousArrow = FindKitPicture("map013");
  NextArrow = FindKitPicture("map014");
  // The countdown starts here, at construction, not when the window is opened.
  CreationTime = MainLoopClock;
}

void Ttal_SelectNpcRole::Open(uint8_t individual) {
  // Only 1 is stored; opening again with another value does not clear an earlier 1.
  if (individual == 1) Individual = 1;
  if (!MenuHandler) return;
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(1, this);
}

void Ttal_SelectNpcRole::Close() {
  // Frames drawn before the manager frees the window close nothing again.
  if (SelectNpcRole.get() != this) return;
  if (auto* sender = MiscFamilySender()) sender->SendRaceCommand(kHeroChoiceEnd);
  if (MenuHandler) MenuHandler->SetModal(0, nullptr);
  // Freed later because Close runs from inside the buttons' own callbacks and from Draw, which
  // still uses the form after it returns.
  SelectNpcRole.FreeLater();
}

// The list is drawn from this same rectangle, so the clickable area follows the text. With Top at
// 60, row 1 starts at y 60 + 80 + 25 = 165, and a six-byte name is 96 pixels wide. HeroAt depends
// on Page, so the result holds only for the current page.
Rect Ttal_SelectNpcRole::RowRect(int32_t row) const {
  const int32_t length = int32_t(std::string(HeroRoleTable[size_t(HeroAt(row) - 1)].Name).size());
  const int32_t top = Top + 80 + 25 * row;
  return {Left + 80, top, Left + 80 + 16 * length, top + 16};
}

void Ttal_SelectNpcRole::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawKitPictureRect(PreviousArrow, kHeroPreviousArrow.left, kHeroPreviousArrow.top, kHeroArrowPart,
                     true);
  DrawKitPictureRect(NextArrow, kHeroNextArrow.left, kHeroNextArrow.top, kHeroArrowPart, true);
  DrawKitText(0, 586, 155, 1, std::to_string(Page) + "/4", 12, 40, 0, kHeroWhite, 0);
}

// The timeout is checked only while drawing, so a hidden window does not close by itself.
void Ttal_SelectNpcRole::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (DrawStatus()) DrawHeroList(handler);
  DrawChildren(handler);
}

bool Ttal_SelectNpcRole::DrawStatus() {
  DrawKitText(2, Left + 240, Top + 50, 1, "Tarvel英雄大对决", 20, 168, 0, kHeroYellow, 0);
  const uint32_t elapsed = (MainLoopClock - CreationTime) / 1000;
  // Clamped before subtracting, so the display stops at 00 and never goes negative.
  const int32_t remaining =
      elapsed >= uint32_t(kCountdownSeconds) ? 0 : kCountdownSeconds - int32_t(elapsed);
  if (Selected != 0) {
    const HeroRoleRecord& hero = HeroRoleTable[size_t(Selected - 1)];
    DrawKitText(2, 390, 170, 1, hero.Name, 20, HeroTextWidth(hero.Name, 12), 0, kHeroGreen, 0);
    DrawKitText(2, 460, 340, 1, hero.SpecialMove, 20, HeroTextWidth(hero.SpecialMove, 12), 0,
                kHeroMoveColour, 0);
    DrawKitText(0, 400, 320, 1, "比武特技", 20, 96, 0, kHeroMoveColour, 0);
  }
  char countdown[32];
  std::snprintf(countdown, sizeof countdown, "剩余: %.2d秒", remaining);
  DrawKitText(0, 570, 410, 1, countdown, 20, 200, 0, kHeroYellow, 0);
  // The comparison is on whole seconds: 00 stays visible for one more second, and the window
  // closes when elapsed first exceeds the limit.
  if (elapsed <= uint32_t(kCountdownSeconds)) return true;
  Close();
  return false;
}

// Rebuilds Taken on every frame, so a mate who changes heroes frees the old one at once. Roster
// entries without a hero, or whose man the manager does not know, count as not taken.
void Ttal_SelectNpcRole::DrawMates() {
  Taken.clear();
  if (!SceneCtrl || !ManManager) return;
  const Twb_Man* own = GetOwnMan();
  for (int32_t e = 0; e < kHeroRosterRead; ++e) {
    const ContestRosterEntry& entry = SceneCtrl->contestRoster[size_t(e)];
    if (entry.hero == 0) continue;
    const Twb_Man* man = ManManager->GetManById(entry.manId);
    if (!man) continue;
    const std::string name = man->GetPlayerName();
    // The own entry is left out, so the player's current hero does not count as taken by somebody
    // else. This comes before the page test below, because heroes on other pages must be recorded
    // too.
    if (!own || man->Id() != own->Id()) Taken.push_back(std::to_string(entry.hero));
    // Turns the hero number into a row of the current page; a result below 1 or above kRowsPerPage
    // belongs to another page, and the name is not drawn.
    const int32_t row = entry.hero - kRowsPerPage * (Page - 1);
    if (row < 1 || row > kRowsPerPage) continue;
    DrawKitText(0, 250, Top + 80 + 25 * row, 1, name, 12, HeroTextWidth(name, 16), kHeroWhite,
                kHeroMateColour, 0);
  }
}

void Ttal_SelectNpcRole::DrawHeroList(Twb_MenuHandler& handler) {
  DrawMates();
  for (int32_t row = 1; row <= kRowsPerPage; ++row) {
    const Rect r = RowRect(row);
    const bool under = HeroPointIn(r, handler.MouseX, handler.MouseY);
    const char* name = HeroRoleTable[size_t(HeroAt(row) - 1)].Name;
    DrawKitText(0, r.left, r.top, 1, name, 12, r.right - r.left, 0, under ? kHeroRed : kHeroYellow,
                0);
  }
  // The selected hero's name is drawn again in red over its yellow one, but only when its row is
  // on the current page.
  const int32_t selectedRow = Selected - kRowsPerPage * (Page - 1);
  if (Selected != 0 && selectedRow >= 1 && selectedRow <= kRowsPerPage) {
    const Rect r = RowRect(selectedRow);
    DrawKitText(0, r.left, r.top, 1, HeroRoleTable[size_t(Selected - 1)].Name, 12, r.right - r.left,
                0, kHeroRed, 0);
  }
  DrawFigure();
}

void Ttal_SelectNpcRole::DrawFigure() {
  if (Selected == 0) return;
  // Moves on one frame at most per draw, so a slow frame rate slows the animation instead of
  // skipping frames.
  if (MainLoopClock - FigureTime > kHeroFigureStepMs) {
    FigureFrame = FigureFrame >= kHeroFigureLastFrame ? 0 : FigureFrame + 1;
    FigureTime = MainLoopClock;
  }
  if (!MainRole || !BackSurface) return;
  MainRole->DrawRoleOnCanvas(525, 300, HeroRolePictures[size_t(Selected - 1)], kHeroFigureAction,
                             kHeroFigureFacing, int32_t(FigureFrame), *BackSurface, Rect{}, 0);
}

// The arrows wrap round: next on the last page goes to page 1, previous on page 1 to the last. The
// page changes before the rows are tested, since the row rectangles and HeroAt follow it.
void Ttal_SelectNpcRole::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (HeroPointIn(kHeroNextArrow, x, y)) {
    Page = Page == kPages ? 1 : Page + 1;
  } else if (HeroPointIn(kHeroPreviousArrow, x, y)) {
    Page = Page == 1 ? kPages : Page - 1;
  }
  for (int32_t row = 1; row <= kRowsPerPage; ++row)
    if (HeroPointIn(RowRect(row), x, y)) Selected = uint8_t(HeroAt(row));
  // Returning here keeps a hero reserved for teams from being sent to the server in an individual
  // contest.
  if (Individual == 1 && HeroForTeamsOnly(Selected))
    return Reach<ChatPort>().AddNotice("个人赛不能使用此角色", 0);
  if (auto* sender = MiscFamilySender())
    sender->SendRaceCommand(kHeroChoiceRequest, std::string(1, char(Selected)));
  // Taken holds the numbers as decimal text, so hero 12 is looked up as "12". The list dates from
  // the last drawn frame.
  if (std::find(Taken.begin(), Taken.end(), std::to_string(Selected)) != Taken.end())
    Reach<ChatPort>().AddNotice("此角色已有人使用", 0);
}

// An existing window is reused and only focused again, so its selection, page and running
// countdown carry on.
void OpenHeroRoleWindow(uint8_t individual) {
  if (!SelectNpcRole) {
    SelectNpcRole.Create();
    if (MenuHandler) MenuHandler->AddForm(SelectNpcRole.get());
  }
  SelectNpcRole->Open(individual);
}
