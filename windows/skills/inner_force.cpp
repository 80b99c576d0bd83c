/*
 * Draws and runs two windows through which the player spends inner force and sets the share of it
 * used. In the first, a press becomes a row, Choose checks the role's state and a request goes to
 * the server, after which the window is dropped; the acupoint use instead hides it until a target
 * is picked. In the second, a press changes just the selection, and Apply sends it and stores it
 * in the role. The stored share in turn sets the cost that some rows of the first window are
 * checked against. Both windows find the row or share under the mouse with the same function for
 * painting and for presses.
 */
#include "windows/skills/inner_force.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "base/port.h"
#include "gfx/mouse_over.h"
#include "net/requests_masters.h"
#include "net/requests_role.h"
#include "net/requests_work.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/scene_port.h"
#include "ui/wb_button.h"
#include "ui/wb_cursor.h"
#include "windows/items/pets/pet_widgets.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"

namespace {

constexpr std::array<const char*, 10> kShareNames = {"一成功力", "二成功力", "三成功力", "四成功力",
                                                     "五成功力", "六成功力", "七成功力", "八成功力",
                                                     "九成功力", "十成功力"};

// The rows: text, its x and the request kind (0: the role's medicine step).
struct ForceRow {
  const char* text;
  int32_t x;
  uint8_t kind;
};
// The position in this table is the row number that Choose tests, so reordering the entries means
// changing its branches, and the fixed indices 3 and 4 in HealInnerWound and LightBody, as well.
constexpr std::array<ForceRow, 8> kForceRows = {{{"恢复精", 124, 2},
                                                 {"恢复气", 124, 3},
                                                 {"恢复神", 124, 4},
                                                 {"治内伤", 124, 6},
                                                 {"施展轻功", 116, 5},
                                                 {"内力冲穴", 116, 7},
                                                 {"内力逼毒", 116, 8},
                                                 {"施展医术", 116, 0}}};
constexpr ForceRow kTendonRow = {"易筋经", 124, 11}, kAcupointRow = {"点穴疗伤", 116, 10};
constexpr uint16_t kTendonArt = 1002, kAcupointArt = 3803, kAcupointArt2 = 3843, kFingerArt = 2708,
                   kTeleportLightArt = 1305;
constexpr size_t kStabSlot = 6, kLightBodyBasic = 7;
constexpr int32_t kForceRowTop = 80, kForceRowStep = 20, kForceRowLeft = 116, kForceRowRight = 204,
                  kForceRowHeight = 16, kForceRowWidth = 100;

// A text's font colour and the colour it is outlined with (the renderer's back colour).
struct TextLook {
  uint16_t font, outline;
};
constexpr TextLook kRowLook = {0, 0x001F}, kRowUnderMouse = {0xF800, 0x07E0},
                   kForceTitle = {0, 0x0540}, kShareLook = {0, 0x0841},
                   kShareUnderMouse = {0x07E0, 0x001F}, kShareChosen = {0, 0xF800};
// The share window's title in the caption yellow of the skill windows, on no cell colour.
constexpr TextLook kShareTitle = {0xFFE0, 0};
constexpr uint8_t kOutlined = 1;
constexpr int32_t kSmallFont = 0, kLargeFont = 2;

// The share n (1 .. 10) in two columns.
constexpr int32_t kShareWidth = 96, kShareHeight = 16;
// Odd shares stand left and even ones right, two to a line: share 4 is at x 130 and y 45 + 20 * (3
// / 2) = 65.
int32_t ShareLeft(int32_t n) {
  return n % 2 == 1 ? 20 : 130;
}
int32_t ShareTop(int32_t n) {
  return 45 + 20 * ((n - 1) / 2);
}

void DrawOutlined(int32_t font, int32_t x, int32_t y, const char* text, int32_t lineHeight,
                  int32_t width, TextLook look) {
  DrawKitText(font, x, y, 1, text, lineHeight, width, look.outline, look.font, kOutlined);
}

void ForceNotice(const std::string& text) {
  Reach<ChatPort>().AddNotice(text, 0);
}
void SendForce(uint8_t kind, int32_t value = 0) {
  if (WorkRequests* sender = WorkSender()) sender->SendUseForce(kind, value);
}
uint16_t InnerArt() {
  return wb_Role1 ? wb_Role1->martialSlots[Twb_Role::kInnerArtSlot] : 0;
}
// Compares the role's inner force with the cost of its present share and gives the notice itself,
// so callers just stop on true. It reads wb_Role1 unchecked; Choose has tested it before.
bool CostRefuses() {
  const Twb_Role& role = *wb_Role1;
  if (role.innerForce >= InnerForceCost(role.innerShare, role.innerForceMax)) return false;
  ForceNotice("内力不足");
  return true;
}

// Runs when the target pick started by AcupointHealing ends on a press. A request goes out just
// for a man whom PlayerManager knows by id; in either case the pick is cancelled and the hidden
// window closed.
void PickHealTarget(int32_t, TShiftState) {
  const auto* man = static_cast<const Twb_Man*>(MouseOver);
  // The kind is tested before Id() is called, because the cast above does not prove that the
  // object under the mouse is a man.
  if (man && Reach<ScenePort>().SceneObjectKindOf(MouseOver) == SceneObjectKind::kMan &&
      PlayerManager && PlayerManager->GetIndexById(man->Id()) >= 0) {
    SendForce(kAcupointRow.kind, man->Id());
  }
  if (Cursor) Cursor->CancelCarry();
  if (UseForceForm) UseForceForm->Close();
}

}  // namespace

int32_t InnerForceCost(uint8_t share, int32_t base) {
  // Widened to 64 bits so that the product cannot overflow. With share 50 and base 3000 the cost
  // is 500; a full share of 100 costs a third of the base.
  return int32_t(int64_t(share) * base / 300);
}

int32_t TendonChangeNeed(int32_t level) {
  // Each ten levels from 50 lower the need by 10: level 50 needs 60, level 73 needs 60 - 20 = 40
  // and level 99 needs 20. Level 100 needs 10, and levels outside 50 to 100 give 0.
  if (level < 50 || level > 100) return 0;
  return level == 100 ? 10 : 60 - (level - 50) / 10 * 10;
}

const char* ShareName(uint8_t share) {
  // Share 70 gives index 6; the range and remainder tests come first and keep the index inside the
  // ten names.
  return share >= 10 && share <= 100 && share % 10 == 0 ? kShareNames[share / 10 - 1u] : "";
}

TVorn_UseForce::TVorn_UseForce() {
  SetBounds(300, 95, 295, 326);
  SetBorderWidth(8);
  UseFrameSet2();
  Picture = FindKitPicture("cwugon2");
  MakePetButton(this, "cls002", false, 250, 13, 16, 16, [this] { Close(); });
}

void TVorn_UseForce::Open() {
  // Extra rows are appended after row 7 in this order: with both arts they are rows 8 and 9, with
  // the acupoint art alone it takes row 8. lastRow grows on each call, so Open belongs to a newly
  // made window, as OpenUseForce provides. An absent row keeps the number 100, which no shown row
  // reaches.
  if (wb_Role1 && wb_Role1->CheckSkillLevel(kTendonArt, 50, 2)) tendonRow = ++lastRow;
  if (wb_Role1 && (wb_Role1->CheckSkillLevel(kAcupointArt, 10, 2) ||
                   wb_Role1->CheckSkillLevel(kAcupointArt2, 10, 2)))
    acupointRow = ++lastRow;
  ShowModalForm(this);
}

void TVorn_UseForce::Close() {
  DropForm(UseForceForm);
}

int32_t TVorn_UseForce::RowAt(int32_t x, int32_t y) const {
  if (x < kForceRowLeft || x >= kForceRowRight) return -1;
  for (int32_t row = 0; row <= lastRow; ++row) {
    // Row 2 starts at y 120 and takes 120 to 135; the four pixels up to the next row belong to
    // none.
    const int32_t top = kForceRowTop + kForceRowStep * row;
    if (y >= top && y < top + kForceRowHeight) return row;
  }
  return -1;
}

void TVorn_UseForce::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Twb_Form::MouseDown(shift, x, y);
  const int32_t row = RowAt(x - Left, y - Top);
  if (row >= 0) Choose(row);
}

// Each use makes its own checks and gives its own notice, and the window closes afterwards whether
// the use was sent or refused. The branches that have already closed it, or that keep it for the
// pick, return early.
void TVorn_UseForce::Choose(int32_t row) {
  if (!wb_Role1 || row < 0 || row > lastRow) return;
  chosen = int16_t(row);
  // The modal hold is released before the use runs, since the acupoint use leaves the window alive
  // but hidden while the player picks a man in the scene.
  if (MenuHandler && MenuHandler->Modal == this) MenuHandler->SetModal(0, nullptr);
  if (row == tendonRow) {
    TendonChange();
  } else if (row == acupointRow) {
    AcupointHealing();
    return;  // the pick closes the window, or a refusal did
  } else if (row == 3) {
    HealInnerWound();
  } else if (row == 4) {
    LightBody();
    // The teleport branch of LightBody has already closed the window, so there is nothing left to
    // close.
    if (!UseForceForm) return;
  } else if (row == 5 || row == 6) {
    if (!CostRefuses()) SendForce(kForceRows[size_t(row)].kind);
  } else if (row == 7) {
    wb_Role1->BeginHealing();
  } else {
    SendForce(kForceRows[size_t(row)].kind);
  }
  Close();
}

void TVorn_UseForce::HealInnerWound() {
  if (InnerArt() == 0) return ForceNotice("请在武功灯笼先指定使用内功");
  if (!CostRefuses()) SendForce(kForceRows[3].kind);
}

// Refusals come in a fixed order: riding, no inner force, basic level below 10. With art 1305 in
// the light body slot a teleport request replaces the ordinary light body request.
void TVorn_UseForce::LightBody() {
  const Twb_Role& role = *wb_Role1;
  const Twb_Man* own = GetOwnMan();
  if (own && own->riding != 0) return ForceNotice("带马时无法使用");
  if (role.innerForce == 0) return ForceNotice("内力不足");
  if (role.basicSkills[kLightBodyBasic].level < 10) return ForceNotice("轻功等级不足");
  if (role.martialSlots[Twb_Role::kLightBodySlot] == kTeleportLightArt) {
    Close();
    if (MasterRequests* sender = MasterSender()) sender->SendTeleport(43, 0);
    return;
  }
  SendForce(kForceRows[4].kind);
}

void TVorn_UseForce::TendonChange() {
  Twb_Role& role = *wb_Role1;
  // The need falls as the art's level rises, and the inner force is compared with it before
  // anything is sent, so the subtraction at the end cannot take the role below zero.
  const int32_t need = TendonChangeNeed(role.GetSkillLevel(kTendonArt));
  if (role.innerForce < need) {
    char text[64];
    std::snprintf(text, sizeof text, "内力需要 %d 以上", need);
    return ForceNotice(text);
  }
  if (InnerArt() != kTendonArt) return ForceNotice("尚未装备易筋经");
  SendForce(kTendonRow.kind, 0);
  ForceNotice("使用易筋经治疗气血失调");
  // The role's copy is lowered at once, so a further use is checked against the reduced amount.
  role.innerForce -= need;
}

// Requires an inner art in its slot and art 2708 both learnt to level 10 and worn in the stab
// slot. When all hold, nothing is sent yet: the cursor starts a pick and PickHealTarget sends the
// request with the man's id.
void TVorn_UseForce::AcupointHealing() {
  const Twb_Role& role = *wb_Role1;
  const auto refuse = [this](const char* text) {
    ForceNotice(text);
    Close();
  };
  // Without art 3803 this check is passed over, which lets a role that has the row through art
  // 3843 go on.
  if (role.HasSkill(kAcupointArt) && role.GetSkillLevel(kAcupointArt) < 10)
    return refuse("10级以上才能使用");
  if (role.GetSkillLevel(kFingerArt) < 10) return refuse("必须搭配「一阳指」10级以上");
  if (InnerArt() != kAcupointArt && InnerArt() != kAcupointArt2) return refuse("尚未装备九阴真经");
  if (role.martialSlots[kStabSlot] != kFingerArt) return refuse("尚未装备一阳指");
  if (Cursor) {
    Cursor->SetCursorKind(6);
    Cursor->BeginTargetPick(PickHealTarget);
  }
  ForceNotice("选择需要医治内伤的人");
  // Hidden and not closed, because UseForceOpen takes a hidden window with a running pick as still
  // open.
  ShowWindow(this, false);
}

void TVorn_UseForce::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawOutlined(kLargeFont, Left + 100, Top + 35, "施展内功", 24, 120, kForceTitle);
  const int32_t underMouse =
      MenuHandler ? RowAt(MenuHandler->MouseX - Left, MenuHandler->MouseY - Top) : -1;
  for (int32_t row = 0; row <= lastRow; ++row) {
    // The two extra rows are matched by their numbers, which depend on the arts the role has; the
    // limit of 7 keeps the index inside the fixed table.
    const ForceRow& r = row == tendonRow     ? kTendonRow
                        : row == acupointRow ? kAcupointRow
                                             : kForceRows[size_t(std::min(row, 7))];
    DrawOutlined(kSmallFont, Left + r.x, Top + kForceRowTop + kForceRowStep * row, r.text,
                 kForceRowHeight, kForceRowWidth, row == underMouse ? kRowUnderMouse : kRowLook);
  }
}

Twb_InpowerForm::Twb_InpowerForm() {
  SetBounds(290, 220, 238, 200);
  SetBorderWidth(8);
  UseFrameSet3();
  Picture = FindKitPicture("add003");
  // Both hide the window 250 ms after the press; OK applies the share at the press.
  const auto button = [this](const char* picture, int32_t x) {
    auto* made = new Twb_ModalButton(this);
    made->Picture = FindKitPicture(picture);
    made->SetBounds(x, 155, 48, 20);
    made->Visible = true;
    return made;
  };
  okButton = button("yes001", 50);
  okButton->OnClick = [this] { Apply(); };
  cancelButton = button("yes002", 135);
}

void Twb_InpowerForm::LoadRatio() {
  // Read again at each opening, so a choice left without OK does not survive to the next one.
  if (wb_Role1) selected = wb_Role1->innerShare;
}

int32_t Twb_InpowerForm::ShareAt(int32_t x, int32_t y) {
  for (int32_t n = 1; n <= 10; ++n) {
    if (x >= ShareLeft(n) && x < ShareLeft(n) + kShareWidth && y >= ShareTop(n) &&
        y < ShareTop(n) + kShareHeight)
      return n;
  }
  return 0;
}

void Twb_InpowerForm::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Twb_Form::MouseDown(shift, x, y);
  // A press outside the ten rectangles gives 0 and keeps the selection; share 7 is stored as 70.
  if (const int32_t n = ShareAt(x - Left, y - Top)) selected = uint8_t(10 * n);
}

void Twb_InpowerForm::Apply() {
  // OK on an unchanged share sends nothing and gives no notice.
  if (!wb_Role1 || selected == wb_Role1->innerShare) return;
  if (RoleRequests* sender = RoleSender()) sender->SendInnerPower(selected);
  ForceNotice(std::string("设定内力为") + ShareName(selected));
  wb_Role1->innerShare = selected;
}

void Twb_InpowerForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawOutlined(kSmallFont, Left + 20, Top + 25, "设定内力成数", kShareHeight, 120, kShareTitle);
  const int32_t underMouse =
      MenuHandler ? ShareAt(MenuHandler->MouseX - Left, MenuHandler->MouseY - Top) : 0;
  for (int32_t n = 1; n <= 10; ++n) {
    // The mouse look wins over the chosen look, so the chosen share loses its red while the mouse
    // is on it.
    const TextLook look = n == underMouse      ? kShareUnderMouse
                          : selected == 10 * n ? kShareChosen
                                               : kShareLook;
    DrawOutlined(kSmallFont, Left + ShareLeft(n), Top + ShareTop(n), kShareNames[size_t(n - 1)],
                 kShareHeight, kShareWidth, look);
  }
}

bool UseForceOpen() {
  // Hidden with no pick running means that the pick ended without a choice. Closing here empties
  // UseForceForm, so the result is false and OpenUseForce can make a new window.
  if (UseForceForm && !UseForceForm->Visible && !(Cursor && Cursor->TargetPick)) {
    UseForceForm->Close();
  }
  return bool(UseForceForm);
}

void OpenUseForce() {
  if (UseForceOpen()) return;
  UseForceForm.Create();
  if (MenuHandler) MenuHandler->AddForm(UseForceForm.get());
  UseForceForm->Open();
}

void OpenInnerPower() {
  if (!InpowerForm) {
    InpowerForm.Create();
    if (MenuHandler) MenuHandler->AddForm(InpowerForm.get());
  }
  InpowerForm->LoadRatio();
  if (MenuHandler) MenuHandler->ShowLater(InpowerForm.get());
}
