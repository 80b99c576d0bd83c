/*
 * Runs the window in which players gather in camps before a famous-family battle starts. Both ways
 * of opening it meet in OpenFamousFightWindow, which sets the leader, battlefield and countdown,
 * fills the places and makes the window modal. LeaderId decides who may start the battle, pick the
 * scene or cancel for everyone, while Camp holds the player's own choice. The buttons send
 * requests; the shown scene and the places change through SetFamousFightScene, AddMember and
 * RemoveMember.
 */
#include "battle/tournaments/famous_fight_form.h"

#include <algorithm>

#include "base/file_log.h"
#include "base/now_time.h"
#include "battle/tournaments/famous_fight_support.h"
#include "net/request_bytes.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"

namespace {

constexpr uint8_t kFamousFightRequest = 0x31, kFamousFightJoin = 0x18, kFamousFightLeave = 0x19,
                  kFamousFightScene = 0x1A, kFamousFightLeaderEnd = 0x1B;
constexpr uint8_t kFamousFightCancel = 0x01, kFamousFightStart = 0x02;
// The camp buttons look hovered at kind 0 and rest at kind 8 (the window manager's mouse move
// switches them).
constexpr int32_t kFamousFightCampButtonRest = 8;

template <class W>
W* FamousButton(Ttal_FamousFight& window, const char* picture, int32_t left, int32_t top,
                int32_t width, int32_t height) {
  auto* button = new W(&window);
  button->SetBounds(left, top, width, height);
  button->Picture = FindKitPicture(picture);
  button->Visible = true;
  return button;
}

// The zero size removes the clickable area as well. The old size is not kept, so showing the
// button again would mean setting its bounds anew.
void FamousHideButton(Twb_GrBasic* button) {
  button->Visible = false;
  button->SetWidth(0);
  button->SetHeight(0);
}

}  // namespace

Ttal_FamousFight::Ttal_FamousFight() {
  SetBounds(0, 0, 500, 400);
  Visible = Enabled = true;
  Picture = FindKitPicture("ash005");
  CampMarker = FamousButton<Twb_Button>(*this, "seaf75", 20, 136, 18, 18);
  // The helper makes each button visible, so the marker has to be hidden afterwards.
  CampMarker->Visible = false;
  CloseButton = FamousButton<Twb_CloseButton>(*this, "cls002", 765, 10, 16, 16);
  CloseButton->OnClick = [this] { LeaveOrCancel(); };
  JoinButton = FamousButton<Twb_Button>(*this, "amuse04", 300, 450, 48, 20);
  JoinButton->OnClick = [this] { JoinCamp(); };
  CancelButton = FamousButton<Twb_Button>(*this, "amuse06", 480, 450, 48, 20);
  CancelButton->OnClick = [this] { LeaveOrCancel(); };
  // The start button has the same place as the join button; HideButtonsByRole leaves the leader
  // the first and the others the second.
  StartButton = FamousButton<Twb_Button>(*this, "amuse07", 300, 450, 48, 20);
  StartButton->OnClick = [this] { StartBattle(); };
  SceneButtons[0] = FamousButton<Twb_Button>(*this, "seaf25", 137, 428, 10, 11);
  SceneButtons[0]->OnClick = [this] { ChooseScene(1); };
  SceneButtons[1] = FamousButton<Twb_Button>(*this, "seaf26", 137, 465, 10, 11);
  SceneButtons[1]->OnClick = [this] { ChooseScene(2); };
  // Plain buttons: a close button would hide the modal window 250 ms after a camp is chosen.
  for (uint8_t c = 1; c <= kCamps; ++c) {
    // The camp buttons stand 107 pixels apart: camp 1 at 130, camp 2 at 237.
    Twb_Button* button = FamousButton<Twb_Button>(*this, "seaf74", 15, 107 * c + 23, 29, 29);
    button->Kind = kFamousFightCampButtonRest;
    // A click only stores the camp, captured by value for each button; JoinCamp is what sends it.
    button->OnClick = [this, c] { Camp = c; };
    CampButtons[size_t(c - 1)] = button;
  }
  BlinkTick = DecrementTick = wb_NowTime;
}

void Ttal_FamousFight::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  KeepFamousFocus(*this);
  DrawChildren(handler);
}

void Ttal_FamousFight::ShowModal() {
  if (!MenuHandler) return;
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(1, this);
}

bool Ttal_FamousFight::IsLeader() const {
  // A joiner's window has leader id 0. Without the first test, an own id of 0 would match it and
  // make the joiner a leader.
  return LeaderId != 0 && LeaderId == FamousOwnId();
}

void Ttal_FamousFight::JoinCamp() {
  FamousSend(
      RequestBytes(kFamousFightRequest).Byte(kFamousFightJoin).Byte(Battlefield).Byte(Camp).str());
}

void Ttal_FamousFight::ChooseScene(uint8_t scene) {
  // Choosing the current scene again sends nothing, and the range test guards the kSceneIds
  // lookup. Scene itself is not changed here, but in SetFamousFightScene.
  if (!IsLeader() || scene == Scene || scene < 1 || scene > 2) return;
  FamousSend(RequestBytes(kFamousFightRequest)
                 .Byte(kFamousFightScene)
                 .Byte(Battlefield)
                 .Word(uint16_t(kSceneIds[scene - 1]))
                 .str());
}

void Ttal_FamousFight::StartBattle() {
  if (!IsLeader()) return;
  // A place with id 0 is free, so a camp counts as taken once one place has another id.
  const auto taken = [](const auto& camp) {
    return std::any_of(camp.begin(), camp.end(),
                       [](const FamousFightPlace& p) { return p.id != 0; });
  };
  // Index 0 is camp 1, the leader's own, so it does not count: at least one member must be in camp
  // 2 or 3.
  if (!taken(Camps[1]) && !taken(Camps[2])) return FamousNotice("其他阵营人数不足");
  FamousSend(RequestBytes(kFamousFightRequest)
                 .Byte(kFamousFightLeaderEnd)
                 .Byte(Battlefield)
                 .Byte(kFamousFightStart)
                 .str());
  // The form is dropped directly, because LeaveOrCancel would send a cancel right after the start.
  DropForm(FamousFight);
}

// The leader's exit cancels the battle, while another player only leaves it. A player without a
// camp has nothing to leave, so the window closes without a request.
void Ttal_FamousFight::LeaveOrCancel() {
  if (IsLeader()) {
    FamousSend(RequestBytes(kFamousFightRequest)
                   .Byte(kFamousFightLeaderEnd)
                   .Byte(Battlefield)
                   .Byte(kFamousFightCancel)
                   .str());
  } else if (Camp != 0) {
    FamousSend(RequestBytes(kFamousFightRequest).Byte(kFamousFightLeave).Byte(Battlefield).str());
  }
  // Only the registered window may be dropped through the global; after this line the object is
  // gone.
  if (FamousFight.get() == this) DropForm(FamousFight);
}

std::optional<FamousFightPlace> Ttal_FamousFight::AddMember(int32_t id, uint8_t camp) {
  if (camp < 1 || camp > kCamps) {
    WriteClientLog("famous-family battle: member " + std::to_string(id) + " in camp " +
                   std::to_string(camp) + " skipped");
    return std::nullopt;
  }
  // The first free place is used, and the filled place is returned for the caller. A full camp
  // gives nullopt without a log line, unlike a wrong camp number.
  for (FamousFightPlace& place : Camps[size_t(camp - 1)]) {
    if (place.id != 0) continue;
    place = {id, FamousManName(id)};
    return place;
  }
  return std::nullopt;
}

// Frees at most one place in each camp, the first with this id, and returns what stood there. The
// id must not be 0, which would match the free places.
std::vector<FamousFightPlace> Ttal_FamousFight::RemoveMember(int32_t id) {
  std::vector<FamousFightPlace> freed;
  for (auto& camp : Camps) {
    const auto place = std::find_if(camp.begin(), camp.end(),
                                    [id](const FamousFightPlace& p) { return p.id == id; });
    if (place == camp.end()) continue;
    // Copied before the place is cleared, so that the caller still gets the id and name.
    freed.push_back(*place);
    *place = {};
  }
  return freed;
}

// Once a camp is settled, the other camps' buttons and the join button go, so no second choice can
// be made with them.
void Ttal_FamousFight::KeepOnlyCampButton(uint8_t camp) {
  for (int32_t c = 1; c <= kCamps; ++c) {
    if (c != camp) FamousHideButton(CampButtons[size_t(c - 1)]);
  }
  FamousHideButton(JoinButton);
}

// LeaderId must be set before this call. The leader is put into camp 1 without joining, so the
// camp and join buttons go; the others lose the start and scene buttons.
void Ttal_FamousFight::HideButtonsByRole() {
  if (IsLeader()) {
    Camp = 1;
    FamousHideButton(JoinButton);
    for (Twb_Button* button : CampButtons) FamousHideButton(button);
  } else {
    FamousHideButton(StartButton);
    for (Twb_Button* button : SceneButtons) FamousHideButton(button);
  }
}

namespace {

bool OpenFamousFightWindow(int32_t leaderId, uint8_t battlefield, int32_t seconds,
                           const std::vector<FamousFightMember>& members) {
  // An open window is left untouched, and false tells the caller that its data was not taken.
  if (FamousFight) return false;
  RegisteredForm(FamousFight);
  Ttal_FamousFight& window = *FamousFight;
  window.LeaderId = leaderId;
  window.Battlefield = battlefield;
  window.SecondsLeft = seconds;
  // Set together with the seconds, so that the countdown runs from this moment.
  window.DecrementTick = wb_NowTime;
  // A member with a wrong camp number is logged and skipped, and the rest are still added.
  for (const FamousFightMember& m : members) window.AddMember(m.id, m.camp);
  window.ShowModal();
  return true;
}

}  // namespace

bool OpenFamousFightAsLeader(uint8_t battlefield, int32_t seconds) {
  // The own id as leader id is what makes IsLeader true. The member list is empty, so the leader's
  // own place is not filled here.
  return OpenFamousFightWindow(FamousOwnId(), battlefield, seconds, {});
}

bool OpenFamousFightAsJoiner(uint8_t battlefield, int32_t seconds,
                             const std::vector<FamousFightMember>& members) {
  // Leader id 0 keeps IsLeader false whatever the player's own id is.
  return OpenFamousFightWindow(0, battlefield, seconds, members);
}

void SetFamousFightScene(uint8_t scene) {
  if (!FamousFight) return;
  if (scene < 1 || scene > 2) {
    WriteClientLog("famous-family battle: scene " + std::to_string(scene) + " skipped");
    return;
  }
  // The window keeps the scene's number, 1 or 2, while ChooseScene sends the matching entry of
  // kSceneIds.
  FamousFight->Scene = scene;
}

int32_t FamousFightChosenCamp(std::array<Twb_GrBasic*, 3>& buttons) {
  // Without the window the caller's array stays as it was, so 0 must not be taken to mean that the
  // buttons were filled in.
  if (!FamousFight) return 0;
  std::copy(FamousFight->CampButtons.begin(), FamousFight->CampButtons.end(), buttons.begin());
  return FamousFight->Camp;
}

void CloseFamousFight() {
  // This takes the same path as the close button, so it can send a leave or cancel request before
  // the window goes.
  if (FamousFight) FamousFight->LeaveOrCancel();
}
