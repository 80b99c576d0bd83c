/*
 * Runs the column of buttons at the right edge of the screen, which open the main windows and
 * close the ones that would compete with them; the last button slides the column up or down.
 * CreateSysButtons builds the buttons and registers them with the menu handler, whose Draw calls
 * move, paint and hit-test each one. A press passes through Refused before OpenWindow acts on the
 * button's Id. Every button keeps its own slide state, but the row is toggled together so that it
 * moves as one.
 */
#include "windows/chat/sys_button.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "base/globals.h"
#include "base/id_ranges.h"
#include "base/now_time.h"
#include "gfx/text_setting.h"
#include "ui/kit_draw.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "windows/items/item_form.h"
#include "windows/items/scene_numbers.h"
#include "world/men/man_manager.h"
#include "world/ports/board_games_port.h"
#include "world/role/own_role.h"
#include "world/role/quick_slot.h"
#include "world/scene/scene_ctrl.h"

namespace {

struct SysButtonPlace {
  int32_t left, top, width, height;
  const char* simplified;  // picture with the simplified-text setting
  const char* traditional;
};

// Indexed by the button's number, so the order must match the cases in OpenWindow.
constexpr SysButtonPlace kSysButtonPlaces[Twb_SysButton::kCount] = {
    {756, 0, 44, 61, "yu036", "yu031"},   {756, 61, 44, 61, "yu037", "yu032"},
    {756, 122, 44, 61, "yu038", "yu033"}, {756, 183, 44, 61, "yu039", "yu034"},
    {756, 244, 44, 65, "yu040", "yu035"}, {767, 315, 24, 24, "yu013", "yu013"},
};

// Frames of the picture strip.
constexpr int32_t kNormalFrame = 0, kOverFrame = 1, kPressedFrame = 2;
// A hovered button loops through these frames, so its strip needs nine frames, each as wide as the
// button.
constexpr int32_t kFirstHoverFrame = 3, kLastHoverFrame = 8;
// Pixels per millisecond since the toggle.
constexpr double kSlideRate = 0.08;

constexpr IdRange kQuizScenes[] = {{1300, 1300}, {2800, 2800}, {3300, 3300}, {8100, 8100}};
constexpr IdRange kSpecialScenes[] = {{1741, 1743}, {6457, 6457}};
constexpr IdRange kSilentScenes[] = {{17004, 17004}, {17011, 17090}};
// These maps and the ones below are compared with the own character's map in Draw, the lists above
// with SceneNumber() in Refused.
constexpr IdRange kHiddenMaps[] = {{17011, 17090}};
constexpr IdRange kZoneWorkMaps[] = {{9606, 9613}};

constexpr const char kQuizRefusal[] = "「智力大挑战活动尚未结束」";
constexpr const char kSceneRefusal[] = "特殊场景不能使用此指令";
constexpr const char kMerchantRefusal[] = "商人,不能使用此指令";

// Gives 0 while there is no own character; 0 lies in neither map list, so the buttons are still
// drawn.
uint16_t OwnMap() {
  const Twb_Man* own = GetOwnMan();
  return own ? own->map : 0;
}

bool IsMerchant(uint8_t roleKind) {
  return (roleKind >= 11 && roleKind <= 18) || (roleKind >= 138 && roleKind <= 145);
}

void Show(Twb_GrBasic* window, bool visible) {
  if (window && MenuHandler) MenuHandler->ShowForm(window, visible);
}

void Hide(SysWindow which) {
  Show(Reach<ShellPort>().SystemWindow(which), false);
}

// Hides both sheets, so callers need not know which one the role kind had opened.
void HideSheets() {
  Hide(SysWindow::kSheet);
  Hide(SysWindow::kMerchantSheet);
}

void Focus(Twb_GrBasic* window) {
  if (window && MenuHandler) MenuHandler->SetFocus(window);
}

// Each early return leaves the other windows as they are and shows no notice. The bag is compacted
// before the item window updates its pages.
void OpenInventory() {
  if (Reach<RolePort>().States().blocking) return;
  if (!Reach<ChatPort>().InventoryAllowed() || (SceneCtrl && SceneCtrl->sceneMode == 9) ||
      Reach<SkillsPort>().AdvancedWorkRunning()) {
    return;
  }
  if (wb_Role1) wb_Role1->CompactBag1();
  if (!ItemForm) return;
  ItemForm->CheckPouchItem();
  ItemForm->UpdatePages();
  Focus(ItemForm.operator->());
  Hide(SysWindow::kCommandPanel);
  HideSheets();
  Hide(SysWindow::kSystemMenu);
  Hide(SysWindow::kMartialArts);
  ItemForm->ChooseLayout();
  Reach<SkillsPort>().CalcGearBonuses(0);
  Reach<SkillsPort>().CalcGearAttackDefence(0);
}

}  // namespace

// The number indexes the table unchecked and must be below kCount. The text setting is read here
// once, so a later change does not swap the picture.
Twb_SysButton::Twb_SysButton(int32_t number) {
  const SysButtonPlace& place = kSysButtonPlaces[number];
  SetBounds(place.left, place.top, place.width, place.height);
  Picture = FindKitPicture(TraditionalTextSetting == 0 ? place.simplified : place.traditional);
  Id = number;
  Tag = uint32_t(number);
  if (number == kSlideButton) MarkPicture = FindKitPicture("yu012");
}

void Twb_SysButton::ToggleSlide() {
  SlidUp = !SlidUp;
  SlideSince = wb_NowTime;
}

void Twb_SysButton::MouseEnter() {
  Twb_Button::MouseEnter();
  if (Id == kSlideButton) {
    // The slide button shows one still frame under the mouse; leaving Hovered false keeps Paint
    // from starting the loop.
    Hovered = false;
    State = kOverFrame;
  } else {
    Hovered = true;
  }
}

void Twb_SysButton::MouseLeave() {
  Twb_Button::MouseLeave();
  Hovered = false;
  State = kNormalFrame;
}

// True when the press must do nothing, either with a notice or silently. The first four buttons
// are refused in more cases than the system menu and the slide button.
bool Twb_SysButton::Refused() const {
  const ItemSideStates states = Reach<RolePort>().States();
  const bool windowButton = Id <= 3;
  if (windowButton && (states.quizWindow || states.quizFlag)) {
    Reach<ChatPort>().AddNotice(kQuizRefusal, 0);
    return true;
  }
  if (windowButton && Reach<BoardGamesPort>().SharkRaceShown()) return true;
  const uint16_t scene = SceneNumber();
  // With quizFlag set, the first four buttons have already returned above, so this stops the
  // remaining ones, and only in the quiz scenes.
  if (InRanges(kQuizScenes, scene) && states.quizFlag) {
    Reach<ChatPort>().AddNotice(kQuizRefusal, 0);
    return true;
  }
  if (InRanges(kSpecialScenes, scene) && windowButton) {
    Reach<ChatPort>().AddNotice(kSceneRefusal, 0);
    return true;
  }
  return InRanges(kSilentScenes, scene);
}

void Twb_SysButton::OpenWindow() {
  switch (Id) {
    case 0:
      // Checked before anything is hidden, so a refused merchant keeps the open windows.
      if (IsMerchant(Reach<RolePort>().States().roleKind)) {
        Reach<ChatPort>().AddNotice(kMerchantRefusal, 0);
        return;
      }
      Reach<SkillsPort>().OpenSkillsWindow(SysWindow::kMartialArts);
      HideSheets();
      Hide(SysWindow::kCommandPanel);
      Hide(SysWindow::kSystemMenu);
      HideItemForm();
      break;
    case 1: {
      const SysWindow sheet = IsMerchant(Reach<RolePort>().States().roleKind)
                                  ? SysWindow::kMerchantSheet
                                  : SysWindow::kSheet;
      Reach<SkillsPort>().OpenSkillsWindow(sheet);
      Hide(SysWindow::kCommandPanel);
      Hide(SysWindow::kSystemMenu);
      Hide(SysWindow::kMartialArts);
      HideItemForm();
      break;
    }
    case 2:
      OpenInventory();
      break;
    case 3:
    case 4: {
      // Buttons 3 and 4 mirror each other: each opens its own window and hides the other's. Focus
      // ignores a window that does not exist, but the rest are hidden all the same.
      const SysWindow opened = Id == 3 ? SysWindow::kCommandPanel : SysWindow::kSystemMenu;
      Focus(Reach<ShellPort>().SystemWindow(opened));
      Hide(Id == 3 ? SysWindow::kSystemMenu : SysWindow::kCommandPanel);
      HideSheets();
      Hide(SysWindow::kMartialArts);
      HideItemForm();
      break;
    }
    default:
      ToggleSysButtons();
      // Replaces the pressed frame that MouseDown has just set.
      State = kNormalFrame;
      break;
  }
}

void Twb_SysButton::MouseDown(TShiftState, int32_t, int32_t) {
  // Set before the check, so a refused press still gets the pressed frame.
  State = kPressedFrame;
  if (Refused()) return;
  // The item window's panel shows the gear sums of what is worn now.
  Reach<SkillsPort>().CalcGearBonuses(0);
  Reach<SkillsPort>().CalcGearAttackDefence(0);
  OpenWindow();
}

void Twb_SysButton::Paint() {
  // The pressed frame lasts for one paint at most: the second paint counts to 2 and moves on to
  // the over frame, which a hovered button turns into the hover loop at once.
  if (State == kPressedFrame && ++PaintCount > 1) {
    State = kOverFrame;
    PaintCount = 0;
  }
  if (Hovered) {
    if (State < kPressedFrame) {
      State = kFirstHoverFrame;
      FrameSince = wb_NowTime;
    }
    if (wb_NowTime > FrameSince + kFrameStepMs) {
      ++State;
      FrameSince = wb_NowTime;
    }
    if (State > kLastHoverFrame) State = kFirstHoverFrame;
  }
  const Point at = Origin();
  if (Id == kSlideButton) {
    DrawKitPicture(MarkPicture, at.x + Left - 9, at.y + Top + SlideOffset - 10, true);
  }
  if (Picture == -1) return;
  // Frames lie side by side in the strip: frame 4 of a button 44 wide spans 176 to 220.
  const int32_t left = State * Width;
  DrawKitPictureRect(Picture, at.x + Left, at.y + Top + SlideOffset,
                     Rect{left, 0, left + Width, Height}, true);
}

void Twb_SysButton::Slide() {
  // The distance since the toggle is applied to the offset already reached, so the slide speeds
  // up: draws at 20, 40 and 60 ms take it from 0 to -1, -4 and -8, if the limit lies lower. The
  // clamps stop it at either end.
  const double moved = kSlideRate * double(wb_NowTime - SlideSince);
  if (SlidUp && SlideOffset >= kSlidUpOffset + 1) {
    SlideOffset = std::max(kSlidUpOffset, int32_t(std::trunc(SlideOffset - moved)));
  } else if (!SlidUp && SlideOffset < 0) {
    SlideOffset = std::min(0, int32_t(std::trunc(SlideOffset + moved)));
  }
}

void Twb_SysButton::Draw(Twb_MenuHandler& handler) {
  const uint16_t map = OwnMap();
  if (Reach<BattlePort>().BattleRunning() ||
      (InRanges(kZoneWorkMaps, map) && Reach<HousingPort>().ZoneWorkWindowExists()) ||
      InRanges(kHiddenMaps, map)) {
    return;
  }
  // Runs before the Visible check, so a hidden button keeps in step with the row.
  Slide();
  if (!Visible) return;
  Paint();
  const Point at = ScreenPos();
  // Top stays fixed while the button slides, so the offset is taken off here. The hit test needs
  // the current frame's pixel: x = 10 in frame 3 of a button 44 wide is 142.
  const int32_t x = handler.MouseX - at.x, y = handler.MouseY - (at.y + SlideOffset);
  if (x >= 0 && x < Width && y >= 0 && y < Height && KitHitTest(Picture, x + State * Width, y)) {
    handler.ClaimMouseOver(this);
  }
}

void CreateSysButtons() {
  SysButtonRow& row = SysButtons.Create();
  for (int32_t i = 0; i < Twb_SysButton::kCount; ++i) {
    row[size_t(i)] = std::make_unique<Twb_SysButton>(i);
    if (!MenuHandler) continue;
    MenuHandler->AddForm(row[size_t(i)].get());
    MenuHandler->ShowForm(row[size_t(i)].get(), true);
  }
}

// The handler was given plain pointers, so each button must be removed from it before the row is
// destroyed.
void FreeSysButtons() {
  if (!SysButtons) return;
  for (auto& button : *SysButtons) {
    if (button && MenuHandler) MenuHandler->RemoveForm(button.get());
  }
  SysButtons.Free();
}

void ToggleSysButtons() {
  if (!SysButtons) return;
  for (auto& button : *SysButtons) {
    if (button) button->ToggleSlide();
  }
}

bool SysButtonsSlidUp() {
  // The first button answers for the row, since all are toggled together.
  return SysButtons && (*SysButtons)[0] && (*SysButtons)[0]->SlidUp;
}

// Takes the opposite of the wanted state, because the toggle at the end flips it and starts the
// slide: passing false makes the row slide up.
void RestoreSysButtonSlide(bool invertedSlidUp) {
  if (!SysButtons) return;
  for (auto& button : *SysButtons) {
    if (button) button->SlidUp = invertedSlidUp;
  }
  ToggleSysButtons();
}

// Returns null before the row is created and for a number outside it, so callers must check.
Twb_SysButton* SysButton(int32_t number) {
  if (!SysButtons || number < 0 || number >= Twb_SysButton::kCount) return nullptr;
  return (*SysButtons)[size_t(number)].get();
}
