/*
 * Runs the window in which a captain gathers men before sailing. A click on the pick line hides
 * the window and lets the captain choose a player on the map; the invitation goes to the server,
 * and accepted names arrive later through AddName. Confirming leads to the work allotment when
 * somebody accepted, or else to a question about sailing alone. Pick and question callbacks find
 * the window through its global pointer, because it may be closed before they run.
 */
#include "features/sea/panel/invit_man.h"

#include <algorithm>

#include "base/port.h"
#include "features/sea/boat_manager.h"
#include "features/sea/panel/allot_work.h"
#include "features/sea/panel/invit_pick.h"
#include "features/sea/yard/desk_requests.h"
#include "net/msg_fields.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/sea_port.h"
#include "ui/wb_button.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "world/men/managers/player_manager.h"

namespace {

constexpr uint8_t kInviteRequest = 13, kDismissRequest = 29;
constexpr int32_t kInviteSailQuestion = 927;
constexpr int32_t kInvitePickCursor = 6;
constexpr int32_t kInviteAloneShip = 8;
constexpr int32_t kInviteRowLeft = 45, kInviteFirstRow = 80, kInviteRowStep = 25;
constexpr Rect kInvitePickArea{25, 55, 90, 72};
constexpr Rect kInvitePickLine{25, 55, 74, 72};
constexpr uint16_t kInviteTextColour = 0xFFFF, kInviteHotColour = 0xFFE0;

// The id of a player the player manager knows by name; 0 for none.
int32_t InvitedPlayerId(const std::string& name) {
  if (!PlayerManager) return 0;
  const Twb_Player* player = PlayerManager->GetPlayer(PlayerManager->GetIndexByName(name));
  return player ? player->id : 0;
}

// The place of accepted name i (0-based), relative to the window: 8 pixels a byte, 16 high.
Rect InviteNameRect(size_t i, const std::string& name) {
  const int32_t top = kInviteFirstRow + kInviteRowStep * int32_t(i);
  return Rect{kInviteRowLeft, top, kInviteRowLeft + 8 * int32_t(name.size()), top + 16};
}

Twb_Button* InviteButton(Twb_GrBasic* parent, const char* picture, int32_t left,
                         TNotifyEvent click) {
  auto* button = new Twb_Button(parent);
  button->Picture = FindKitPicture(picture);
  button->SetBounds(left, 270, 48, 20);
  button->FontColor = 0xFFE0;
  button->OnClick = std::move(click);
  button->Visible = button->Enabled = true;
  return button;
}

}  // namespace

// How many numbered places the window shows for a ship type. Types 1 and 8 and unknown types have
// none.
uint8_t InvitationPlaces(int32_t shipType) {
  switch (shipType) {
    case 2:
    case 7:
      return 1;
    case 3:
      return 3;
    case 4:
      return 4;
    case 5:
    case 6:
      return 6;
    default:
      return 0;
  }
}

TVorn_InvitManGetOnShip::TVorn_InvitManGetOnShip() {
  SetBounds(380, 114, 270, 350);
  background_ = FindKitPicture("ash001");
  OkButton = InviteButton(this, "yes001", 65, [this] { OkClicked(); });
  CancelButton = InviteButton(this, "yes002", 148, [this] { CancelClicked(); });
  Visible = Enabled = true;
}

// Ship type and places are read anew at each opening, before the window is shown, since drawing
// and clicking depend on them.
void TVorn_InvitManGetOnShip::Open() {
  ShipType = Reach<SeaPort>().PanelShipKind();
  Places = InvitationPlaces(ShipType);
  ShowModalForm(this);
}

// DropForm can free the window, so callers must take what they need from it beforehand and touch
// no member afterwards.
void TVorn_InvitManGetOnShip::CloseWindow() {
  Names.clear();
  DropForm(InvitManGetOnShip);
}

void TVorn_InvitManGetOnShip::AddName(const std::string& name) {
  // A man can be reported twice, by his answer and again when he boards, so a name already listed
  // is left alone.
  if (std::find(Names.begin(), Names.end(), name) == Names.end()) Names.push_back(name);
}

void TVorn_InvitManGetOnShip::RemoveName(const std::string& name) {
  std::erase(Names, name);
}

void TVorn_InvitManGetOnShip::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t rx = x - Left, ry = y - Top;
  if (ShipType != kInviteAloneShip && kInvitePickArea.Contains(rx, ry)) {
    if (Cursor) {
      Cursor->SetCursorKind(kInvitePickCursor);
      Cursor->BeginTargetPick([](int32_t, TShiftState) {
        if (InvitManGetOnShip) InvitManGetOnShip->InvitePicked();
      });
    }
    // The window gives up its modal hold and hides so that the next click can reach the map;
    // InvitePicked brings it back.
    if (MenuHandler) MenuHandler->SetModal(0, nullptr);
    ShowWindow(this, false);
  }
  // The pick area ends at y 72 and the names begin at 80, so one click can't start a pick and also
  // ask about a name.
  for (size_t i = 0; i < Names.size(); ++i) {
    if (!InviteNameRect(i, Names[i]).Contains(rx, ry)) continue;
    if (!OKCancelForm) return;
    OKCancelForm->AskWithString(Names[i], "你是否要请" + Names[i] + "下船？",
                                [](bool confirmed, const std::string& name) {
                                  if (InvitManGetOnShip) {
                                    InvitManGetOnShip->DismissConfirmed(confirmed, name);
                                  }
                                });
    return;
  }
}

// The window returns after every pick, whether it led to a refusal notice, a request or neither.
void TVorn_InvitManGetOnShip::InvitePicked() {
  const InvitePick pick = JudgeInvitePick(PickedInvitee());
  if (pick.refusal) Reach<ChatPort>().AddNotice(pick.refusal, 0);
  if (pick.invitee > 0) SendDeskRequest(kInviteRequest, MsgPackInt(pick.invitee));
  ShowModalForm(this);
}

// The name stays in the list for now; it goes when the server reports that the man has left. The
// window takes the modal hold back after a yes and a no alike.
void TVorn_InvitManGetOnShip::DismissConfirmed(bool confirmed, const std::string& name) {
  if (confirmed) {
    if (const int32_t id = InvitedPlayerId(name); id > 0) {
      SendDeskRequest(kDismissRequest, MsgPackInt(id));
    }
  }
  if (MenuHandler) MenuHandler->SetModal(1, this);
}

void TVorn_InvitManGetOnShip::OkClicked() {
  if (!Names.empty()) return Proceed(1);
  if (!OKCancelForm) return;
  OKCancelForm->Ask(kInviteSailQuestion, "确定要出海吗？", [](bool confirmed, int32_t) {
    if (InvitManGetOnShip) InvitManGetOnShip->SailConfirmed(confirmed);
  });
}

void TVorn_InvitManGetOnShip::SailConfirmed(bool confirmed) {
  // Closed on either answer. What follows uses only the parameter and globals, since the window
  // may already be freed.
  CloseWindow();
  // Sailing alone: the captain's default posts, then the answer, as the question of a ship
  // without invitations sends them.
  if (BoatManager) BoatManager->ConfirmSetSail(confirmed, Reach<SeaPort>().PanelPartsText());
}

void TVorn_InvitManGetOnShip::Proceed(uint8_t flag) {
  if (flag == 0) {
    if (MenuHandler) MenuHandler->SetModal(1, this);
    return;
  }
  if (Cursor) Cursor->CancelCarry();
  // Must be read before CloseWindow, which empties the list; otherwise the work allotment would
  // never open.
  const bool accepted = !Names.empty();
  CloseWindow();
  if (accepted) OpenAllotWork(1);
}

// Asks the server to dismiss each listed man it can find by name, then empties the list at once
// without waiting for reports. The window itself stays open.
void TVorn_InvitManGetOnShip::CancelClicked() {
  for (const std::string& name : Names) {
    if (const int32_t id = InvitedPlayerId(name); id > 0) {
      SendDeskRequest(kDismissRequest, MsgPackInt(id));
    }
  }
  Names.clear();
}

void TVorn_InvitManGetOnShip::Paint() {
  DrawKitPicture(background_, Left, Top, true);
  DrawKitText(2, Left + 86, Top + 20, 1, "邀人上船", 24, 96, 0, kInviteTextColour, 0);
}

void TVorn_InvitManGetOnShip::Draw(Twb_MenuHandler& handler) {
  // Hidden while the captain picks a man on the map: it must not hide the map from the pick.
  if (!Visible) return;
  Paint();
  // Mouse positions are made relative to the window because the name and pick rectangles are.
  const int32_t mx = handler.MouseX - Left, my = handler.MouseY - Top;
  for (int32_t k = 1; k <= Places; ++k) {
    DrawKitText(0, Left + 25, Top + kInviteFirstRow + kInviteRowStep * (k - 1), 1,
                std::to_string(k) + ".", 16, 24, 0, kInviteTextColour, 0);
  }
  for (size_t i = 0; i < Names.size(); ++i) {
    const Rect place = InviteNameRect(i, Names[i]);
    const uint16_t colour = place.Contains(mx, my) ? kInviteHotColour : kInviteTextColour;
    DrawKitText(0, Left + place.left, Top + place.top, 1, Names[i], 16, place.right - place.left,
                0, colour, 0);
  }
  // Ship type 8 sails without guests: the line then tells the captain to go alone and never lights
  // up, matching MouseDown, which starts no pick for it.
  const bool alone = ShipType == kInviteAloneShip;
  const uint16_t lineColour =
      !alone && kInvitePickLine.Contains(mx, my) ? kInviteHotColour : kInviteTextColour;
  DrawKitText(0, Left + 25, Top + 55, 1, alone ? "请独自前往战场" : "点选玩家", 16, 120, 0,
              lineColour, 0);
  DrawChildren(handler);
}

void OpenInvitManGetOnShip() {
  // A window already open is kept with its names; a second call does not start the list afresh.
  if (InvitManGetOnShip) return;
  InvitManGetOnShip.Create();
  if (MenuHandler) MenuHandler->AddForm(InvitManGetOnShip.get());
  InvitManGetOnShip->Open();
}
