/*
 * Runs the window where the players of one cross-server battle pick camps and confirm, and its
 * leader manages the places and starts it. OpenWcgSelParty binds the window to the own player's
 * battle and then loads the members. Battle() looks the entry up anew on each use, so once the
 * battle is gone the start, map size and place clicks do nothing. Clicks on places change no local
 * state; they only send requests, and LoadMembers copies the details and options from the table.
 */
#include "battle/tournaments/wcg_sel_party.h"

#include "battle/tournaments/wcg_form.h"
#include "battle/tournaments/wcg_place_layout.h"
#include "battle/tournaments/wcg_requests.h"
#include "gfx/text_setting.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_button.h"
#include "ui/wb_cursor.h"
#include "world/men/man_manager.h"
#include "world/role/rules/text_checks.h"
#include "world/scene/wcg_battle_table.h"

namespace {

constexpr int32_t kWcgPartyMemberButtonX = 310, kWcgPartyLeaderLeaveX = 365,
                  kWcgPartyLeaderStartX = 240, kWcgPartyButtonY = 390;
constexpr int32_t kWcgPartyLargestMapSize = 2;

Twb_Button* WcgPartyButton(Twb_Form& parent, const char* picture, int32_t left, int32_t top,
                           int32_t width, int32_t height) {
  auto* button = new Twb_Button(&parent);
  button->SetBounds(left, top, width, height);
  button->Picture = FindKitPicture(picture);
  button->Visible = button->Enabled = true;
  return button;
}

void WcgPartyNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

int32_t WcgPartyOwnId() {
  const Twb_Man* own = GetOwnMan();
  return own ? own->Id() : 0;
}

}  // namespace

TTal_WCGSelParty::TTal_WCGSelParty() {
  SetBounds(280, 40, 500, 450);
  Visible = Enabled = true;
  SetBorderWidth(8);
  Picture = FindKitPicture("cser_1");
  pictures_.strip = FindKitPicture("cser_4");
  pictures_.campBox = FindKitPicture("cser_8");
  pictures_.campOne = FindKitPicture("color_b1");
  pictures_.campTwo = FindKitPicture("color_y2");
  pictures_.bottomBar = FindKitPicture("cser_6");
  pictures_.own = FindKitPicture("wcsel_r");
  pictures_.hovered = FindKitPicture("wcsel_b");
  pictures_.closed = FindKitPicture("wcsel_c");
  pictures_.unconfirmed = FindKitPicture("ash009");
  pictures_.confirmed = FindKitPicture("ash010");
  const bool simplified = TraditionalTextSetting == 0;
  // The leave button comes first: for a member both share one place and it lies on top.
  LeaveButton = WcgPartyButton(*this, simplified ? "cser_17" : "cser_11", kWcgPartyMemberButtonX,
                               kWcgPartyButtonY, 95, 32);
  LeaveButton->OnClick = [this] { LeaveOrDissolve(); };
  StartButton = WcgPartyButton(*this, simplified ? "cser_20" : "cser_12", kWcgPartyMemberButtonX,
                               kWcgPartyButtonY, 95, 32);
  StartButton->OnClick = [this] { StartBattle(); };
  MapSizeButton = WcgPartyButton(*this, "cser_7", 96, 398, 18, 18);
  MapSizeButton->OnClick = [this] { CycleMapSize(); };
}

const WcgBattle* TTal_WCGSelParty::Battle() const {
  const WcgBattle* battle = WcgBattleAt(BattleIndex);
  // An entry whose id is 0 counts as no battle, the same as an index without an entry.
  return battle && battle->id != 0 ? battle : nullptr;
}

int32_t TTal_WCGSelParty::OwnPlace() const {
  const WcgBattle* battle = Battle();
  const int32_t own = WcgPartyOwnId();
  // An empty place holds man id 0, so without this test a missing own player would match the first
  // empty place.
  if (!battle || own == 0) return 0;
  for (int32_t k = 1; k <= WcgBattle::kPlaces; ++k)
    if (battle->Place(k)->manId == own) return k;
  return 0;
}

void TTal_WCGSelParty::BindToOwnBattle() {
  const Twb_Man* own = GetOwnMan();
  BattleIndex = own ? own->wcgBattle : 0;
  const WcgBattle* battle = Battle();
  // A battle's id is its leader's man id. Leader is settled here and not looked up again, so a
  // change of battle needs a new call.
  Leader = battle && battle->id == WcgPartyOwnId() ? 1 : 0;
  LeaveButton->SetLeft(Leader ? kWcgPartyLeaderLeaveX : kWcgPartyMemberButtonX);
  StartButton->SetLeft(Leader ? kWcgPartyLeaderStartX : kWcgPartyMemberButtonX);
  if (MenuHandler) MenuHandler->SetFocus(this);
}

// Every place is read again, so a player who left shows no more and an empty closed place
// shows closed.
void TTal_WCGSelParty::LoadMembers() {
  Members = {};
  const WcgBattle* battle = Battle();
  if (!battle) return;
  for (int32_t k = 1; k <= WcgBattle::kPlaces; ++k) {
    const WcgPlace& place = *battle->Place(k);
    Member& member = Members[size_t(k)];
    member.closed = place.closed;
    // When the man of a taken place is not found, the entry keeps its closed mark and blank
    // details.
    const Twb_Man* man =
        place.manId != 0 && ManManager ? ManManager->GetManById(place.manId) : nullptr;
    if (!man) continue;
    member.name = man->GetPlayerName();
    member.wins = man->wcgWins;
    member.losses = man->wcgLosses;
    member.rank = man->wcgRank;
    member.server = TruncateServerName(man->serverName);
  }
  Options = battle->options;
}

void TTal_WCGSelParty::LeaveOrDissolve() {
  if (Leader) return SendWcgDissolve();
  // Place 0 means the own player sits nowhere in this battle, so no leave is sent.
  if (const int32_t own = OwnPlace()) SendWcgLeave(own);
}

void TTal_WCGSelParty::StartBattle() {
  const WcgBattle* battle = Battle();
  if (!Leader || !battle) return;
  int32_t campOne = 0, campTwo = 0;
  bool unconfirmed = false;
  for (const WcgPlace& place : battle->places) {
    // Skipped before the confirmation test, or a free place with no confirmation would block the
    // start.
    if (place.manId == 0) continue;
    campOne += place.camp == 1;
    campTwo += place.camp == 2;
    unconfirmed |= place.confirmed == 0;
  }
  // Only the first failing condition is reported: camp one, camp two, then confirmations.
  if (campOne == 0) return WcgPartyNotice("《阵营一》尚未有玩家加入..");
  if (campTwo == 0) return WcgPartyNotice("《阵营二》尚未有玩家加入..");
  if (unconfirmed) return WcgPartyNotice("尚有人未确认,无法开启战役");
  SendWcgStart();
}

// The size steps from the battle's own options, which the server may have changed since the
// window last copied them.
void TTal_WCGSelParty::CycleMapSize() {
  const WcgBattle* battle = Battle();
  if (!Leader || !battle) return;
  const uint8_t options = battle->options;
  // The options byte is the map size, plus kStatusExempt when the exemption is on. The remainder
  // is the size, which steps 0, 1, 2 and back to 0; the flag is added again below so that a new
  // size keeps it.
  const int32_t size = options % WcgBattle::kStatusExempt;
  const int32_t next = size < kWcgPartyLargestMapSize ? size + 1 : 0;
  SendWcgOptions(options >= WcgBattle::kStatusExempt ? next + WcgBattle::kStatusExempt : next);
}

void TTal_WCGSelParty::MouseDown(TShiftState, int32_t x, int32_t y) {
  const WcgBattle* battle = Battle();
  if (!battle) return;
  // The layout is in points of the window, so the click is made relative to the window's corner
  // first.
  const int32_t rx = x - Left, ry = y - Top;
  const int32_t own = OwnPlace();
  for (int32_t k = 1; k <= WcgBattle::kPlaces; ++k) {
    const WcgPlaceLayout at = WcgPlaceAt(k);
    const WcgPlace& place = *battle->Place(k);
    if (at.campBox.Contains(rx, ry)) {
      // On the own place the box switches camp; on the others it serves the leader alone, and
      // place 1 can be neither closed nor emptied. The first test that fits decides: a closed
      // place reopens, a taken one loses its player, a free one closes.
      if (k == own) {
        if (place.camp == 1 || place.camp == 2) SendWcgCampSwitch(place.camp, k);
      } else if (Leader && k >= 2) {
        if (place.closed) {
          SendWcgClosePlace(false, k);
        } else if (place.manId != 0) {
          SendWcgRemove(place.manId, k);
        } else {
          SendWcgClosePlace(true, k);
        }
      }
      return;
    }
    if (at.confirmBox.Contains(rx, ry)) {
      // Only the own confirmation can be switched, and the request asks for the opposite of the
      // table's present value.
      if (k == own) SendWcgConfirm(place.confirmed == 0, k);
      return;
    }
  }
  if (Leader && kWcgStatusRule.Contains(rx, ry)) {
    // Adding or taking off kStatusExempt leaves the map size as it was: size 2 stays 2 either way.
    SendWcgOptions(Options < WcgBattle::kStatusExempt ? Options + WcgBattle::kStatusExempt
                                                      : Options - WcgBattle::kStatusExempt);
  }
}

void TTal_WCGSelParty::CloseWindow() {
  if (Cursor) Cursor->CancelCarry();
  if (MenuHandler) MenuHandler->RemoveForm(this);
  WcgSelParty.FreeLater();
}

void OpenWcgSelParty() {
  if (!WcgSelParty) {
    WcgSelParty.Create();
    if (MenuHandler) MenuHandler->AddForm(WcgSelParty.get());
  }
  // An open battle list is hidden here, not freed.
  if (WcgForm) ShowWindow(WcgForm.get(), false);
  // LoadMembers finds the battle through BattleIndex, which BindToOwnBattle sets, so the order
  // matters.
  WcgSelParty->BindToOwnBattle();
  WcgSelParty->LoadMembers();
}
