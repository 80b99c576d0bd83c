// The crew half of the sailing panel: the crew table, the post lists built from it and the own
// post, and the crew's aboard marks.
#include <algorithm>
#include <string>

#include "base/port.h"
#include "features/sea/boat_manager.h"
#include "features/sea/panel/crew_steps.h"
#include "features/sea/panel/ctrl_boat.h"
#include "features/sea/panel/panel_ship.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_button.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"

namespace {

// The mast rows' sail frame by wind sector 0..7; no wind (sector 8) shows frame 5.
constexpr std::array<uint8_t, 8> kCrewWindFrames = {5, 3, 1, 15, 5, 3, 1, 15};

bool IsMastPost(uint8_t post) {
  return post >= kPostMastFirst && post <= kPostMastLast;
}
bool IsCannonPost(uint8_t post) {
  return post >= kPostCannonFirst && post <= kPostCannonLast;
}
bool IsRepairPost(uint8_t post) {
  return post >= kPostRepairFirst && post <= kPostRepairLast;
}

bool CrewDeckShown() {
  return BoatManager && BoatManager->deckView;
}

// A manId of 0 marks a free row. When no row is free the man is dropped without a sign to the
// caller.
template <size_t N>
void TakeNextFreeRow(std::array<PostRow, N>& rows, const PostRow& row) {
  for (PostRow& free : rows) {
    if (free.manId != 0) continue;
    free = row;
    return;
  }
}

// Clears the first match and leaves a hole, since the rows behind it do not move up;
// TakeNextFreeRow fills that hole first. The result tells the caller whether to go on to another
// list.
template <size_t N>
bool EmptyFirstRowOf(std::array<PostRow, N>& rows, int32_t manId) {
  for (PostRow& row : rows) {
    if (row.manId != manId) continue;
    row = PostRow{};
    return true;
  }
  return false;
}

}  // namespace

// Entries are counted from 1 so that 0 can mean not found: a man in Crew[0] gives 1. An id of 0 is
// refused up front because it would match a free entry.
int32_t TVorn_CtrlBoat::FindCrewSlot(int32_t manId) const {
  if (manId == 0) return 0;
  for (int32_t entry = 1; entry <= kCrewSize; ++entry) {
    if (Crew[size_t(entry - 1)].manId == manId) return entry;
  }
  return 0;
}

int32_t TVorn_CtrlBoat::FindFreeCrewSlot() const {
  for (int32_t entry = 1; entry <= kCrewSize; ++entry) {
    if (Crew[size_t(entry - 1)].manId == 0) return entry;
  }
  return 0;
}

// The search stops at the first list that holds the man. BuildPostLists can put the captain in
// several lists, and then one call takes away one row, mast before cannon, repair and standby.
void TVorn_CtrlBoat::RemoveFromPostLists(int32_t manId) {
  if (manId == 0) return;
  if (EmptyFirstRowOf(MastList, manId)) return;
  if (EmptyFirstRowOf(CannonList, manId)) return;
  if (EmptyFirstRowOf(RepairList, manId)) return;
  EmptyFirstRowOf(StandbyList, manId);
}

// Adds a post without dropping earlier ones, so one man can hold a mast and a cannon together.
// Call ClearOwnPost first when the posts are to be replaced. A code outside the known ranges
// changes nothing.
void TVorn_CtrlBoat::SetOwnPost(uint8_t post) {
  if (post == kPostStandby) {
    StandsBy = true;
  } else if (IsMastPost(post)) {
    HoldsMast = true;
    OwnMast = post;
  } else if (IsCannonPost(post)) {
    HoldsCannon = true;
    OwnCannonPost = post;
  } else if (IsRepairPost(post)) {
    HoldsRepair = true;
    OwnRepairPost = post;
  }
}

void TVorn_CtrlBoat::ClearOwnPost() {
  HoldsMast = HoldsCannon = HoldsRepair = StandsBy = false;
  OwnMast = OwnCannonPost = OwnRepairPost = 0;
}

uint8_t TVorn_CtrlBoat::WindFrame() const {
  // Sector 3 gives frame 15 and sector 6 gives frame 1.
  return WindSector < kCrewWindFrames.size() ? kCrewWindFrames[WindSector] : 5;
}

// A man at a post code: the row of its list, which keeps the code (a mast row the sail frame).
void TVorn_CtrlBoat::PlaceInPostList(int32_t manId, const std::string& name, uint8_t post) {
  if (post == kPostStandby) {
    TakeNextFreeRow(StandbyList, {manId, name, post});
  } else if (IsMastPost(post)) {
    // Mast, cannon and repair rows have fixed places given by the code, so mast post 2 is row 1
    // and a second man at the same post replaces the first. Standby men take the next free row
    // instead.
    MastList[size_t(post - 1)] = {manId, name, WindFrame()};
  } else if (IsCannonPost(post)) {
    CannonList[size_t(post - kPostCannonFirst)] = {manId, name, post};
  } else if (IsRepairPost(post)) {
    RepairList[size_t(post - kPostRepairFirst)] = {manId, name, post};
  }
}

// Rebuilds the lists from nothing out of Crew and the own-post flags. It can be called repeatedly,
// but on the captain's client it trusts the flags already set, so they must be right beforehand.
void TVorn_CtrlBoat::BuildPostLists() {
  MastList = {};
  CannonList = {};
  RepairList = {};
  StandbyList = {};
  const int32_t captain = PanelShipId();
  const CrewEntry& captainEntry = Crew[0];
  if (CrewOnCaptainsClient()) {
    // The captain is listed on standby as well as at each post he holds.
    StandsBy = true;
    const std::string name =
        captainEntry.manId == captain ? captainEntry.name : CrewPlayerName(captain);
    PlaceInPostList(captain, name, kPostStandby);
    if (HoldsMast) PlaceInPostList(captain, name, OwnMast);
    if (HoldsCannon) PlaceInPostList(captain, name, OwnCannonPost);
    if (HoldsRepair) PlaceInPostList(captain, name, OwnRepairPost);
  } else {
    // On other clients the flags are worked out anew from the player's own crew entry in the loop
    // below, and the captain is shown on standby alone.
    ClearOwnPost();
    PlaceInPostList(captain, CrewPlayerName(captain), kPostStandby);
  }
  const int32_t own = CrewOwnManId();
  // Entry 0 is skipped because the captain was placed above.
  for (size_t entry = 1; entry < Crew.size(); ++entry) {
    const CrewEntry& man = Crew[entry];
    if (man.manId == 0) continue;
    PlaceInPostList(man.manId, man.name, man.post);
    if (man.manId == own) SetOwnPost(man.post);
  }
  PlaceCrewOnDeck();
  const bool cannon = HoldsCannon;
  for (Twb_Button* button : {FireButton, LoadButton, PreviousButton, NextButton}) {
    if (button) button->SetVisible(cannon);
  }
  if (!cannon) return;
  const size_t position = size_t(OwnCannonPost - kPostCannonFirst);
  // A position beyond the fitted parts keeps the former CannonKind, as does a part code outside 20
  // to 24.
  if (position >= CannonParts.size()) return;
  switch (CannonParts[position]) {
    case 20:
      CannonKind = 3;
      break;
    case 21:
    case 22:
      CannonKind = 2;
      break;
    case 23:
    case 24:
      CannonKind = 1;
      break;
    default:
      break;
  }
}

void TVorn_CtrlBoat::MarkCrewAboard() {
  const int32_t ship = PanelShipId();
  for (const CrewEntry& man : Crew) MarkManAboard(man.manId, ship);
}

void TVorn_CtrlBoat::MarkCrewAshore() {
  for (const CrewEntry& man : Crew) MarkManAboard(man.manId, 0);
}

void TVorn_CtrlBoat::PlaceCrewOnDeck() {
  // The men's deck positions and their walk on the deck come with the deck scene.
  NotBuilt("PlaceCrewOnDeck");
}

// Takes the records as the whole assignment: a man they do not name ends on standby.
void TVorn_CtrlBoat::AssignPosts(const std::vector<std::pair<int32_t, uint8_t>>& records) {
  // Whether the own man stood by on the deck before this assignment moves him.
  const bool ownOnDeck = StandsBy && CrewDeckShown();
  for (CrewEntry& man : Crew) man.post = kPostStandby;
  // This also resets StandsBy, which is why ownOnDeck is read above it.
  ClearOwnPost();
  CaptainMastPost = 0;
  const bool captainsClient = CrewOnCaptainsClient();
  const int32_t captain = PanelShipId(), own = CrewOwnManId();
  for (const auto& [manId, post] : records) {
    const int32_t entry = FindCrewSlot(manId);
    if (entry == 0) continue;
    // The captain can appear in several records. His flags gather all of those posts, while his
    // crew entry keeps the last one.
    if (captainsClient && manId == captain) SetOwnPost(post);
    Crew[size_t(entry - 1)].post = post;
    if (entry == 1 && IsMastPost(post)) CaptainMastPost = post;
    if (ownOnDeck && manId == own) Reach<ShellPort>().RestoreVehicle();
  }
  // Both calls read the posts written by the loop, so they have to follow it.
  BuildPostLists();
  SetupMasts();
}
