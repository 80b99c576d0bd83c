/*
 * Asks one of three kinds of question, with DialogMode choosing the text, the request and the work
 * done on closing. Setup stores the mode and value and makes the form modal; a button then leads
 * to Confirm or Close, and Confirm itself ends in Close. In pet mode a click changes the control
 * bar's flags at once, so their earlier values are kept in SavedReinforce and SavedActive. Those
 * two must be filled before the dialog can close, since Close writes them back.
 */
#include "windows/items/pets/pet_settings_dialog.h"

#include <string>
#include <utility>

#include "base/now_time.h"
#include "net/commute.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/scene_port.h"
#include "ui/wb_button.h"
#include "ui/wb_cursor.h"
#include "windows/chat/colours.h"
#include "windows/chat/control_form.h"
#include "windows/items/use/use_piece.h"
#include "windows/skills/resistance_names.h"
#include "world/ports/trade_port.h"

namespace {

constexpr uint8_t kPointsMode = 0, kPetMode = 1, kGambleMode = 2;
constexpr int32_t kPointsCursorSlot = 102;
constexpr const char kPointsCursor[] = "cursor\\cur29_02.ani";
constexpr int32_t kDialogLineWidth = 168, kDialogLineHeight = 16;
constexpr int32_t kUpperBandRows = 190, kLowerBandRows = 80, kLowerBandTop = 50;

Twb_Button* MakeDialogButton(Twb_GrBasic* parent, const char* picture, int32_t x, int32_t y,
                             int32_t width, int32_t height, TNotifyEvent onClick) {
  auto* button = new Twb_Button(parent);
  button->SetBounds(x, y, width, height);
  button->Picture = FindKitPicture(picture);
  button->OnClick = std::move(onClick);
  return button;
}

void SendDialogRequest(uint8_t code, uint8_t sub, uint8_t a) {
  if (Commute) Commute->Send(std::string{char(code), char(sub), char(a)});
}

// The control bar's pet settings; none without a bar.
uint8_t BarFlag(bool reinforce) {
  if (!ControlForm) return 0;
  return reinforce ? ControlForm->PetReinforce : ControlForm->PetActive;
}
void SetBarFlag(bool reinforce, uint8_t value) {
  // The conditional yields the field itself to assign to, which works only while both flags have
  // the same type.
  if (ControlForm) (reinforce ? ControlForm->PetReinforce : ControlForm->PetActive) = value;
}

}  // namespace

Ttal_OkCancelForm::Ttal_OkCancelForm() {
  SetBounds(300, 200, 254, 240);
  SetBorderWidth(8);
  Picture = FindKitPicture("ash002");
  Visible = true;
  Enabled = true;
  OkButton = MakeDialogButton(this, "flw002", 50, 80, 48, 20, [this] { Confirm(); });
  CancelButton = MakeDialogButton(this, "flw003", 142, 80, 48, 20, [this] { Close(); });
  CloseButton = MakeDialogButton(this, "cls002", 214, 8, 16, 16, [this] { Close(); });
}

std::string Ttal_OkCancelForm::LineText(int32_t line) const {
  switch (DialogMode) {
    case kPointsMode:
      // A value without a resistance name gives an empty line; the test also keeps a null pointer
      // out of the string joins below.
      if (!ResistanceName(DialogValue)) return {};
      return std::string("确定增加「") + ResistanceName(DialogValue) + "」" + "属性" + "的点数" +
             "？";
    case kPetMode:
      if (line == 0) return BarFlag(true) ? "战斗中(增援)" : "战斗中(不增援)";
      return BarFlag(false) ? "行动状态(主动)" : "行动状态(被动)";
    case kGambleMode:
      return "赌大小输了将没收奖励！是否愿意「赌大小」？";
    default:
      return {};
  }
}

int32_t Ttal_OkCancelForm::LineAt(int32_t x, int32_t y) const {
  if (DialogMode != kPetMode) return -1;
  for (int32_t line = 0; line < 2; ++line) {
    const int32_t top = Top + kTextTop + kLineStep * line;
    if (x >= Left + kTextLeft && x <= Left + kTextLeft + kDialogLineWidth && y >= top &&
        y <= top + kDialogLineHeight) {
      return line;
    }
  }
  return -1;
}

// Runs at opening and again on each draw, so a step added here must bear being repeated.
void Ttal_OkCancelForm::Setup(uint8_t mode, int32_t value) {
  DialogMode = mode;
  DialogValue = value;
  if (mode == kGambleMode) Reach<TradePort>().SetSlotMachineHold(false);
  ShowModalForm(this);
}

void Ttal_OkCancelForm::ToggleLine() {
  if (DialogMode != kPetMode || !MenuHandler) return;
  const int32_t line = LineAt(MenuHandler->MouseX, MenuHandler->MouseY);
  if (line < 0) return;
  SetBarFlag(line == 0, BarFlag(line == 0) ? 0 : 1);
}

void Ttal_OkCancelForm::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Twb_Form::MouseDown(shift, x, y);
  ToggleLine();
}

void Ttal_OkCancelForm::Confirm() {
  switch (DialogMode) {
    case kPointsMode:
      SendDialogRequest(49, 30, uint8_t(DialogValue));
      if (Cursor) {
        Cursor->LoadScreenSlot(kPointsCursorSlot, kPointsCursor);
        Cursor->SetCursorKind(kPointsCursorSlot);
        Cursor->SetCommandMode(true);
      }
      // The scene's cursor timer ends the point cursor's command when its time is over.
      Reach<ScenePort>().SetWorkPick(true, wb_NowTime);
      break;
    case kPetMode:
      if (Commute) {
        // The flags must go out before the Close below, which puts the saved values back in the
        // bar; sent after it, the message would carry the old settings.
        Commute->Send(std::string{char(155), char(63), char(BarFlag(true)), char(BarFlag(false))});
      }
      break;
    case kGambleMode:
      SendDialogRequest(49, 65, uint8_t(DialogValue));
      break;
    default:
      break;
  }
  Close();
}

void Ttal_OkCancelForm::Close() {
  if (DialogMode == kPetMode) {
    SetBarFlag(true, SavedReinforce);
    SetBarFlag(false, SavedActive);
  }
  if (DialogMode == kGambleMode) Reach<TradePort>().SetSlotMachineHold(true);
  // The dialog held by the global is dropped from there; another instance only gives up its modal
  // place, and only if it is the one holding it.
  if (PetSettingsDialog.get() == this) {
    DropForm(PetSettingsDialog);
  } else if (MenuHandler && MenuHandler->Modal == this) {
    MenuHandler->SetModal(0, nullptr);
  }
}

void Ttal_OkCancelForm::Paint() {
  const int32_t height = Height;
  // With a height of 240 this draws the top 50 rows of the picture, and the next call puts its
  // bottom 80 rows directly below. The panel is thus 130 rows high, and the 110 rows in the middle
  // are left out.
  DrawKitPictureRect(Picture, Left, Top, Rect{0, 0, Width, height - kUpperBandRows}, true);
  DrawKitPictureRect(Picture, Left, Top + kLowerBandTop,
                     Rect{0, height - kLowerBandRows, Width, height}, true);
  const int32_t lines = DialogMode == kPetMode ? 2 : 1;
  for (int32_t line = 0; line < lines; ++line) {
    DrawKitText(0, Left + kTextLeft, Top + kTextTop + kLineStep * line, 1, LineText(line),
                kLineStep, 200, 0, colour::kDark, 0);
  }
  // The line under the pointer is drawn again, lit.
  const int32_t lit = MenuHandler ? LineAt(MenuHandler->MouseX, MenuHandler->MouseY) : -1;
  if (lit >= 0) {
    DrawKitText(0, Left + kTextLeft, Top + kTextTop + kLineStep * lit, 0, LineText(lit), kLineStep,
                200, colour::kGreen, colour::kBlue, 0);
  }
}

void Ttal_OkCancelForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // The dialog keeps the focus and stays modal while it is drawn.
  Setup(DialogMode, DialogValue);
  OkButton->SetVisible(true);
  CancelButton->SetVisible(true);
  DrawChildren(handler);
}

Ttal_OkCancelForm& OpenPetSettingsDialog() {
  // Registration happens only together with creation, so a dialog that is already open is not
  // added to the window manager twice.
  if (!PetSettingsDialog) {
    Ttal_OkCancelForm& dialog = PetSettingsDialog.Create();
    if (MenuHandler) MenuHandler->AddForm(&dialog);
  }
  return *PetSettingsDialog;
}

void AskPetReinforcement() {
  Ttal_OkCancelForm& dialog = OpenPetSettingsDialog();
  dialog.SavedReinforce = BarFlag(true);
  dialog.SavedActive = BarFlag(false);
  dialog.Setup(kPetMode, 0);
}
