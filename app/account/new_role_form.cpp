// The role-creation window: its construction, the birthplace map, drawing and the submission.
#include "app/account/new_role_form.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/account/account_text.h"
#include "app/account/role_pickers.h"
#include "app/setting_picture.h"
#include "app/stage_ctrl.h"
#include "base/now_time.h"
#include "base/shared_random.h"
#include "gfx/cache_pic_db.h"
#include "gfx/display_surfaces.h"
#include "gfx/sprites/mainrole.h"
#include "handlers/core/name_checks.h"
#include "ui/kit_draw.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"

namespace {

// A town is a circle in screen points, plus the place of its highlight picture; map is the number
// that goes into the new role's record. The index ties the tables together: town i uses
// kHighlights[i], kept in MapPictures[i + 1].
struct Town {
  int32_t x, y, radius;
  uint16_t map;
  int32_t highlightX, highlightY;
};
constexpr Town kTowns[4] = {{125, 121, 30, 1305, 94, 100},
                            {120, 522, 30, 3304, 86, 502},
                            {742, 87, 50, 2802, 679, 44},
                            {747, 457, 50, 8105, 685, 428}};
const char* const kHighlights[4] = {"map008", "map009", "map007", "home18"};

constexpr uint16_t kNewRoleTextColour = 2113;
constexpr uint32_t kFrameStepMs = 100;
constexpr int32_t kFigureX = 580, kFigureY = 310;
const char kBadName[] = "请输入正确玩家姓名及外号";

Twb_Button* MakeButton(Twb_GrBasic* parent, int32_t left, int32_t top, int32_t width,
                       int32_t height, int32_t picture, TNotifyEvent click) {
  auto* button = new Twb_Button(parent);
  button->SetBounds(left, top, width, height);
  button->Picture = picture;
  button->OnClick = std::move(click);
  return button;
}

// The slider's own Left is its value: it runs from the starting left to max, so the body slider
// made with 499 and 551 has 52 pixels of travel.
Twb_ScrollButton* MakeSlider(Twb_GrBasic* parent, int32_t left, int32_t top, int32_t max) {
  auto* slider = new Twb_ScrollButton(parent);
  slider->SetBounds(left, top, 24, 20);
  slider->Picture = FindKitPicture("new009");
  slider->Orientation = 0;
  slider->SetMin(left);
  slider->SetMax(max);
  return slider;
}

Twb_Editor* MakeEditor(Twb_GrBasic* parent, int32_t top) {
  auto* editor = new Twb_Editor(parent);
  editor->SetBounds(177, top, 150, 20);
  editor->SetMaxLength(16);
  editor->FontColor = 0xFFE0;
  editor->CaretPicture = FindKitPicture("crt007");
  return editor;
}

// 16 bytes hold the longest 32-bit number, 11 characters with its sign, and the closing zero.
void DrawNumber(int32_t x, int32_t y, int32_t value, int32_t lineHeight, int32_t width) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", int(value));
  DrawKitText(0, x, y, 1, text, lineHeight, width, 0, kNewRoleTextColour, 0);
}

}  // namespace

Twb_NewRoleForm::Twb_NewRoleForm() {
  SetBounds(46, 10, 707, 579);
  Picture = FindSettingPicture("frm016", "frm016s");
  MapPictures[0] = FindSettingPicture("map006", "map006s");
  for (int32_t i = 0; i < 4; ++i) MapPictures[size_t(i) + 1] = FindKitPicture(kHighlights[i]);
  AnimationTime = wb_NowTime;
  BuildChildren();
  // Switches the plus and minus buttons, so BuildChildren must have made them.
  ResetAttributes();
}

void Twb_NewRoleForm::BuildChildren() {
  const int32_t plus = FindKitPicture("new005"), minus = FindKitPicture("new006");
  for (int32_t i = 0; i < kAttributeCount; ++i) {
    // The tag carries the attribute index to the handler, and step is copied because it is a
    // parameter of this call. Rows are 34 pixels apart: attribute 0 sits at 191, attribute 6 at
    // 395.
    const auto make = [&](int32_t left, int32_t picture, void (Twb_NewRoleForm::*step)(int32_t)) {
      auto* button = new Twb_AddButton(this);
      button->SetBounds(left, 191 + 34 * i, 15, 15);
      button->Picture = picture;
      button->Tag = uint32_t(i);
      button->OnTagClick = [this, step](uint32_t tag, int32_t) { (this->*step)(int32_t(tag)); };
      return button;
    };
    PlusButtons[size_t(i)] = make(234, plus, &Twb_NewRoleForm::AddPoint);
    MinusButtons[size_t(i)] = make(265, minus, &Twb_NewRoleForm::RemovePoint);
  }
  MaleButton = MakeButton(this, 313, 378, 40, 40, FindSettingPicture("add021", "new001s"),
                          [this] { ChooseMale(); });
  FemaleButton = MakeButton(this, 400, 378, 40, 40, FindSettingPicture("add022", "new002s"),
                            [this] { ChooseFemale(); });
  CreateButton = MakeButton(this, 522, 457, 80, 28, FindSettingPicture("add024", "new004s"),
                            [this] { Submit(); });
  RerollButton = MakeButton(this, 154, 468, 52, 28, FindSettingPicture("add023", "new003s"),
                            [this] { Reroll(); });
  NameEditor = MakeEditor(this, 85);
  NicknameEditor = MakeEditor(this, 119);
  NameEditor->OnEnter = NameEditor->OnTab = [this] {
    if (MenuHandler) MenuHandler->SetFocus(NicknameEditor);
  };
  NicknameEditor->OnEnter = NicknameEditor->OnTab = [this] {
    if (MenuHandler) MenuHandler->SetFocus(NameEditor);
  };
  const int32_t back = FindKitPicture("new007"), next = FindKitPicture("new008");
  BodyPrevButton = MakeButton(this, 474, 374, 20, 18, back, [this] { BodyPrev(); });
  BodyNextButton = MakeButton(this, 577, 374, 20, 16, next, [this] { BodyNext(); });
  BodySlider = MakeSlider(this, 499, 373, 551);
  // While the slider moves, its position sets the look; on release the look sets the position,
  // which pulls the slider to the exact place of the chosen look.
  BodySlider->OnMove = [this] { BodyFromSlider(); };
  BodySlider->OnRelease = [this] { BodySliderToValue(); };
  HeadPrevButton = MakeButton(this, 313, 343, 20, 18, back, [this] { HeadPrev(); });
  HeadNextButton = MakeButton(this, 416, 343, 20, 18, next, [this] { HeadNext(); });
  HeadSlider = MakeSlider(this, 338, 342, 390);
  HeadSlider->OnMove = [this] { HeadFromSlider(); };
  HeadSlider->OnRelease = [this] { HeadSliderToValue(); };
  const int32_t open = FindKitPicture("new010");
  MonthButton = MakeButton(this, 190, 157, 18, 20, open, OpenMonthPicker);
  DayButton = MakeButton(this, 309, 157, 18, 20, open, OpenDayPicker);
  // Needs the four step buttons made above, which it switches off at the ends of a range.
  UpdateLookButtons();
}

// Compares squared distances, and the rim counts as outside: for town 0 at 125, 121 with radius 30
// the point 145, 141 gives 800 < 900 and hits, while 155, 121 gives exactly 900 and misses.
int32_t Twb_NewRoleForm::TownAt(int32_t x, int32_t y) {
  for (int32_t i = 0; i < 4; ++i) {
    const Town& town = kTowns[i];
    const int64_t dx = x - town.x, dy = y - town.y;
    if (dx * dx + dy * dy < int64_t(town.radius) * town.radius) return i;
  }
  return -1;
}

int32_t Twb_NewRoleForm::GetKind() {
  return BirthplaceView && MenuHandler && TownAt(MenuHandler->MouseX, MenuHandler->MouseY) >= 0 ? 4
                                                                                                : 0;
}

// A press beside every town ends the map view too and leaves BirthplaceMap as it was, at first
// 1305.
void Twb_NewRoleForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (!BirthplaceView) return;
  BirthplaceView = false;
  const int32_t town = TownAt(x, y);
  if (town < 0) return;
  BirthplaceMap = kTowns[town].map;
  if (Cursor) Cursor->SetCursorKind(0);
}

void Twb_NewRoleForm::Paint() {
  if (BirthplaceView) {
    PaintBirthplaceMap();
  } else {
    PaintRole();
  }
}

void Twb_NewRoleForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  if (!BirthplaceView) {
    Twb_Form::Draw(handler);
    return;
  }
  // The map covers the screen and takes every press.
  Paint();
  handler.ClaimMouseOver(this);
}

// The map is drawn at 0, 0 and not at Left, Top, so the mouse position can be compared with kTowns
// directly.
void Twb_NewRoleForm::PaintBirthplaceMap() {
  DrawKitPicture(MapPictures[0], 0, 0, false);
  const int32_t town = MenuHandler ? TownAt(MenuHandler->MouseX, MenuHandler->MouseY) : -1;
  if (town >= 0) {
    DrawKitPicture(MapPictures[size_t(town) + 1], kTowns[town].highlightX, kTowns[town].highlightY,
                   true);
  }
}

// Moves at most one frame per call, once more than 100 ms have passed, through action 2, then one
// of 4 to 6, then 3 and back to 2. Looks 1, 2 and 128 stay for 12, 15 and 12 frames, with the
// middle action drawn at random; the other looks go from 2 to 4 and spend 7 frames in each.
void Twb_NewRoleForm::StepAnimation() {
  if (wb_NowTime - AnimationTime <= kFrameStepMs) return;
  ++FrameCounter;
  const bool slow = FigureLook == 1 || FigureLook == 2 || FigureLook == 128;
  // The other looks need >= because the look can change in mid-action: a counter at 10 under look
  // 1 is already past 7 when look 3 takes over.
  const auto due = [&](uint8_t frames) {
    return slow ? FrameCounter == frames : FrameCounter >= 7;
  };
  if (Action == 2 && due(12)) {
    Action = uint8_t(slow ? 4 + SharedRandom(3) : 4);
    FrameCounter = 0;
  } else if (Action == 3 && due(12)) {
    Action = 2;
    FrameCounter = 0;
  } else if (Action >= 4 && Action <= 6 && due(15)) {
    Action = 3;
    FrameCounter = 0;
  }
  AnimationTime = wb_NowTime;
}

// The animation steps only from here, so it stands still while the birthplace map is shown. The
// figure has a fixed place on the screen, while the parts drawn around it follow Left and Top.
void Twb_NewRoleForm::PaintRole() {
  StepAnimation();
  DrawKitPicture(Picture, Left, Top, false);
  if (MainRole && BackSurface) {
    std::array<uint16_t, 3> items{};
    MainRole->DrawRoleInRect(kFigureX, kFigureY, FigureLook, Action, 4, FrameCounter, items,
                             *BackSurface, Rect{}, 0, false);
  }
  if (CachePicDB) {
    // Both sexes count their preset pictures from 1: face 3 gives 3, face 128 gives 1 and face 132
    // gives 5.
    const bool male = FaceLook < 128;
    DrawKitPicture(CachePicDB->GetPresetPicture(male ? 0 : 1, 0, male ? FaceLook : FaceLook - 127),
                   Left + 315, Top + 198, true);
  }
  char text[8];
  // 1 is used until a picker exists. BuildRoleRecord falls back the same way, so the record
  // carries the birthday shown here.
  FormatTwoDigits(text, MonthPop ? MonthPop->Selection : 1);
  DrawKitText(0, Left + 159, Top + 158, 1, text, 15, 20, 0, kNewRoleTextColour, 0);
  FormatTwoDigits(text, DatePop ? DatePop->Selection : 1);
  DrawKitText(0, Left + 278, Top + 158, 1, text, 15, 20, 0, kNewRoleTextColour, 0);
  for (int32_t i = 0; i < kAttributeCount; ++i) {
    DrawNumber(Left + 188, Top + 190 + 34 * i, Values[size_t(i)], 20, 48);
  }
  DrawNumber(Left + 196, Top + 428, FreePoints, 20, 48);
}

// Submitted is set only after both checks pass, so a refused press can be repeated, while an
// accepted one blocks further presses as long as the flag stands.
void Twb_NewRoleForm::Submit() {
  if (Submitted) return;
  const std::string name = NameEditor->RawText, nickname = NicknameEditor->RawText;
  if (!CheckNameAllowed(name) || !HasNoBlanks(nickname) || HasDirtyWord(nickname)) {
    if (MessageForm) MessageForm->ShowMessage(kBadName);
    return;
  }
  if (FreePoints != 0) {
    if (MessageForm) MessageForm->ShowMessage("创建角色前,需要把属性点全部分配！");
    return;
  }
  Submitted = true;
  if (StageCtrl) StageCtrl->CreateRole(name);
  if (MenuHandler) MenuHandler->SetModal(1, nullptr);
}

// Name and nickname are cut to 255 bytes so that their sizes fit the one-byte length fields. The
// birthplace goes low byte first: 1305 is 0x0519 and gives 0x19, 0x05. The record is 15 bytes long
// plus the two texts.
std::string Twb_NewRoleForm::BuildRoleRecord() const {
  const std::string name = NameEditor->RawText.substr(0, 255);
  const std::string nickname = NicknameEditor->RawText.substr(0, 255);
  std::string record;
  record += char(BirthplaceMap & 0xFF);
  record += char(BirthplaceMap >> 8);
  record += char(name.size());
  record += name;
  record += char(nickname.size());
  record += nickname;
  // A value above 255 is held at 255; a plain cast would wrap 300 to 44.
  for (int32_t value : Values) record += char(std::min(value, 255));
  record += char(FaceLook);
  record += char(FigureLook);
  record += char(MonthPop ? MonthPop->Selection : 1);
  record += char(DatePop ? DatePop->Selection : 1);
  return record;
}
