/*
 * Sends an expulsion by typed name or asks for the member list, then closes the window. Confirm
 * looks the name up among the players known here: a known one is checked for organisation and
 * office and reported by id, an unknown one is reported by name. A refused name only raises a chat
 * notice and leaves the window open for another try. The global ExpelGang owns the window, and
 * Open creates it only while that global is empty.
 */
#include "features/society/expel_gang.h"

#include "features/society/org_pictures.h"
#include "features/trade/unregister_window.h"
#include "net/requests_org.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_button.h"
#include "ui/wb_edit.h"
#include "world/men/managers/org_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"

namespace {

// The list text's line and the area a press on it takes, in screen coordinates.
constexpr int32_t kListX = 350, kListY = 350, kListRight = 542, kListBottom = 362;

// Half-open: x 541 and y 361 hit, 542 and 362 miss. The area does not follow Left and Top; with
// the window at 300, 200 it begins 50 pixels right and 150 down, so moving the window means moving
// these constants too.
bool MouseOnList(int32_t x, int32_t y) {
  return x >= kListX && x < kListRight && y >= kListY && y < kListBottom;
}

Twb_ModalButton* NewExpelButton(Twb_GrBasic* parent, const char* picture, int32_t left) {
  auto* button = new Twb_ModalButton(parent);
  button->Picture = OrgPicture(picture);
  button->SetBounds(left, 92, 48, 20);
  return button;
}

// Whether the player holds one of the fifteen offices of the organisation.
bool OfficeHolder(uint16_t orgId, int32_t playerId) {
  const Twb_Organization* org =
      OrgManager ? OrgManager->GetOrganisation(OrgManager->GetIndexById(orgId)) : nullptr;
  // Without the manager or the organisation nobody counts as an officer, and Confirm goes on to
  // send.
  return org && org->GetMemberRank(playerId) >= 0;
}

}  // namespace

TTal_ExpelGang::TTal_ExpelGang() {
  SetBounds(300, 200, 238, 200);
  SetBorderWidth(8);
  Enabled = true;
  Background = FindKitPicture("add003");
  NameEditor = new Twb_Editor(this);
  NameEditor->Picture = FindKitPicture("yes003");
  NameEditor->SetBounds(30, 45, 140, 32);
  NameEditor->SetMaxLength(16);
  NameEditor->SetFontColor(0xFFE0);
  NameEditor->SetBackColor(0);
  NameEditor->OnEnter = [this] { Confirm(); };
  OkButton = NewExpelButton(this, "flw002", 30);
  OkButton->OnClick = [this] { Confirm(); };
  CancelButton = NewExpelButton(this, "flw003", 112);
  CancelButton->OnClick = [this] { Close(); };
  // Takes back the mark MouseDown sets, so a new window starts with no choice list asked for.
  if (SceneCtrl) SceneCtrl->choiceListRequest = 0;
}

void TTal_ExpelGang::Open() {
  if (!ExpelGang && MenuHandler) MenuHandler->AddForm(&ExpelGang.Create());
  if (ExpelGang) ExpelGang->Show();
}

void TTal_ExpelGang::Show() {
  if (!MenuHandler) return;
  MenuHandler->ShowForm(this, true);
  MenuHandler->SetFocus(NameEditor);
  MenuHandler->SetModal(1, this);
}

void TTal_ExpelGang::Close() {
  UnregisterWindow(this);
  // Close is called from the window's own button and mouse handlers, hence FreeLater and not Free.
  if (ExpelGang.get() == this) ExpelGang.FreeLater();
}

void TTal_ExpelGang::Confirm() {
  const std::string name = NameEditor->RawText;
  if (name.empty()) return Close();
  const Twb_Player* player =
      PlayerManager ? PlayerManager->GetPlayer(PlayerManager->GetIndexByName(name)) : nullptr;
  if (!player) {
    // The server finds the member by name; its answers name him from here.
    if (SceneCtrl) SceneCtrl->pendingMemberName = name;
    if (auto* sender = OrgSender()) sender->SendOrgReport(0, name);
    return Close();
  }
  const uint16_t own = wb_Role1 ? wb_Role1->GetOrgId() : 0;
  if (player->orgId != own) return Reach<ChatPort>().AddNotice("此人不是帮内人", 0);
  // Tested after the organisation, so the office is looked up in the one both belong to.
  if (OfficeHolder(own, player->id)) return Reach<ChatPort>().AddNotice("此人不是帮众", 0);
  // A known player goes by id with no text; the unknown branch sends id 0 with the name.
  if (auto* sender = OrgSender()) sender->SendOrgReport(player->id, {});
  Close();
}

void TTal_ExpelGang::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (!MouseOnList(x, y)) return;
  // The member list that answers goes to a choice list.
  if (SceneCtrl) SceneCtrl->choiceListRequest = 1;
  if (auto* sender = OrgSender()) sender->SendExpelMember();
  Close();
}

void TTal_ExpelGang::Paint() {
  DrawKitPicture(Background, Left, Top, true);
  DrawKitText(0, Left + 20, Top + 20, 1, "请输入要开除的帮众名称", 12, 264, 0, 0x001F, 0);
}

void TTal_ExpelGang::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // The same test as in MouseDown, so the colours change just where a press is accepted.
  const bool over = MouseOnList(handler.MouseX, handler.MouseY);
  DrawKitText(0, kListX, kListY, 1, "列出所有帮众名单", 12, 192, over ? 0x07E0 : 0,
              over ? 0x001F : 0xF800, 0);
  DrawChildren(handler);
}
