/*
 * Runs the own child's command menu, from the click on the map to the chosen action. ClickChild
 * creates, registers and opens the one menu; MouseDown turns a point into a command number with
 * CommandAt, and RunCommand first asks Refusal whether the child's ride or work forbids it. Apart
 * from renaming, the menu closes before the command acts, so the actions go through ports, globals
 * and free functions. Renaming hides the menu and closes it from the name input's callback, and
 * the nanny change is finished in PickNanny once a target is clicked.
 */
#include "features/society/children/child_command_menu.h"

#include <cmath>

#include "features/society/children/child_man.h"
#include "features/society/children/child_manager.h"
#include "features/society/children/child_menu.h"
#include "features/society/forget_window.h"
#include "net/msg_fields.h"
#include "net/requests_mail.h"
#include "platform/rect.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/lists/panel_values.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr const char* kNotNow = "目前状态，无法使用此指令";
constexpr const char* kStopWorkFirst = "请先停止小孩做技能状态";
constexpr uint16_t kRestrictedMap = 1802;
constexpr int32_t kButtonWidth = 93, kButtonHeight = 42, kRowStep = 50;
constexpr int32_t kNannyReach = 150, kNannyCursor = 6;
constexpr uint8_t kRenameRequest = 12, kSkillListRequest = 13, kNannyRequest = 22;
constexpr uint8_t kLocalList = 255;
constexpr uint16_t kMenuLabelColour = 2047, kMenuLabelShade = 31, kMenuTitleColour = 0xFFE0;

// Where command r's button lies inside the menu: two columns of six.
int32_t ButtonX(int32_t command) {
  return command <= 6 ? 45 : 175;
}
// The rows start again after six commands: command 8 gives 7 % 6 = 1 and lies at 80 + 50 = 130,
// level with command 2.
int32_t ButtonY(int32_t command) {
  return 80 + kRowStep * ((command - 1) % 6);
}

// The commands still open while the child rides with its owner or on the restricted map.
bool AllowedWhileRiding(int32_t command) {
  return command == 1 || command == 2 || command == 6 || command == 7;
}

// The commands that need the child free of any work.
bool NeedsIdleChild(int32_t command) {
  return command == 2 || command == 3 || command == 5 || command == 8 || command == 11 ||
         command == 12;
}

const TVorn_ChildMan* OwnChild() {
  return ChildManager ? ChildManager->OwnChild : nullptr;
}

// Without a mail sender the request is dropped, and the caller gets no sign of it.
void SendChild(uint8_t sub, std::string_view body) {
  if (auto* sender = MailSender()) sender->SendChildCommand(sub, body);
}

void MenuNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

// Removing items leaves gaps in the bags; they are closed first so that the window opens on bags
// without holes.
void CompactThenOpen(uint8_t kind) {
  if (ChildManager) ChildManager->CompactBags();
  OpenChildMenu(kind);
}

}  // namespace

TVorn_KidsMenu::TVorn_KidsMenu() {
  SetBounds(280, 65, 317, 449);
  Enabled = true;
  FramePicture = FindKitPicture("lote04");
  TitlePicture = FindKitPicture("Life01");
  ButtonPicture = FindKitPicture("Child01");
  CloseButton = new Twb_CloseButton(this);
  CloseButton->Picture = FindKitPicture("cls002");
  CloseButton->SetBounds(289, 12, 16, 16);
  CloseButton->OnClick = [this] { CloseMenu(); };
}

TVorn_KidsMenu::~TVorn_KidsMenu() {
  ForgetWindow(this);
}

void TVorn_KidsMenu::Open() {
  Labels.assign(kChildCommandNames.begin(), kChildCommandNames.end());
  if (!MenuHandler) return;
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(1, this);
}

void TVorn_KidsMenu::CloseMenu() {
  ForgetWindow(this);
  if (KidsMenu.get() == this) KidsMenu.FreeLater();
}

int32_t TVorn_KidsMenu::CommandAt(int32_t x, int32_t y) const {
  for (int32_t command = 1; command <= kCommands; ++command) {
    const int32_t left = Left + ButtonX(command), top = Top + ButtonY(command);
    // Buttons are 42 high in steps of 50, so a point in the strip between two rows belongs to no
    // command and gives 0.
    if (Rect{left, top, left + kButtonWidth, top + kButtonHeight}.Contains(x, y)) return command;
  }
  return 0;
}

// The ride is tested before the work, and a command can pass one and fail the other: command 2 is
// allowed while riding but still refused while State is 1 to 6. Without a child, the restricted
// map is the one thing that can refuse.
const char* TVorn_KidsMenu::Refusal(int32_t command) const {
  const TVorn_ChildMan* child = OwnChild();
  const bool riding = (child && (child->CartId != 0 || child->OnBoat != 0)) ||
                      (SceneCtrl && SceneCtrl->mapNumber == kRestrictedMap);
  if (riding && !AllowedWhileRiding(command)) return kNotNow;
  if (!child || !NeedsIdleChild(command)) return nullptr;
  if (child->State >= 1 && child->State <= 6) return kNotNow;
  if (child->State == kChildWorkStopped) return kStopWorkFirst;
  return nullptr;
}

void TVorn_KidsMenu::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (const int32_t command = CommandAt(x, y)) RunCommand(command);
}

void TVorn_KidsMenu::RunCommand(int32_t command) {
  if (const char* refusal = Refusal(command)) {
    MenuNotice(refusal);
    return CloseMenu();
  }
  // Comes before CloseMenu because the menu must outlive the question: while it exists ClickChild
  // opens no second one, and the callback closes it.
  if (command == 6) return AskNewName();
  // The menu may be gone after this call, so the cases below must not use its members.
  CloseMenu();
  // The child window's kinds are not the command numbers: command 2 opens kind 3, command 3 kind
  // 4, command 10 kind 7 and command 11 kind 6.
  switch (command) {
    case 1:
      return OpenChildMenu(1);
    case 2:
      return CompactThenOpen(3);
    case 3:
      return CompactThenOpen(4);
    case 4:
      return Reach<ChatPort>().ShowServerList(kLocalList, 112, {});
    case 5:
      return OpenChildMenu(5);
    case 7:
      return SendChild(kSkillListRequest, {});
    case 8:
      return Reach<ChatPort>().ShowServerList(kLocalList, 111, {});
    case 9:
      return Reach<ChatPort>().ShowServerList(kLocalList, 113, {});
    case 10:
      return OpenChildMenu(7);
    case 11:
      return CompactThenOpen(6);
    case 12:
      if (!Cursor) return;
      Cursor->SetCursorKind(kNannyCursor);
      return Cursor->BeginTargetPick([](int32_t, TShiftState) { PickNanny(); });
    default:
      return;
  }
}

void TVorn_KidsMenu::AskNewName() {
  ShowWindow(this, false);
  if (!TextInputForm) return CloseMenu();
  // The callback reaches the menu through the global, not a captured this, so it stays valid if
  // the menu is gone when the answer comes. Confirmed, cancelled, empty and refused names alike
  // end in CloseMenu.
  TextInputForm->AskText("请输入小孩的名字", [](bool confirmed, const std::string& name) {
    if (confirmed && !name.empty()) {
      if (Reach<ShellPort>().CheckNameAllowed(name)) {
        SendChild(kRenameRequest, name);
      } else {
        MenuNotice("请输入适当的文字");
      }
    }
    if (KidsMenu) KidsMenu->CloseMenu();
  });
}

void TVorn_KidsMenu::DrawButton(int32_t command, bool over) const {
  const int32_t x = Left + ButtonX(command), y = Top + ButtonY(command);
  // The picture holds two frames side by side, the plain button in columns 0 to 93 and the hovered
  // one in 93 to 186.
  const int32_t frame = over ? kButtonWidth : 0;
  DrawKitPictureRect(ButtonPicture, x, y, Rect{frame, 0, frame + kButtonWidth, kButtonHeight},
                     true);
  // Open fills Labels; a paint before that shows the buttons without text and does not index past
  // the end.
  if (size_t(command) > Labels.size()) return;
  DrawKitText(0, x + 16, y + 13, 1, Labels[size_t(command - 1)], 16, kButtonWidth, over ? kMenuLabelShade : 0,
              kMenuLabelColour, over ? 2 : 0);
}

void TVorn_KidsMenu::Paint() {
  // The frame is joined from two strips of its picture, rows 0 to 350 and 399 to 449, which makes
  // it 400 high. The last button row ends at 80 + 250 + 42 = 372, still inside it.
  DrawKitPictureRect(FramePicture, Left, Top, Rect{0, 0, Width, 350}, true);
  DrawKitPictureRect(FramePicture, Left, Top + 350, Rect{0, 399, Width, 449}, true);
  // The title is joined the same way from columns 0 to 150 and 300 to 323, the second piece
  // starting at 69 + 150 = 219.
  DrawKitPictureRect(TitlePicture, Left + 69, Top + 27, Rect{0, 0, 150, 40}, true);
  DrawKitPictureRect(TitlePicture, Left + 219, Top + 27, Rect{300, 0, 323, 40}, true);
  DrawKitText(0, Left + 112, Top + 37, 1, "小孩功能表", 16, 120, 0, kMenuTitleColour, 0);
  for (int32_t command = 1; command <= kCommands; ++command) DrawButton(command, false);
}

void TVorn_KidsMenu::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // Paint has already drawn this button plain, so the hovered look goes over it and must come
  // second.
  if (const int32_t over = CommandAt(handler.MouseX, handler.MouseY)) DrawButton(over, true);
  DrawChildren(handler);
}

void ClickChild(const TVorn_ChildMan& child) {
  // Widened to 64 bits so that adding the offset cannot overflow before the comparison.
  if (int64_t(child.Id) != int64_t(OwnRoleId()) + TVorn_ChildMan::kIdOffset) return;
  if (KidsMenu || (MenuHandler && MenuHandler->Modal)) return;
  TVorn_KidsMenu& menu = KidsMenu.Create();
  if (MenuHandler) MenuHandler->AddForm(&menu);
  menu.Open();
  if (child.State == kChildWorkStopped) MenuNotice(kStopWorkFirst);
}

void PickNanny() {
  void* object = MenuHandler ? MenuHandler->MouseOverObject() : nullptr;
  // A set object implies a set MenuHandler, which the second test relies on. A click that lands on
  // a widget picks nobody behind it.
  if (!object || MenuHandler->MouseOverWidget()) return;
  const Twb_Man* man = DrawnAs<Twb_Man>(object, MapObjectKind::kMan);
  if (!man) return;
  if (!wb_Role1 || man->Id() != wb_Role1->spouseId) return MenuNotice("对方不是你的配偶");
  const Twb_Man* own = GetOwnMan();
  if (!own) return;
  const double dx = double(man->GetX()) - own->GetX(), dy = double(man->GetY()) - own->GetY();
  // The distance is cut to a whole number first: offsets of 90 and 120 give 150 and pass, 150.9
  // still passes, and 151 is too far.
  if (int64_t(std::sqrt(dx * dx + dy * dy)) > kNannyReach) return MenuNotice("距离太远");
  SendChild(kNannyRequest, MsgPackInt(man->Id()));
  Panel().pendingValue = man->Id();  // for the server's reply
}
