/*
 * Sends wedding invitations to one name or to the whole friend list. The name comes from the
 * editor, typed or filled in by the drop-down, and goes out on the OK button or Enter; a click on
 * the friends line sends to the list instead. Both ways build entries of a length byte and a name,
 * and end in Send, which closes the window. The drop-down is a form of its own in the window
 * manager, though this window owns it, so it must be taken out there before the window is freed.
 */
#include "features/society/weddings/send_invitation.h"

#include <utility>

#include "base/gb_big5.h"
#include "base/text_utils.h"
#include "features/society/forget_window.h"
#include "gfx/simplified_chinese.h"
#include "net/request_bytes.h"
#include "net/requests_mail.h"
#include "ui/gbk_line.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_button.h"
#include "ui/wb_edit.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"

namespace {

constexpr uint8_t kInvitationsCode = 4;
// The drop-down picks entries by a byte.
constexpr int32_t kLastPickable = 255;
constexpr char kFriendsLine[] = "(从好友名单寄出)";
constexpr int32_t kLineLeft = 43, kLineTop = 70, kLineRight = 158, kLineBottom = 86;

Twb_Button* MakeAnswerButton(Twb_GrBasic* parent, int32_t left, const char* picture) {
  auto* button = new Twb_Button(parent);
  button->SetBounds(left, 172, 48, 20);
  button->FontColor = 0xFFE0;
  button->Picture = FindKitPicture(picture);
  return button;
}

}  // namespace

TVorn_InvitPop::TVorn_InvitPop(std::vector<std::string> names)
    : Tmev_SearchFriPop(std::move(names)) {
  KeyedBackground = false;
}

TVorn_SendInvitation::TVorn_SendInvitation() {
  Twb_GrBasic::SetBounds(300, 170, 254, 240);
  Picture = FindKitPicture("ash002");
  FramePicture = FindKitPicture("yes003");

  OkButton = MakeAnswerButton(this, 58, "yes001");
  OkButton->OnClick = [this] { SendToName(); };
  CancelButton = MakeAnswerButton(this, 145, "yes002");
  CancelButton->OnClick = [this] { CloseWindow(); };

  NameEditor = new Twb_Editor(this);
  NameEditor->TextColor = NameEditor->FontColor = 0xFFE0;
  NameEditor->CaretPicture = FindKitPicture("crt007");
  NameEditor->SetBounds(48, 114, 136, 20);
  NameEditor->SetMaxLength(int32_t(kNameBytes));
  NameEditor->OnEnter = [this] { EnterPressed(); };

  DropDownButton = new Twb_Button(this);
  DropDownButton->SetBounds(189, 114, 17, 20);
  DropDownButton->Picture = FindKitPicture("ivt005");
  DropDownButton->OnClick = [this] { DropDownClick(); };

  Pop = std::make_unique<TVorn_InvitPop>(Reach<ShellPort>().FriendNames());
  Pop->Visible = false;
  Pop->OnPick = [this](int32_t entry) { PickFriend(entry); };
  if (MenuHandler) MenuHandler->AddForm(Pop.get());
  // The count comes from the pop-up's own names, a list taken once here; SendToFriends asks for
  // the friends afresh.
  Pop->SetItemCount(int32_t(Pop->Names.size()));
}

TVorn_SendInvitation::~TVorn_SendInvitation() {
  // Must run in the body: the Pop member is destroyed right after it, and the manager would be
  // left with a pointer to a freed form.
  ForgetPop();
  ForgetWindow(this);
}

// The pop-up leaves the window manager; it is freed with the window.
void TVorn_SendInvitation::ForgetPop() {
  if (!MenuHandler || !Pop) return;
  // These steps run twice for a window that is closed and then destroyed, so each has to bear
  // repeating.
  if (MenuHandler->DropDown == Pop.get()) MenuHandler->DropDown = nullptr;
  MenuHandler->CancelShow(Pop.get());
  MenuHandler->RemoveForm(Pop.get());
}

void TVorn_SendInvitation::Open() {
  if (!MenuHandler) return;
  MenuHandler->SetFocus(NameEditor);
  MenuHandler->SetModal(1, this);
}

void TVorn_SendInvitation::Send(const std::string& entries) {
  if (MailRequests* sender = MailSender())
    sender->SendWeddingCommand(RequestBytes(kInvitationsCode).Text(entries).str());
  // Closes even when there is no sender and nothing went out. The window may be freed here, so
  // callers must not touch members after Send.
  CloseWindow();
}

void TVorn_SendInvitation::SendToName() {
  const std::string& name = NameEditor->RawText;
  if (TrimBlanks(name).empty()) return Reach<ChatPort>().AddNotice("姓名不能空白", 0);
  const Twb_Man* own = GetOwnMan();
  // The own name is refused without a notice, and the window stays open for another.
  if (own && name == own->GetPlayerName()) return;
  // Puts the length byte in front, so "Bo" becomes the bytes 2, 'B', 'o'. The editor's limit of 16
  // bytes keeps the length within one byte. The name goes out as typed, since the blanks were
  // trimmed for the test above only.
  Send(char(name.size()) + name);
}

void TVorn_SendInvitation::SendToFriends() {
  const int32_t cards = CountCards();
  std::string entries;
  int32_t taken = 0;
  for (const std::string& name : Reach<ShellPort>().FriendNames()) {
    // Skipped names do not count against the cards or the limit.
    if (TrimBlanks(name).empty() || name.size() > kNameBytes) continue;
    entries += char(name.size()) + name;
    ++taken;
    // The test follows the append, which lets one name past the limit in: with 2 cards the third
    // name is added, then 3 > 2 ends the loop. With 50 cards or more it ends at the 51st name.
    if (taken > cards || taken > kMostNames) break;
  }
  Send(entries);
}

void TVorn_SendInvitation::EnterPressed() {
  // Goes through the button, so Enter and a click take the same path.
  OkButton->MouseDown(0, 0, 0);
}

void TVorn_SendInvitation::DropDownClick() {
  // The editor spans 114 to 134, so the list opens right at its lower edge.
  Pop->PopupAt(Left + 50, Top + 134);
}

void TVorn_SendInvitation::PickFriend(int32_t entry) {
  if (entry < 0 || entry > kLastPickable || size_t(entry) >= Pop->Names.size()) return;
  std::string name = Pop->Names[size_t(entry)];
  if (IsSimplifiedChinese(0)) name = Big5ToGBText(name);
  // The editor holds 16 bytes; a longer name is cut at a character boundary.
  if (name.size() > kNameBytes) name.resize(size_t(GbkAlignColumn(name, int32_t(kNameBytes))));
  NameEditor->SetText(name);
}

int32_t TVorn_SendInvitation::CountCards() {
  return wb_Role1 ? wb_Role1->CountItemById(kCard) : 0;
}

void TVorn_SendInvitation::CloseWindow() {
  ForgetPop();
  ForgetWindow(this);
  // Last: without a window manager the global frees this window at once.
  if (SendInvitationForm.get() == this) SendInvitationForm.FreeLater();
}

bool TVorn_SendInvitation::OnFriendsLine(int32_t x, int32_t y) const {
  // Draw and MouseDown share this test, so the line is highlighted exactly where a click would
  // send.
  return x >= Left + kLineLeft && x <= Left + kLineRight && y >= Top + kLineTop &&
         y <= Top + kLineBottom;
}

void TVorn_SendInvitation::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawKitPictureRect(FramePicture, Left + 43, Top + 108, Rect{0, 0, 130, 32}, true);
  // Widens the frame to 170 pixels: the left piece ends at 43 + 130 = 173, where the piece with
  // the right edge begins.
  DrawKitPictureRect(FramePicture, Left + 173, Top + 108, Rect{118, 0, 158, 32}, true);
  DrawKitText(0, Left + 46, Top + 25, 1, "请输入收喜帖人的名字", 20, 180, 0, 0x0841, 0);
}

void TVorn_SendInvitation::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const bool over = OnFriendsLine(handler.MouseX, handler.MouseY);
  DrawKitText(0, Left + kLineLeft, Top + kLineTop, !over, kFriendsLine, 20, 128, over ? 0x0015 : 0,
              over ? 0xFFFF : 0x0015, 0);
  DrawChildren(handler);
}

void TVorn_SendInvitation::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (OnFriendsLine(x, y)) SendToFriends();
}

void OpenSendInvitation() {
  // A window already open is only focused again and keeps the name typed so far.
  if (SendInvitationForm) return SendInvitationForm->Open();
  SendInvitationForm.Create();
  if (MenuHandler) MenuHandler->AddForm(SendInvitationForm.get());
  SendInvitationForm->Open();
}
