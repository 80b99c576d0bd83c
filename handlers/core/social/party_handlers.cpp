/*
 * Keeps two parallel pictures of a party in step: the party records with each held player's
 * partyId, and the walking teams of the men on the map. A player may be present in one and not in
 * the other, so the handlers look each side up separately and update what they find. Message 42
 * sets the leader's partyId, which later joins, departures and the disbanding use to find the
 * record. Message 47 is dispatched through kJoinAnswerRows and, besides joins and refusals, fills
 * id lists and switches in the player, organisation and faction managers.
 */
#include "handlers/core/social/party_handlers.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "base/shared_random.h"
#include "handlers/core/social/held_players.h"
#include "handlers/core/sub_code_tables.h"
#include "handlers/families/family_frame.h"
#include "net/requests_role.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_dialogs.h"
#include "windows/items/compose/compose_chooser.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/faction_manager.h"
#include "world/men/managers/group_manager.h"
#include "world/men/managers/org_manager.h"
#include "world/men/managers/party_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role_id.h"
#include "world/role/rules/text_checks.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kMaxMarkedIds = 256;

// A partyId of 0 means no party. The id is held signed and cast back for the lookup: 40000 is
// stored as -25536 and becomes 40000 again here.
Twb_Party* PartyOf(const Twb_Player& player) {
  if (!PartyManager || player.partyId == 0) return nullptr;
  return PartyManager->GetParty(PartyManager->GetIndexById(uint16_t(player.partyId)));
}

// The member leaves his team on the map; the leader leaving ends the team.
void LeaveTeam(int32_t memberId) {
  Twb_Man* man = ManOnMap(memberId);
  if (man && man->group) man->group->RemoveMember(memberId);
}

// Messages 44 and 45: the leader leaving (45 only) ends his party.
void MemberGone(const std::string& payload, bool leaderEndsParty, const char* ownNotice) {
  // The record and the team are handled independently: a member who is not held, or has no party
  // record, still leaves his team on the map.
  FamilyBody body(payload);
  const int32_t memberId = body.Id();
  if (Twb_Player* member = HeldPlayer(memberId)) {
    if (Twb_Party* party = PartyOf(*member)) {
      // Compares record pointers, so it holds only if the party's leader is the very record
      // HeldPlayer returns. For a kick the flag is false and just the one member is removed,
      // whoever he is.
      if (leaderEndsParty && party->leader == member)
        PartyManager->RemoveParty(party->id);
      else
        party->RemoveMember(memberId);
    }
  }
  LeaveTeam(memberId);
  if (memberId == OwnRoleId()) Notice(ownNotice);
}

// The own man is disguised as one of the event figures: he takes no invitation.
bool DisguisedLook(uint8_t look) {
  return (look >= 11 && look <= 18) || (look >= 138 && look <= 145);
}

// ---- Message 47 ----

void Joined(uint8_t, FamilyBody& body) {
  const int32_t memberId = body.Id();
  const int32_t leaderId = body.Id();
  const Twb_Player* leader = HeldPlayer(leaderId);
  // The message does not name the party; it is taken from the leader. If the leader is not held
  // this is 0, and the member's own partyId is set to 0 as well.
  const int16_t partyId = leader ? leader->partyId : 0;
  if (Twb_Player* member = HeldPlayer(memberId)) {
    member->partyId = partyId;
    if (partyId != 0 && PartyManager) {
      if (Twb_Party* party = PartyManager->GetParty(PartyManager->GetIndexById(uint16_t(partyId))))
        party->AddMember(member);
    }
  }
  Twb_Man* man = ManOnMap(memberId);
  Twb_Group* team = GroupManager ? GroupManager->FindGroup(leaderId) : nullptr;
  // Both notices depend on the team on the map: with the man or the leader's team absent, the
  // record above is updated without a word to the player.
  if (!man || !team) return;
  team->AddMember(man);
  if (memberId == OwnRoleId())
    Notice("你已经加入队伍");
  else if (team == GroupManager->ownGroup)
    Notice(man->GetPlayerName() + " 加入你方队伍");
}

void Refused(uint8_t, FamilyBody& body) {
  const int32_t memberId = body.Id();
  const int32_t leaderId = body.Id();
  const Twb_Player* member = HeldPlayer(memberId);
  if (member && leaderId == OwnRoleId()) Notice(GetPlayerName(*member) + " 拒绝加入你的队伍");
}

void FirstOrganisation(uint8_t, FamilyBody& body) {
  const uint16_t org = body.Word();
  if (OrgManager) OrgManager->firstOrgId = org;
}

// As many ids as sent, at most the list's size, in order; a first id of 0 is kept as 1.
template <size_t N>
void ReadMarkIds(FamilyBody& body, std::array<int32_t, N>& ids) {
  // Works on a copy so that a throw in the middle leaves the old list whole. Ids not sent keep
  // their former values: 8 bytes replace the first two entries and leave the others, and fewer
  // than 4 trailing bytes are ignored.
  std::array<int32_t, N> read = ids;
  for (size_t i = 0; i < N && body.Remaining() >= 4; ++i) read[i] = body.Id();
  if (read[0] == 0) read[0] = 1;
  ids = read;
}

void TopIds(uint8_t, FamilyBody& body) {
  if (PlayerManager) ReadMarkIds(body, PlayerManager->topIds);
}

void SecondIds(uint8_t, FamilyBody& body) {
  if (PlayerManager) ReadMarkIds(body, PlayerManager->specialIds);
}

void RankedIds(uint8_t, FamilyBody& body) {
  if (PlayerManager) ReadMarkIds(body, PlayerManager->rankedIds);
}

void SectTitles(uint8_t, FamilyBody& body) {
  if (FactionManager) FactionManager->ReadSectTitles(body.Rest());
}

void FeatureSwitch(uint8_t, FamilyBody& body) {
  // 1 switches on and 2 switches off; other values change nothing. SchoolSwitch follows the same
  // coding, while FigureSwitch uses 1 and 0.
  const uint8_t value = body.Byte();
  if (FactionManager && (value == 1 || value == 2)) FactionManager->featureSwitch = value == 1;
}

void SchoolSwitch(uint8_t, FamilyBody& body) {
  const uint8_t value = body.Byte();
  const uint16_t school = body.Word();
  if (!FactionManager || (value != 1 && value != 2)) return;
  const auto& sects = Twb_FactionManager::kFlaggedSects;
  // A school's position in kFlaggedSects is also its position in sectFlags, so the two must keep
  // the same order. A school not listed there is ignored.
  const auto at = std::find(sects.begin(), sects.end(), school);
  if (at != sects.end()) FactionManager->sectFlags[size_t(at - sects.begin())] = value == 1;
}

// The first top player's man takes a fixed look while the switch is on; his own comes back.
void FigureSwitch(uint8_t, FamilyBody& body) {
  const uint8_t state = body.Byte();
  if (!PlayerManager || state > 1) return;
  Twb_PlayerManager& players = *PlayerManager;
  Twb_Player* top = HeldPlayer(players.topIds[0]);
  if (state == 1) {
    // A savedLook of 0 means nothing is saved. The test keeps a repeated switch-on from
    // overwriting the look that was saved first.
    if (top && players.savedLook == 0) players.savedLook = top->look;
    // Only the player's id is noted here; this handler does not set the fixed look itself.
    players.figureSlot = players.topIds[0];
    return;
  }
  if (top && players.savedLook != 0) top->look = players.savedLook;
  players.figureSlot = 0;
  // Cleared so that the next switch-on saves a fresh look.
  players.savedLook = 0;
}

// The body's ids, body length div 4 of them: 1 to 256, else the message is dropped unread.
std::vector<int32_t> MarkedIdList(FamilyBody& body) {
  // Whole ids only: 10 bytes give 2 ids and the last 2 bytes stay unread. 1024 bytes give the full
  // 256, while 3 bytes give none and throw. The count is tested before the vector is allocated.
  const size_t n = body.Remaining() / 4;
  if (n < 1 || n > size_t(kMaxMarkedIds)) {
    throw RangeError("marked id list of " + std::to_string(n) + " ids");
  }
  std::vector<int32_t> ids(n);
  for (int32_t& id : ids) id = body.Id();
  return ids;
}

void OpenIds(uint8_t, FamilyBody& body) {
  // Read before the manager is looked at, so a malformed list is a RangeError even when there is
  // nowhere to store it.
  std::vector<int32_t> ids = MarkedIdList(body);
  if (PlayerManager) PlayerManager->openIds = std::move(ids);
}

// The open ids also in the second list, in the open list's order, zeros to its length.
void SecondIdList(uint8_t, FamilyBody& body) {
  std::vector<int32_t> ids = MarkedIdList(body);
  if (!PlayerManager) return;
  Twb_PlayerManager& players = *PlayerManager;
  // Sub code 11 must have delivered the open ids first. The check precedes the assignment, so the
  // previous second list survives the throw.
  if (players.openIds.empty()) throw RangeError("second id list without an open list");
  players.secondIds = std::move(ids);
  // Open ids {5, 7, 9} and second ids {9, 5} give {5, 9, 0}. The result is worked out only here: a
  // new open list leaves sharedIds as it was until the next second list arrives.
  std::vector<int32_t> shared(players.openIds.size(), 0);
  size_t n = 0;
  for (int32_t id : players.openIds) {
    if (std::find(players.secondIds.begin(), players.secondIds.end(), id) !=
        players.secondIds.end())
      shared[n++] = id;
  }
  players.sharedIds = std::move(shared);
}

constexpr SubCodeRow kJoinAnswerRows[] = {
    {1, 1, Joined},     {2, 2, Refused},       {3, 3, FirstOrganisation}, {4, 4, TopIds},
    {5, 5, SectTitles}, {6, 6, FeatureSwitch}, {7, 7, SchoolSwitch},      {8, 8, FigureSwitch},
    {9, 9, SecondIds},  {10, 10, RankedIds},   {11, 11, OpenIds},         {12, 12, SecondIdList},
};

}  // namespace

void HandlePartyUpdate(const std::string& payload) {
  FamilyBody body(payload);
  const int32_t leaderId = body.Id();
  const uint16_t partyId = body.Word();
  const std::string name(body.Rest());
  // AddParty returns an index, which GetParty turns into the record. Without a manager the party
  // part is skipped, but the leader's partyId is still set.
  Twb_Party* party =
      PartyManager ? PartyManager->GetParty(PartyManager->AddParty(partyId)) : nullptr;
  // Only the record's name is cut to kNameBytes; the team below takes the name in full.
  if (party) party->name = CutText(name, Twb_Party::kNameBytes);
  if (Twb_Player* leader = HeldPlayer(leaderId)) {
    if (party) party->leader = leader;
    // Narrowed to the signed field; the lookups cast it back to uint16_t.
    leader->partyId = int16_t(partyId);
  }
  if (!ManOnMap(leaderId) || !GroupManager) return;
  // A team the leader leads already takes the party's new name.
  if (Twb_Group* team = GroupManager->GetGroup(GroupManager->AddGroup(leaderId, name)))
    team->name = name;
}

void HandlePartyDisbanded(const std::string& payload) {
  FamilyBody body(payload);
  const int32_t leaderId = body.Id();
  // The message carries just the leader's id, so the record is found through his partyId and the
  // team, below, by the leader's id.
  if (const Twb_Player* leader = HeldPlayer(leaderId); leader && PartyManager)
    PartyManager->RemoveParty(uint16_t(leader->partyId));
  if (ManOnMap(leaderId) && GroupManager) GroupManager->RemoveGroup(leaderId);
}

void HandlePartyKicked(const std::string& payload) {
  MemberGone(payload, false, "你已被踢出队伍");
}

void HandlePartyLeft(const std::string& payload) {
  MemberGone(payload, true, "你已经离开队伍");
}

void HandlePartyInvitation(const std::string& payload) {
  FamilyBody body(payload);
  const int32_t inviterId = body.Id();
  // An inviter out of reach is dealt with at once by a request carrying 0, without asking the
  // player. The later exits send nothing.
  if (!ManManager || !ManManager->CanReachMan(inviterId)) {
    if (auto* sender = RoleSender()) sender->SendPartyRequest(0, inviterId);
    return;
  }
  const Twb_Man* own = GetOwnMan();
  if (own && DisguisedLook(own->GetLook())) return;
  const Twb_Man* inviter = ManOnMap(inviterId);
  if (!inviter) return;
  // A question box must not open over a running scene effect or a blocking window, so the player
  // only gets a notice that the invitation failed.
  if ((SceneCtrl && SceneCtrl->effectBusy) || HasBlockingWindow()) {
    Notice(inviter->GetPlayerName() + "邀你加入队伍失败");
    return;
  }
  const Twb_Group* team = GroupManager ? GroupManager->FindGroup(inviterId) : nullptr;
  // The question quotes the team's name, so without a team led by the inviter it is not asked.
  if (!team || !OKCancelForm) return;
  OKCancelForm->SetLeft(150 + SharedRandom(350));
  OKCancelForm->SetTop(100 + SharedRandom(200));
  // The inviter's id travels as the dialog's tag and comes back to the callback, which captures
  // nothing and so does not depend on this message's data when the player answers.
  OKCancelForm->Ask(
      inviterId, team->name + "小队队长" + inviter->GetPlayerName() + " 想邀你加入队伍，接受吗？",
      [](bool confirmed, int32_t inviter) {
        Reach<ChatPort>().AnswerPartyInvitation(confirmed, inviter);
      });
}

void HandlePartyJoinAnswer(const std::string& payload) {
  RunFamily(payload, kJoinAnswerRows);
}

bool HasBlockingWindow() {
  // The chooser counts as open for as long as ComposeChooser is set.
  return Reach<SkillsPort>().StudyWindowOpen() || Reach<TradePort>().StoreWindowOpen() ||
         ComposeChooser;
}

std::span<const SubCodeRow> PartyJoinAnswerRows() {
  return kJoinAnswerRows;
}
