/*
 * Applies organisation messages to the member places of an organisation, to the held player's
 * organisation and shown name, and to the own role. SetOrganisation writes the player and the own
 * role but not the member places, which handlers edit separately. Several notices are shown only
 * when the organisation equals OwnOrganisation, so their place before or after SetOrganisation
 * decides whether they appear when the own role is the one moved. Requests and lists that need a
 * window go to the society port.
 */
#include "handlers/core/social/org_handlers.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/file_log.h"
#include "base/globals.h"
#include "handlers/core/login_handlers.h"
#include "handlers/core/social/held_players.h"
#include "handlers/families/family_frame.h"
#include "ui/ports/items_port.h"
#include "ui/ports/society_port.h"
#include "world/men/managers/org_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/role/rules/text_checks.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kLeaderRank = 1;
constexpr int32_t kFreedRank = 5;  // a rank change to 5 gives the place up

Twb_Organization* OrganisationOf(uint16_t org) {
  return OrgManager ? OrgManager->GetOrganisation(OrgManager->GetIndexById(org)) : nullptr;
}

// The organisation's record; a message that needs one the client does not hold is dropped.
Twb_Organization& HeldOrganisation(uint16_t org) {
  Twb_Organization* record = OrganisationOf(org);
  if (!record) throw RangeError("no record of organisation " + std::to_string(org));
  return *record;
}

uint16_t OwnOrganisation() {
  return wb_Role1 ? wb_Role1->GetOrgId() : 0;
}

// The player's organisation and the name shown with him; the own role's as well.
void SetOrganisation(int32_t playerId, uint16_t org) {
  if (Twb_Player* player = HeldPlayer(playerId)) {
    player->orgId = org;
    const Twb_Organization* record = OrganisationOf(org);
    // An organisation without a record clears the shown name, so the player does not keep the name
    // of his former one.
    SetPlayerOrgName(*player, record ? std::string_view(record->name) : std::string_view());
  }
  // The own role is updated even when the player manager holds no record for it.
  if (playerId == OwnRoleId() && wb_Role1) wb_Role1->SetOrgId(org);
}

// The first of the fifteen places holding the man (0: a free place); nullptr when none.
std::pair<int32_t, int32_t>* PlaceOf(Twb_Organization& record, int32_t manId) {
  for (auto& place : record.members)
    if (place.first == manId) return &place;
  return nullptr;
}

// The player's name, or the member the expel window chose when he is not on the map.
std::string NameOrPending(int32_t playerId) {
  if (HeldPlayer(playerId)) return PlayerNameById(playerId);
  return SceneCtrl ? SceneCtrl->pendingMemberName : std::string();
}

}  // namespace

void HandleOrgRecommend(const std::string& payload) {
  FamilyBody body(payload);
  const int32_t recommender = body.Id();
  const int32_t recommended = body.Id();
  if (!wb_Role1) return;
  // The recommender's side is tested first, so a player who recommends himself gets the success
  // notice and his count does not rise.
  if (recommender == OwnRoleId()) {
    wb_Role1->attr251 = 0;
    Notice("推举成功");
  } else if (recommended == OwnRoleId()) {
    // The count is a byte: it stays at its top.
    if (wb_Role1->orgRecommendCount < 255) ++wb_Role1->orgRecommendCount;
    Notice("有人推举你，目前举荐值是" + std::to_string(wb_Role1->orgRecommendCount));
  }
}

void HandleOrgFounded(const std::string& payload) {
  FamilyBody body(payload);
  const int32_t founder = body.Id();
  const uint16_t org = body.Word();
  const std::string name(body.Rest());
  if (founder == OwnRoleId() && wb_Role1) wb_Role1->orgRecommendCount = 0;
  if (OrgManager) {
    // Both the manager and the new record may be missing; the founder's organisation is still set
    // below.
    if (Twb_Organization* record = OrgManager->GetOrganisation(OrgManager->AddOrganisation(org))) {
      record->name = CutText(name, kOrgNameBytes);
      record->members[0] = {founder, kLeaderRank};
    }
  }
  // This must follow the naming of the record, because SetOrganisation copies the name from there
  // to the player.
  SetOrganisation(founder, org);
  if (HeldPlayer(founder)) Notice(PlayerNameById(founder) + "创立" + name + "组织");
}

void HandleOrgLeaderHandover(const std::string& payload) {
  FamilyBody body(payload);
  const int32_t oldLeader = body.Id();
  const int32_t newLeader = body.Id();
  Twb_Organization& record = HeldOrganisation(body.Word());
  // The new leader's old place is freed before he takes place 0; in the other order this loop
  // would clear place 0 again. With places {10, 1} and {20, 3}, a handover to 20 leaves {20, 1}
  // and {0, 3}.
  for (auto& place : record.members)
    if (place.first == newLeader) place.first = 0;
  record.members[0].first = newLeader;
  Notice("「" + record.name + "」的" + PlayerNameById(oldLeader) + "将帮主的位置让给" +
         PlayerNameById(newLeader));
}

void HandleOrgRankChange(const std::string& payload) {
  FamilyBody body(payload);
  const int32_t member = body.Id();
  const uint8_t rank = body.Byte();
  const uint16_t org = body.Word();
  // This runs before the record is required, so the player's organisation changes even when the
  // client holds no record and the rest of the message is dropped.
  SetOrganisation(member, org);
  Twb_Organization& record = HeldOrganisation(org);
  int32_t found = 0;
  for (auto& place : record.members) {
    if (place.first != member) continue;
    ++found;
    if (rank == kFreedRank)
      place.first = 0;
    else
      place.second = rank;
  }
  // The count is needed because rank 5 has just emptied the member's place: a new search would not
  // find him and would enter him again. A member without a place takes the first free one; when
  // all are taken, nothing is stored.
  if (found == 0) {
    if (auto* free = PlaceOf(record, 0)) *free = {member, rank};
  }
  if (org == OwnOrganisation()) Notice(NameOrPending(member) + "在帮里的位阶改变");
}

void HandleOrgFunds(const std::string& payload) {
  FamilyBody body(payload);
  // The cast keeps the money unsigned: a field read as -1 becomes 4294967295.
  const uint32_t money = uint32_t(body.Int());
  const int64_t funds = body.Int64();
  if (wb_Role1) wb_Role1->money = money;
  Notice("目前尚余：" + std::to_string(money) + " " + "组织尚余：" + std::to_string(funds));
}

void HandleOrgTitle(const std::string& payload) {
  FamilyBody body(payload);
  const int32_t giver = body.Id();
  const int32_t receiver = body.Id();
  const std::string title(body.Rest());
  Notice(PlayerNameById(giver) + "赠与" + PlayerNameById(receiver) + "'" + title + "'" + "封号");
}

// The window answers by the applicant's name, so an applicant the client does not hold cannot
// be answered.
void HandleOrgJoinRequest(const std::string& payload) {
  FamilyBody body(payload);
  const int32_t applicant = body.Id();
  if (!HeldPlayer(applicant)) {
    WriteClientLog("organisation join request of unknown player " + std::to_string(applicant));
    return;
  }
  // The applicant's name and the rest of the payload travel as one string, with "@#@" between
  // them.
  Reach<SocietyPort>().ShowOrgInvitation(PlayerNameById(applicant) + "@#@" +
                                       std::string(body.Rest()));
}

void HandleOrgJoinAnswer(const std::string& payload) {
  FamilyBody body(payload);
  const int32_t player = body.Id();
  const uint8_t accepted = body.Byte();
  const uint16_t org = body.Word();
  if (accepted == 0) {
    Notice(PlayerNameById(player) + "拒绝加入组织");
  } else if (accepted == 1) {
    // The organisation is set before the comparison, so the own role's joining also passes the
    // test and is announced. An answer other than 0 or 1 changes nothing.
    SetOrganisation(player, org);
    if (org == OwnOrganisation()) Notice(PlayerNameById(player) + "同意加入组织");
  }
}

void HandleOrgExpelled(const std::string& payload) {
  FamilyBody body(payload);
  const int32_t actor = body.Id();
  const int32_t member = body.Id();
  const Twb_Player* actorRecord = HeldPlayer(actor);
  // The comparison needs the state before the expulsion: if the own role is the one expelled,
  // SetOrganisation below sets its organisation to 0 and the notice would be lost.
  if (actorRecord && actorRecord->orgId == OwnOrganisation()) {
    if (HeldPlayer(member)) {
      Notice(GetPlayerName(*actorRecord) + "将" + PlayerNameById(member) + "逐出组织");
    } else if (actor == OwnRoleId()) {
      Notice(GetPlayerName(*actorRecord) + "将" + NameOrPending(member) + "逐出组织");
    }
  }
  SetOrganisation(member, 0);
}

void HandleOrgLeft(const std::string& payload) {
  FamilyBody body(payload);
  const int32_t member = body.Id();
  const Twb_Player* record = HeldPlayer(member);
  if (!record) return;
  // The number is copied now, because SetOrganisation at the end overwrites it in this same
  // record.
  const uint16_t org = record->orgId;
  if (Twb_Organization* organisation = OrganisationOf(org)) {
    for (auto& place : organisation->members)
      if (place.first == member) place = {0, 0};
  }
  // The notice comes before the reset. When the own role leaves organisation 7, both sides are
  // still 7 here; afterwards its own would be 0.
  if (org == OwnOrganisation()) Notice(GetPlayerName(*record) + "已经脱离组织");
  SetOrganisation(member, 0);
}

void HandleOrgRankView(const std::string& payload) {
  FamilyBody body(payload);
  // Each field is read in a statement of its own, since C++ does not fix the order in which call
  // arguments are evaluated and every read moves the position.
  const uint16_t a = body.Word();
  const int64_t b = body.Int64();
  const uint16_t c = body.Word();
  Reach<SocietyPort>().ShowRanks(a, b, c, std::string(body.Rest()));
}

void HandleOrgRules(const std::string& payload) {
  Reach<SocietyPort>().ShowRules(payload);
}

// Kind 3 is the role-creation window's re-roll, which shares the message.
void HandleOrgRecallVote(const std::string& payload) {
  FamilyBody body(payload);
  const uint8_t kind = body.Byte();
  const std::string ownName = wb_Role1 ? wb_Role1->GetName() : std::string();
  // Kinds 1 and 2 only show a notice. Kind 3 passes on the whole payload, kind byte included, and
  // other kinds are ignored.
  if (kind == 1)
    Notice(ownName + "投下罢免票");
  else if (kind == 2)
    Notice(ownName + "撤销罢免");
  else if (kind == 3)
    HandleRoleReroll(payload);
}

void HandleOrgLeaderRecalled(const std::string& payload) {
  FamilyBody body(payload);
  const int32_t oldLeader = body.Id();
  const int32_t newLeader = body.Id();
  Twb_Organization& record = HeldOrganisation(body.Word());
  // The new leader's old place is emptied first, so that the search cannot hit the place he is
  // about to take. With {10, 1} and {20, 3}, replacing 10 by 20 leaves {20, 1} and {0, 0}.
  if (auto* place = PlaceOf(record, newLeader)) *place = {0, 0};
  if (auto* place = PlaceOf(record, oldLeader)) *place = {newLeader, kLeaderRank};
  // The places change whether or not the two players are held; only the notice needs both names.
  if (HeldPlayer(oldLeader) && HeldPlayer(newLeader)) {
    Notice(PlayerNameById(oldLeader) + "的帮主位置被罢免，由" + PlayerNameById(newLeader) +
           "来继任");
  }
}

void HandleOrgMembersOnline(const std::string& payload) {
  Reach<SocietyPort>().ShowMembers(payload);
}
