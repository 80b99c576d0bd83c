/*
 * Runs two text menus, one for the agency item and one for the logistics item, on a shared base
 * class. OpenPortableServiceMenu picks the menu by item number, and OpenMenu creates and registers
 * it if needed and makes it modal. A click goes through LineAt to the subclass's RunLine, whose
 * result decides whether the menu closes. The base class does the layout, drawing and hit test,
 * while the subclasses supply the texts and actions.
 */
#include "features/trade/portable_menus.h"

#include <iterator>

#include "features/trade/body_guard_handle.h"
#include "net/msg_sender.h"
#include "ui/kit_draw.h"
#include "world/role/own_role.h"
#include "world/scene/services/high_level_skill.h"

namespace {

constexpr uint16_t kPortableAgencyItem = 58518, kPortableLogisticsItem = 58519;
constexpr int32_t kMenuLineLeft = 80, kMenuLineTop = 100, kMenuLineStep = 28;
constexpr uint16_t kMenuTitleColour = 2016, kMenuLineColour = 0xFFFF, kMenuHoverColour = 0xF800;

constexpr const char* kAgencyLines[] = {"1. 我想托镖 可以帮我处理一下吗?",
                                        "2. 请问有托运给我的物品吗?", "3. 我想要离开"};
constexpr const char* kLogisticsLines[] = {"1. 存放物品.",
                                           "2. 授权可领取物品的玩家.",
                                           "3. 取消授权可领取物品的玩家",
                                           "4. 领取其他玩家寄放的物品",
                                           "5. 查询已寄放物品",
                                           "6. 查询授权人名单",
                                           "7. 我想要离开"};

// Without an own role the answer is no, so the agency lines that ask here do nothing then.
bool TalkRateAllows() {
  return wb_Role1 && wb_Role1->CanSendRequest();
}

// The pending answer of [158][47]: 1 authorise, 2 revoke, 3 list.
void SendPermitRequest(uint8_t action) {
  // The request carries no action of its own, so the mode is stored before it is sent, ready for
  // the answer.
  if (HighLevelSkillController) HighLevelSkillController->permitMode = action;
  if (MsgSender) MsgSender->SendExpress47();
}

// Serves both menus through their globals. Modality is released only if this menu holds it, and
// the form leaves the handler before it is queued for freeing.
template <class Menu>
void CloseMenu(FormGlobal<Menu>& menu) {
  if (!menu) return;
  if (MenuHandler) {
    if (MenuHandler->Modal == menu.get()) MenuHandler->SetModal(0, nullptr);
    MenuHandler->RemoveForm(menu.get());
  }
  // The call can come from the menu's own MouseDown, so the object must outlive it.
  menu.FreeLater();
}

template <class Menu>
void OpenMenu(FormGlobal<Menu>& menu) {
  if (!menu) {
    menu.Create();
    // Registered only on creation; a menu that is still open is just focused and made modal again.
    if (MenuHandler) MenuHandler->AddForm(menu.get());
  }
  menu->Open();
}

}  // namespace

// The line table is kept by pointer, so it must outlive the menu; both subclasses pass arrays of
// static lifetime.
PortableServiceMenu::PortableServiceMenu(const char* title, const char* const* lines,
                                         int32_t lineCount)
    : title_(title), lines_(lines), lineCount_(lineCount) {
  SetBounds(92, 12, 599, 422);
  SetBorderWidth(8);
  Visible = true;
  Enabled = true;
  background_ = FindKitPicture("alf001");
}

void PortableServiceMenu::Open() {
  if (!MenuHandler) return;
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(1, this);
}

Rect PortableServiceMenu::LineRect(int32_t line) const {
  const int32_t bytes = int32_t(std::string(lines_[line]).size());
  const int32_t top = kMenuLineTop + kMenuLineStep * line;
  return {kMenuLineLeft, top, 70 + 10 * bytes, top + 13};
}

int32_t PortableServiceMenu::LineAt(int32_t x, int32_t y) const {
  for (int32_t line = 0; line < lineCount_; ++line) {
    const Rect r = LineRect(line);
    // The right and bottom edges lie outside, so a 13-pixel box is followed by 15 pixels that hit
    // nothing.
    if (x - Left >= r.left && x - Left < r.right && y - Top >= r.top && y - Top < r.bottom) {
      return line;
    }
  }
  return -1;
}

void PortableServiceMenu::Paint() {
  DrawKitPicture(background_, Left, Top, true);
}

void PortableServiceMenu::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawKitText(2, Left + 221, Top + 50, 1, title_, 24, 154, 0, kMenuTitleColour, 0);
  // The hover position comes from the global mouse coordinates, not from the handler passed in.
  const int32_t hovered = LineAt(::MouseX, ::MouseY);
  for (int32_t line = 0; line < lineCount_; ++line) {
    DrawKitText(0, Left + kMenuLineLeft, Top + kMenuLineTop + kMenuLineStep * line, 1, lines_[line],
                16, 400, 0, line == hovered ? kMenuHoverColour : kMenuLineColour, 0);
  }
  DrawChildren(handler);
}

void PortableServiceMenu::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t line = LineAt(x, y);
  // Close comes last, after the action has run; a refused action leaves the menu open for another
  // try.
  if (line >= 0 && RunLine(line)) Close();
}

Tmev_VIBodyGuard::Tmev_VIBodyGuard()
    : PortableServiceMenu("随 身 镖 局", kAgencyLines, int32_t(std::size(kAgencyLines))) {}

void Tmev_VIBodyGuard::Close() {
  CloseMenu(VIBodyGuard);
}

bool Tmev_VIBodyGuard::RunLine(int32_t line) {
  if (line == 0) {
    if (!TalkRateAllows()) return false;
    // Comes after the rate check, so a refused click leaves the command panel as it was.
    SetCommandPanelReady(false);
    GetBodyGaurdHandle(NQV_BodyGaurdHandle::kConsign).OpenConsignWindow();
  } else if (line == 1) {
    if (!TalkRateAllows()) return false;
    GetBodyGaurdHandle(NQV_BodyGaurdHandle::kCollect).AskConsignedItems();
  }
  return true;
}

Tmev_VIExpress::Tmev_VIExpress()
    : PortableServiceMenu("随 身 物 流", kLogisticsLines, int32_t(std::size(kLogisticsLines))) {}

void Tmev_VIExpress::Close() {
  CloseMenu(VIExpress);
}

bool Tmev_VIExpress::RunLine(int32_t line) {
  Twb_MsgSender* sender = MsgSender ? MsgSender.get() : nullptr;
  switch (line) {
    case 0:
      if (sender) sender->SendExpress42();
      break;
    case 1:
    case 2:
      SendPermitRequest(uint8_t(line));
      break;
    case 3:
      if (sender) sender->SendExpress44();
      break;
    case 4:
      if (sender) sender->SendExpress40();
      break;
    case 5:
      SendPermitRequest(3);
      break;
    default:
      break;
  }
  // No line is refused here, so a click on any of them closes the menu, even when there is no
  // sender.
  return true;
}

// Any other item number opens nothing.
void OpenPortableServiceMenu(uint16_t item) {
  if (item == kPortableAgencyItem) OpenMenu(VIBodyGuard);
  if (item == kPortableLogisticsItem) OpenMenu(VIExpress);
}
