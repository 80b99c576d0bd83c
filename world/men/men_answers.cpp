/*
 * Answers the other modules' questions and orders about men, players, followers and NPCs by
 * passing them to the global managers, the own man and the own role. The answering object holds no
 * state of its own: each call looks its subject up afresh, so nothing is cached between calls. The
 * managers, the own man and the role may be absent, and the methods then return an empty or zero
 * answer or do nothing. Lookups go by id or name to an index and from there to the record. Walks,
 * ground objects and follower clicks are handed on to free functions. The object must be installed
 * before the port is first used.
 */
#include "world/men/men_answers.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "base/item_classes.h"
#include "base/now_time.h"
#include "base/port.h"
#include "base/shared_random.h"
#include "gfx/mouse_over.h"
#include "gfx/wb_tpu_chin.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "net/requests_role.h"
#include "platform/clock.h"
#include "ui/item_links.h"
#include "ui/jpg_anim.h"
#include "ui/kit_records.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "ui/wb_menu.h"
#include "world/men/followers/follower_clicks.h"
#include "world/men/followers/hunter.h"
#include "world/men/followers/hunter_manager.h"
#include "world/men/ground_clicks.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/gd_item_manager.h"
#include "world/men/managers/npc_manager.h"
#include "world/men/managers/npc_rule_state.h"
#include "world/men/managers/org_manager.h"
#include "world/men/managers/party_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/men/own_walk.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/role/pet_load.h"
#include "world/role/rules/item_rules.h"
#include "world/role/rules/ultimate_arts.h"
#include "world/role/saved_tool_state.h"
#include "world/scene/battle_setup.h"
#include "world/scene/carts/cart_manager.h"
#include "world/scene/client_switches.h"
#include "world/scene/jail_maps.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/npc_table.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/service_records.h"
#include "world/scene/services/high_level_skill.h"

namespace {

// The per-role option with which a click on another man makes him the talk target.
constexpr int32_t kTalkTargetOption = 18;
constexpr uint16_t kFreezeSect = 36;
constexpr uint16_t kFreezeArtLevel = 50;
// The role's conditions that stop a walk: paralysis, sealed points and coma.
constexpr size_t kParalysisCondition = 3, kSealedPointsCondition = 6, kComaCondition = 9;

class MenAnswers final : public MenPort {
 public:
  void ShowOwnTalkBubble(const std::string& text) override {
    // The own line's links were put in by the player himself.
    if (Twb_Man* own = GetOwnMan()) own->SetTalkBubble(text, false);
  }
  // Membership comes from the own player record, the rest from the party record. With a party id
  // but no party record the answer is still inParty, with leader and memberCount left at their
  // defaults, so callers can't take inParty as proof of a known count.
  SparParty Party() const override {
    SparParty party;
    if (!PlayerManager || !PartyManager) return party;
    const int32_t ownId = Reach<MenPort>().OwnMan().id;
    const Twb_Player* own = PlayerManager->GetPlayer(PlayerManager->GetIndexById(ownId));
    if (!own || own->partyId == 0) return party;
    // The party manager looks up by a 16-bit id, hence the narrowing of partyId.
    const Twb_Party* group =
        PartyManager->GetParty(PartyManager->GetIndexById(uint16_t(own->partyId)));
    party.inParty = true;
    if (!group) return party;
    party.leader = group->leader && group->leader->id == ownId;
    party.memberCount = group->memberCount;
    return party;
  }
  // Two inclusive ranges of role kinds count as merchants: 18 and 138 do, 19 and 137 don't. A man
  // the manager doesn't hold is answered with false.
  bool IsMerchantInView(int32_t playerId) const override {
    const Twb_Man* man = ManManager ? ManManager->GetManById(playerId) : nullptr;
    if (!man) return false;
    const uint8_t kind = man->GetRoleKind();
    return (kind >= 11 && kind <= 18) || (kind >= 138 && kind <= 145);
  }

  ChoicePetState PetState() const override {
    // The leading :: is needed because this method has the same name as the type and hides it
    // inside the class.
    const ::PetState pets = Reach<RolePort>().Pets();
    ChoicePetState state;
    state.allRecordsUsed = pets.allSlotsUsed;
    // PetWithYou is not const, so this const method can't call it on itself and goes through the
    // port instead.
    state.follows = Reach<MenPort>().PetWithYou();
    state.out = pets.away;
    state.carriesMoney = pets.holdsGoods;
    state.porterHired = Reach<ShellPort>().World().porterState != 0;
    state.boarded = pets.boarded;
    return state;
  }

  // An inviter in an action set by others cannot take the answer.
  bool InviterBusy(int32_t inviterId) const override {
    // An inviter who isn't found counts as not busy, so the answer isn't held back on his account.
    const Twb_Man* inviter = ManManager ? ManManager->GetManById(inviterId) : nullptr;
    return inviter && inviter->Busy();
  }
  void FightMonster(void* monster) override {
    // The monster arrives as an untyped pointer. DrawnAs has to confirm it as a hunter before it
    // is clicked; otherwise the call does nothing.
    if (Twb_Hunter* hunter = DrawnAs<Twb_Hunter>(monster, MapObjectKind::kHunter))
      hunter->OnClick();
  }
  void EndHeartCircle() override {
    if (!ManManager) return;
    // Index 0 is a valid man, so the test is >= 0; a negative index means he isn't in the list.
    if (const int32_t own = ManManager->GetIndexById(OwnRoleId()); own >= 0) {
      ManManager->ClearAffection(own);
    }
  }

  int32_t ManPlayerId(const void* man) const override {
    // A plain cast with no check of the kind, unlike NpcNumber below. The pointer must have been a
    // Twb_Man* when it became void*, since the cast neither verifies the type nor adjusts the
    // address. Null gives 0.
    return man ? static_cast<const Twb_Man*>(man)->Id() : 0;
  }
  int32_t NpcNumber(const void* object) const override {
    const Twb_NPC* npc = DrawnAs<const Twb_NPC>(object, MapObjectKind::kNpc);
    return npc ? npc->NpcNo : 0;
  }
  void SelectNpc(void* object) override {
    if (Twb_NPC* npc = DrawnAs<Twb_NPC>(object, MapObjectKind::kNpc)) npc->DoSelect();
  }
  std::vector<std::string> OrganisationNames() const override {
    std::vector<std::string> names;
    // The manager is tested in the loop condition, so without one the list is simply empty.
    // Missing entries are skipped, so a place in the result need not equal the manager's index.
    for (int32_t i = 0; OrgManager && i < OrgManager->UsedCount(); ++i) {
      if (const Twb_Organization* org = OrgManager->GetOrganisation(i)) names.push_back(org->name);
    }
    return names;
  }
  void StopOwnMan() override {
    if (Twb_Man* own = GetOwnMan()) own->StopAtCurrentPosition();
  }
  // The own man's and role's values the routers test. The role's work kind is its automatic
  // work's kind (1-4) and its work state the at-the-spot value (5 working); the work tool is the
  // piece in the hand.
  KitRole Role() const override {
    // The two halves are filled independently: without an own man the position stays at its
    // default, but the role's conditions are still reported, and the other way round.
    KitRole role;
    if (const Twb_Man* own = GetOwnMan()) {
      role.ownId = own->Id();
      role.x = own->GetX();
      role.y = own->GetY();
      role.ownManState = own->actionState;
      role.riding = own->riding != 0;
    }
    if (const Twb_Role* own = wb_Role1.get()) {
      // Conditions are signed here and unsigned in the answer. Negative values are raised to 0
      // first, since -1 cast directly would become 65535 and read as a very long condition.
      const auto condition = [own](size_t n) {
        return uint16_t(std::max<int16_t>(0, own->conditions[n]));
      };
      role.coma = condition(kComaCondition);
      role.paralysis = condition(kParalysisCondition);
      role.sealedPoints = condition(kSealedPointsCondition);
      role.aboardShip = own->shipId > 0;
      role.workState = own->workKind;
      role.workKind = own->workState;
      role.workTool = uint16_t(own->heldItemId);
    }
    return role;
  }
  bool FindPlayerByName(const std::string& name, KitPlayer& player) const override {
    // The manager test must stay on the left: KnownPlayer uses PlayerManager without checking it.
    return PlayerManager && KnownPlayer(PlayerManager->GetIndexByName(name), player);
  }
  bool FindPlayerById(int32_t id, KitPlayer& player) const override {
    return PlayerManager && KnownPlayer(PlayerManager->GetIndexById(id), player);
  }
  std::vector<KitPlayer> KnownPlayers() const override {
    std::vector<KitPlayer> players;
    if (!PlayerManager) return players;
    // Indexes without a record are passed over, so the result can be shorter than UsedCount.
    for (int32_t i = 0; i < PlayerManager->UsedCount(); ++i) {
      KitPlayer player;
      if (KnownPlayer(i, player)) players.push_back(std::move(player));
    }
    return players;
  }
  std::vector<std::string> NearbyPlayerNames() const override {
    std::vector<std::string> names;
    if (!ManManager) return names;
    for (int32_t id : ManManager->GetVisibleManIds()) {
      // Visible men who have no player record attached have no name to give and are left out.
      if (const Twb_Man* man = ManManager->GetManById(id); man && man->player) {
        names.push_back(man->player->name);
      }
    }
    return names;
  }
  void PickUp(void* object, uint8_t, int32_t, int32_t) override { PressGroundObject(object); }
  void Drop(void* object, uint8_t, int32_t, int32_t) override {
    // The drop's own coordinates are ignored; the target is whatever MouseOver holds at the moment
    // of release.
    ReleaseGroundObject(object, MouseOver);
  }
  void DoubleClickObject(void* object) override { DoubleClickFollower(object); }
  void ToggleHoveredHorseRiding() override { ToggleHoveredHorse(); }
  void WalkTo(WalkKind kind, int32_t x, int32_t y) override { WalkOwnManTo(kind, x, y); }
  void SetMovementFlag() override {
    // Arms the leap: while this is set, WalkOwnManTo turns a walk of kind kMap into ClickLeap
    // instead of a walk.
    if (ManManager) ManManager->leapArmed = 1;
  }

  OwnManPlace OwnMan() const override {
    const Twb_Man* man = GetOwnMan();
    if (!man) return {};
    return {man->Id(), man->map, man->GetX(), man->GetY()};
  }
  std::vector<int32_t> VisibleManIds(size_t limit) const override {
    std::vector<int32_t> ids = ManManager ? ManManager->GetVisibleManIds() : std::vector<int32_t>();
    // Keeps the first ids in the manager's order; they are not sorted by distance here.
    if (ids.size() > limit) ids.resize(limit);
    return ids;
  }
  int32_t PlayerIdByName(const std::string& name) const override {
    const Twb_Player* record =
        PlayerManager ? PlayerManager->GetPlayer(PlayerManager->GetIndexByName(name)) : nullptr;
    // An unknown name gives -1, not the 0 that ManPlayerId and NpcNumber use for nothing found.
    return record ? record->id : -1;
  }
  std::vector<int32_t> ManIdsAround(int32_t dx, int32_t dy, size_t limit) const override {
    return ManManager ? ManManager->ManIdsAround(dx, dy, limit) : std::vector<int32_t>();
  }
  RaceCheckpoint Checkpoint(int32_t kind, int32_t number) const override {
    return CourseCheckpoint(kind, number);
  }
  int32_t DirectMoveRange() const override { return OwnLeapRange(); }

  int32_t GroundItemCount() const override { return GdItemManager ? GdItemManager->Count : 0; }

  // A near line shows over its sender while he is on the map.
  void ShowTalkBubble(int32_t manId, const std::string& text) override {
    if (Twb_Man* man = ManManager ? ManManager->GetManById(manId) : nullptr)
      man->SetTalkBubble(text, true);
  }

  // The control bar's timer paces the blinking NPC of that map.
  void SetControlBarTimer(bool running) override {
    // Starting stores the current time as the blink's beginning; stopping writes 0.
    if (NpcRules) NpcRules->huntBlinkTime = running ? wb_NowTime : 0;
  }

  void ShowHeart(int32_t man) override {
    if (!ManManager) return;
    const int32_t index = ManManager->GetIndexById(man);
    if (index >= 0) ManManager->StartAffection(index);
  }
  void JoinLovers(int32_t a, int32_t b) override {
    if (ManManager) ManManager->PairAffection(a, b);
  }
  void PartLovers(int32_t a, int32_t b) override {
    if (ManManager) ManManager->EndAffection(a, b);
  }

  // The monster whose events ran last.
  int32_t HunterTargetValue() override {
    return HunterManager ? HunterManager->TriggeredHunterNo : 0;
  }
  // The own man's followers.
  bool PetWithYou() override { return GetOwnMan() && GetOwnMan()->pet; }
  bool MercenaryWithYou() override {
    return GetOwnMan() && GetOwnMan()->Carriage(Twb_Man::kNamedCarriage);
  }
  bool HasHorse() override { return GetOwnMan() && GetOwnMan()->horse; }
  bool Riding() override { return GetOwnMan() && GetOwnMan()->riding; }
  void KeepHorseForChange() override {
    if (ManManager) ManManager->KeepHorseForChange();
  }
  void ToggleRiding() override {
    // The horse must be tested first, as the own man may have none and the toggle is a call on the
    // horse itself.
    if (GetOwnMan() && GetOwnMan()->horse) GetOwnMan()->horse->ToggleRiding();
  }

  // The game-master lists: every man on the own man's map, in the manager's order.
  std::vector<MapPerson> CharactersOnOwnMap() const override {
    std::vector<MapPerson> people;
    const Twb_Man* own = GetOwnMan();
    if (!own || !ManManager) return people;
    for (int32_t i = 0; i < ManManager->UsedCount(); ++i) {
      const Twb_Man* man = ManManager->GetMan(i);
      // The comparison is on the map alone, so distance plays no part and nothing here leaves out
      // the own man.
      if (man && man->map == own->map)
        people.push_back({man->Id(), man->GetX(), man->GetY(), man->GetPlayerName()});
    }
    return people;
  }

  // ---- What the server marks on men and players ----
  bool SameGroupText(int32_t sender) const override {
    const Twb_Player* player =
        PlayerManager ? PlayerManager->GetPlayer(PlayerManager->GetIndexById(sender)) : nullptr;
    // The text compared against is the manager's own group text, not a field of the own player's
    // record. An unknown sender is never in the group.
    return player && player->groupText == PlayerManager->ownGroupText;
  }
  void SetOwlMark(int32_t manId, bool on) override {
    if (Twb_Man* man = ManManager ? ManManager->GetManById(manId) : nullptr) man->owlMark = on;
  }
  void AttachFollower(int32_t manId, int32_t companion, bool second) override {
    // A man has two follower places: the second flag picks index 1, otherwise 0. Setting one
    // leaves the other alone, while DetachFollowers clears both.
    if (Twb_Man* man = ManManager ? ManManager->GetManById(manId) : nullptr)
      man->followerFigures[second ? 1 : 0] = companion;
  }
  void DetachFollowers(int32_t manId) override {
    if (Twb_Man* man = ManManager ? ManManager->GetManById(manId) : nullptr)
      man->followerFigures = {};
  }
  void SetMeridianMark(int32_t playerId) override {
    if (Twb_Player* player = KnownPlayerRecord(playerId)) player->meridianMark = 1;
  }
  void SetThirdRebirthMark(int32_t playerId) override {
    if (Twb_Player* player = KnownPlayerRecord(playerId)) player->thirdRebirthMark = 1;
  }
  // While the own man is on a ship at sea, the send pump does not hold requests back.
  bool OwnManSendsAtOnce() const override { return GetOwnMan() && GetOwnMan()->shipFlag != 0; }
  void SetPortableBankSlot(int32_t slot) override {
    // The flag and the slot are written together, so the flag isn't set here without a slot to go
    // with it.
    if (Twb_Man* own = GetOwnMan()) {
      own->portableBank = 1;
      own->bag3Slot = slot;
    }
  }
  bool PlayerName(int32_t id, std::string& name) const override {
    const Twb_Player* player = KnownPlayerRecord(id);
    // The name is written only when the player is known. Otherwise the caller's string keeps its
    // old content, so the return value has to be checked.
    if (player) name = player->name;
    return player != nullptr;
  }
  int32_t NpcCount() const override { return NpcManager ? NpcManager->Count : 0; }

  // ---- The own man ----
  void PlayOwnManAction(uint8_t action, int32_t targetId) override {
    if (Twb_Man* own = GetOwnMan()) own->ShowEmotion(action, targetId);
  }
  // The freezing charm 58179 belongs to sect 36's masters of art 3607 or 3616 (level 50 on).
  bool HasFreezeQualification() const override {
    const Twb_Man* own = GetOwnMan();
    // The sect is read from the own man's player record but the skills from the role, so both must
    // be there. One matching art is enough: 3607 at level 50 passes, at 49 it doesn't.
    if (!own || !own->player || own->player->sectId != kFreezeSect || !wb_Role1) return false;
    return std::any_of(wb_Role1->skills.begin(), wb_Role1->skills.end(), [](const RoleSkill& s) {
      return (s.id == 3607 || s.id == 3616) && s.level >= kFreezeArtLevel;
    });
  }

  // ---- Clicks on men and horses ----
  // Another man clicked, with the talk-target setting on: he becomes the talk target.
  void ManClicked(void* object) override {
    const Twb_Man* man = DrawnAs<Twb_Man>(object, MapObjectKind::kMan);
    // The own man is excluded before the setting is read, so a click on oneself can't set a talk
    // target.
    if (!man || man->IsOwnMan() || Reach<ShellPort>().RoleOption(kTalkTargetOption) == 0) return;
    Reach<ChatPort>().TakeTalkTarget(man->Id());
  }
  // The own horse right-clicked: its name window.
  void RightClickObject(void* object) override {
    const Twb_Horse* horse = DrawnAs<Twb_Horse>(object, MapObjectKind::kHorse);
    // Any horse can be under the mouse, so the owner is checked; another man's horse opens
    // nothing.
    if (horse && horse->Owner().IsOwnMan()) Reach<ItemsPort>().OpenHorseNameWindow();
  }

  // The id lookup the marks and PlayerName share. It can return null, so each caller tests the
  // record before writing to it.
  static Twb_Player* KnownPlayerRecord(int32_t id) {
    return PlayerManager ? PlayerManager->GetPlayer(PlayerManager->GetIndexById(id)) : nullptr;
  }
  // Copies the record at an index into the caller's struct, which stays untouched on false.
  // PlayerManager must exist: the callers check it.
  static bool KnownPlayer(int32_t index, KitPlayer& player) {
    const Twb_Player* record = PlayerManager->GetPlayer(index);
    if (!record) return false;
    player = {record->id, record->name, record->note};
    return true;
  }
};

}  // namespace

void InstallMenAnswers() {
  // Ownership passes to the port here.
  AdoptAnswer<MenPort>(std::make_unique<MenAnswers>());
}
