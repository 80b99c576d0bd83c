/*
 * Shows the organisation's members from one server message in pages. ShowMembers splits the
 * message into three parallel columns; paging sets Page and FirstLine, and ShowLines must follow
 * to derive LastLine, the inclusive end of the loops that draw and hit-test. Those loops count
 * lines from 1, because place 0 belongs to the headers. Pressing a member hands that player to the
 * sailing panel or the chat target and closes the window.
 */
#include "features/society/org_man_online.h"

#include <algorithm>

#include "base/errors.h"
#include "base/file_log.h"
#include "features/society/forget_window.h"
#include "features/society/org_pictures.h"
#include "net/msg_fields.h"
#include "ui/kit_draw.h"
#include "ui/ports/men_port.h"
#include "ui/ports/sea_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "windows/chat/control_form.h"

namespace {

constexpr int32_t kHeaderY = 85, kMemberLineStep = 20;

Twb_Button* MakePageButton(Twb_GrBasic* parent, int32_t left, const char* picture) {
  auto* button = new Twb_Button(parent);
  button->SetBounds(left, 300, 36, 20);
  button->Picture = FindKitPicture(picture);
  return button;
}

}  // namespace

Twb_OrgManOnLine::Twb_OrgManOnLine() {
  Twb_GrBasic::SetBounds(230, 65, 469, 370);
  Picture = OrgPicture("org031", "add025s");
  PreviousButton = MakePageButton(this, 200, "org032");
  PreviousButton->OnClick = [this] { PreviousPage(); };
  NextButton = MakePageButton(this, 240, "org033");
  NextButton->OnClick = [this] { NextPage(); };
  CloseButton = new Twb_CloseButton(this);
  CloseButton->SetBounds(425, 28, 16, 16);
  CloseButton->Picture = FindKitPicture("cls002");
  CloseButton->OnClick = [this] { Close(); };
}

Twb_OrgManOnLine::~Twb_OrgManOnLine() {
  ForgetWindow(this);
}

void Twb_OrgManOnLine::ShowMembers(const std::string& payload) {
  Names.clear();
  Ranks.clear();
  Titles.clear();
  MsgFieldReader reader(payload);
  try {
    while (!reader.AtEnd()) {
      // All three fields are read before any is stored, so a record cut in the middle adds nothing
      // and the columns stay equally long.
      std::string name = reader.TextL1();
      const uint8_t rank = reader.Byte();
      std::string title = reader.TextL1();
      Names.push_back(std::move(name));
      Ranks.push_back(std::to_string(rank));
      Titles.push_back(std::move(title));
    }
  } catch (const RangeError&) {
    // The complete members before the cut are still shown.
    WriteClientLog("members online cut after " + std::to_string(Names.size()) +
                   " members; the rest dropped");
  }
  const int32_t count = MemberCount();
  FirstLine = 0;
  Page = 0;
  // Rounded up: one member more than kPageLines makes two pages, and an empty list makes none.
  PageCount = int16_t(count / kPageLines + (count % kPageLines != 0 ? 1 : 0));
  ShowLines();
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(1, this);
  }
  PreviousButton->SetVisible(false);
  NextButton->SetVisible(count > kPageLines);
}

void Twb_OrgManOnLine::ShowLines() {
  // An empty list gives -1, so the loops over the lines do not run at all.
  LastLine = int16_t(std::min(FirstLine + kPageLines, MemberCount()) - 1);
}

void Twb_OrgManOnLine::PreviousPage() {
  if (Page <= 0) return;
  --Page;
  FirstLine = int16_t(kPageLines * Page);
  NextButton->SetVisible(true);
  PreviousButton->SetVisible(Page != 0);
  ShowLines();
}

void Twb_OrgManOnLine::NextPage() {
  // Also stops an empty list, whose PageCount is 0.
  if (Page + 1 >= PageCount) return;
  ++Page;
  // FirstLine has to be set before ShowLines, which computes the end of the page from it.
  FirstLine = int16_t(kPageLines * Page);
  PreviousButton->SetVisible(true);
  NextButton->SetVisible(Page + 1 < PageCount);
  ShowLines();
}

void Twb_OrgManOnLine::Close() {
  Names.clear();
  Ranks.clear();
  Titles.clear();
  ForgetWindow(this);
  // Last: without a window manager the global frees this window at once.
  if (OrgManOnLine.get() == this) OrgManOnLine.FreeLater();
}

void Twb_OrgManOnLine::DrawLine(int32_t j, uint16_t font, uint16_t back) const {
  const size_t member = size_t(FirstLine + j - 1);
  const int32_t y = Top + kHeaderY + kMemberLineStep * j;
  DrawKitText(0, Left + 60, y, 0, Names[member], 20, 144, back, font, 0);
  DrawKitText(0, Left + 236, y, 0, Ranks[member], 20, 16, back, font, 0);
  DrawKitText(0, Left + 270, y, 0, Titles[member], 20, 80, back, font, 0);
}

bool Twb_OrgManOnLine::OnLine(int32_t j, int32_t x, int32_t y) const {
  const int32_t top = Top + kHeaderY + kMemberLineStep * j;
  return x >= Left + 60 && x <= Left + 400 && y >= top && y <= top + 16;
}

void Twb_OrgManOnLine::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  const int32_t y = Top + kHeaderY;
  DrawKitText(0, Left + 125, y, 0, "姓名", 20, 114, 0, 0xFFE0, 0);
  DrawKitText(0, Left + 220, y, 0, "位阶", 20, 32, 0, 0xFFE0, 0);
  DrawKitText(0, Left + 315, y, 0, "封号", 20, 80, 0, 0xFFE0, 0);
  for (int32_t j = 1; FirstLine + j - 1 <= LastLine; ++j) DrawLine(j, 0xFFFF, 0);
}

void Twb_OrgManOnLine::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // The line under the mouse is drawn a second time over the one Paint has just made.
  for (int32_t j = 1; FirstLine + j - 1 <= LastLine; ++j)
    if (OnLine(j, handler.MouseX, handler.MouseY)) DrawLine(j, 2016, 0xF800);
  DrawChildren(handler);
}

void Twb_OrgManOnLine::MouseDown(TShiftState, int32_t x, int32_t y) {
  for (int32_t j = 1; FirstLine + j - 1 <= LastLine; ++j) {
    if (!OnLine(j, x, y)) continue;
    KitPlayer player;
    // A member the client cannot find, or the own man, is no target; the press is ignored and the
    // window stays open.
    if (!Reach<MenPort>().FindPlayerByName(Names[size_t(FirstLine + j - 1)], player) ||
        player.id == Reach<MenPort>().OwnMan().id) {
      return;
    }
    // The sailing panel is asked first, and the chat gets the player only if it declines and its
    // window is visible.
    if (!Reach<SeaPort>().SailingPanelTakesTarget(player.id) && ControlForm &&
        ControlForm->Visible) {
      ControlForm->SetTalkTarget(player.id);
    }
    // The loop must end here, since Close empties Names and may free this window at once.
    return Close();
  }
}

void ShowOrgMembersOnline(const std::string& payload) {
  // While a window exists a further message is ignored, so its list does not replace the one
  // shown.
  if (OrgManOnLine) return;
  Twb_OrgManOnLine& window = OrgManOnLine.Create();
  // Added to the handler first, because ShowMembers then gives the window the focus and makes it
  // modal.
  if (MenuHandler) MenuHandler->AddForm(&window);
  window.ShowMembers(payload);
}
