// The own role's commands that windows and the arrival run before a request goes out: the
// healing art, the marriage menu, the held item's advanced-work command, the NPCs that take the
// item held for a target action, and the gear rules of the conference and contest scenes.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>
#include <string_view>

#include "base/errors.h"
#include "base/globals.h"
#include "gfx/mouse_over.h"
#include "net/requests_advanced_work.h"
#include "net/requests_family_misc.h"
#include "net/requests_mail.h"
#include "net/requests_work.h"
#include "ui/kit_records.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/scene_port.h"
#include "ui/wb_cursor.h"
#include "world/men/man.h"
#include "world/men/managers/faction_manager.h"
#include "world/role/own_role.h"
#include "world/scene/battle_setup.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/service_records.h"

namespace {

constexpr uint16_t kHealingArts[] = {1906, 1322};
constexpr int32_t kPickCursor = 6;
constexpr uint8_t kHealForce = 9;
// A man whose status is this one cannot be chosen for healing.
constexpr uint8_t kFightingState = 2;
// For the first of these work kinds the request leaves the held item's fields at 0; the second is
// the command after which the cursor forgets its work kind and value.
constexpr uint8_t kNoHeldItemWork = 4, kWorkEnds = 3, kHeldItemSub = 32;

void CommandNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

// Without a cursor no pick begins and the callback is dropped.
void PickWithCursor(TPickEvent picked) {
  if (!Cursor) return;
  Cursor->SetCursorKind(kPickCursor);
  Cursor->BeginTargetPick(std::move(picked));
}

constexpr int32_t kComposeItems[] = {45013, 45025}, kForgeItems[] = {45003, 45004, 45019},
                  kTailorItems[] = {45009, 45022}, kBrewItems[] = {45012};

// The target items the NPC takes; none for NPCs that take none.
std::span<const int32_t> TargetItemsOf(int32_t npc) {
  switch (npc) {
    case 41001:
    case 41002:
    case 41007:
    case 41008:
    case 41025:
    case 41026:
      return kComposeItems;
    case 41010:
    case 41055:
      return kForgeItems;
    case 41011:
    case 41029:
      return kTailorItems;
    case 41037:
      return kBrewItems;
    default:
      return {};
  }
}

// The contest scene of each contest school.
struct ContestScene {
  uint16_t school;
  uint16_t scene;
};
// The schools are the same six as kContestSchools in role_equip.cpp. Keep both lists in step, or a
// school that passes IsContestSchool finds no scene here and gets no uniform.
constexpr ContestScene kContestScenes[] = {{10, 1710}, {15, 1713}, {19, 1714},
                                           {23, 1715}, {32, 1718}, {36, 1720}};
constexpr uint16_t kUniformTakeBackScenes[] = {2100, 2201, 2401, 3100, 4000, 5100, 5101};
constexpr uint32_t kConferenceScene = 64, kHeadquartersContestScene = 1744,
                   kHeadquartersScene = 2000;
// School numbers above this one are treated as organisations, which follow the headquarters scenes
// instead of the school contest scenes.
constexpr uint16_t kOrganisationIds = 100;
constexpr int32_t kRoomForUniform = 385;
constexpr uint8_t kHandOutUniform = 9, kTakeBackUniform = 10;

// The school goes out as two bytes, low byte first: 23 becomes 17 00 in hex. The view is given its
// length because the high byte is 0 for small numbers and would otherwise end the text early.
void SendUniformCommand(uint8_t sub, uint16_t school) {
  const char data[2] = {char(school & 0xFF), char(school >> 8)};
  if (auto* sender = MiscFamilySender()) sender->SendRaceCommand(sub, std::string_view(data, 2));
}

uint16_t ContestSceneOf(uint16_t school) {
  for (const ContestScene& row : kContestScenes) {
    if (row.school == school) return row.scene;
  }
  return 0;
}

// The school's contest is listed in entries 1-11 and not open.
bool ContestClosed(uint16_t school) {
  // Without a faction manager, and for a school that is not listed, the contest counts as not
  // closed, so a missing list does not hold back the uniform.
  if (!FactionManager) return false;
  for (size_t i = 1; i < Twb_FactionManager::kHeadquartersContest; ++i) {
    const auto& entry = FactionManager->contests[i];
    if (entry.school == school && entry.open == 0) return true;
  }
  return false;
}

// Tells that the headquarters entry belongs to an organisation and is open; it does not compare
// that organisation with the role's own.
bool HeadquartersContestRuns() {
  if (!FactionManager) return false;
  const auto& entry = FactionManager->contests[Twb_FactionManager::kHeadquartersContest];
  return entry.school > kOrganisationIds && entry.open == 1;
}

}  // namespace

// Needs one of the two arts in a martial slot and some shen and jing left, each lack having its
// own notice. Only then does the pick start, and HealTargetChosen does the rest. The callback
// holds this role's pointer, so the role must outlive a pick that is still waiting.
void Twb_Role::BeginHealing() {
  const bool hasArt = std::any_of(martialSlots.begin(), martialSlots.end(), [](uint16_t art) {
    return std::find(std::begin(kHealingArts), std::end(kHealingArts), art) !=
           std::end(kHealingArts);
  });
  if (!hasArt) return CommandNotice("需装备恒山慈悲疗法或者逍遥仙鹤术");
  if (shen == 0) return CommandNotice("神不足");
  if (jing == 0) return CommandNotice("精不足");
  PickWithCursor([this](int32_t, TShiftState) { HealTargetChosen(); });
}

// Takes the target from what the mouse is over when the pick ends, not from the callback's
// arguments. Anything but a man, or a man who is fighting, ends the command without a request.
void Twb_Role::HealTargetChosen() {
  if (!MouseOver || Reach<ScenePort>().SceneObjectKindOf(MouseOver) != SceneObjectKind::kMan)
    return;
  // The cast is valid only because the object's kind was tested just above; keep that order.
  const auto* man = static_cast<const Twb_Man*>(MouseOver);
  if (man->StatusKind() == kFightingState || !WorkSender()) return;
  WorkSender()->SendUseForce(kHealForce, man->Id());
}

// Item 0 sends a wedding command at once, while item 1 first asks for a target and leaves the
// proposal to the chat port. Other items do nothing.
void Twb_Role::MarriageMenuChosen(bool chosen, int32_t item) {
  if (!chosen) return;
  if (item == 0) {
    if (auto* sender = MailSender()) sender->SendWeddingCommand("\x01");
  } else if (item == 1) {
    PickWithCursor([](int32_t, TShiftState) { Reach<ChatPort>().ProposalTargetPicked(); });
    CommandNotice("请慎重点选你的结婚对象");
  }
}

void Twb_Role::SendHeldItemAction(uint8_t command) {
  if (!Cursor) return;
  // Both values are copied before the request is built, since the cursor's own are cleared at the
  // end for the ending command.
  const uint8_t kind = Cursor->SkillWorkKind, value = Cursor->SkillWorkValue;
  AdvancedWorkRequests::AdvancedWork work{command, kind, value, 0, 0, 0};
  if (kind != kNoHeldItemWork) {
    // The request carries the held id as a word.
    if (heldItemId < 0 || heldItemId > UINT16_MAX)
      throw RangeError("held-item action: the held id leaves 16 bits");
    // The test above lets only 0 to 65535 through, so this cast loses nothing; 65536 would
    // otherwise go out as 0. The throw comes before the request is sent and before the cursor is
    // changed.
    work.b = uint16_t(heldItemId);
    work.c = heldItemValue;
    work.d = heldItemVariant;
  }
  if (auto* sender = AdvancedWorkSender()) sender->SendAdvancedWork(work, kHeldItemSub);
  if (command == kWorkEnds) Cursor->SkillWorkKind = Cursor->SkillWorkValue = 0;
}

// An NPC that takes nothing yields an empty span, so the search fails and the answer is false
// whatever target item is held. The kind is tested first so that only an NPC is asked for its
// number.
bool Twb_Role::IsTargetItemNpc() const {
  if (!MouseOver || Reach<ScenePort>().SceneObjectKindOf(MouseOver) != SceneObjectKind::kNpc)
    return false;
  const std::span<const int32_t> items = TargetItemsOf(Reach<MenPort>().NpcNumber(MouseOver));
  return std::find(items.begin(), items.end(), targetItemId) != items.end();
}

// Runs in two stages. Barred pieces come off first in the conference and headquarters contest
// scenes; then the uniform is requested or given back, by organisation or by school. The
// headquarters contest scene takes part in both stages. Without a scene controller the scene is 0,
// which matches no rule.
void Twb_Role::ApplySceneEquipRules() {
  const uint32_t scene = SceneCtrl ? SceneCtrl->mapNumber : 0;
  const uint16_t school = GetSchool();
  if (scene == kConferenceScene || scene == kHeadquartersContestScene) {
    bool takenOff = false;
    for (int32_t slot = 1; slot <= kEquipSlots; ++slot) {
      const uint16_t id = equip[size_t(slot)].id;
      if (id == 0 || !IsTournamentBarredItem(id)) continue;
      // UnequipSlot works by its own rules and sends the request, so the pieces follow the same
      // path as a take-off by hand.
      UnequipSlot(slot);
      takenOff = true;
    }
    if (takenOff) CommandNotice("进入武林大会会场，卸下总坛装备");
  }
  // A total above the limit only brings a warning and the request still goes out. A role that
  // already carries a bag-1 uniform asks for no second one.
  const auto handOut = [&] {
    if (itemTotal > kRoomForUniform) CommandNotice("身上物品太多，门派装备可能放不下");
    if (!CarriesBag1Uniform()) SendUniformCommand(kHandOutUniform, school);
  };
  // Organisations are finished here: a uniform is handed out only while the headquarters contest
  // runs, and taken back in the headquarters scene only if one is in bag 1.
  if (school > kOrganisationIds &&
      (scene == kHeadquartersContestScene || scene == kHeadquartersScene)) {
    if (scene == kHeadquartersContestScene && HeadquartersContestRuns()) handOut();
    if (scene == kHeadquartersScene && CarriesBag1Uniform()) {
      SendUniformCommand(kTakeBackUniform, school);
    }
    return;
  }
  if (!IsContestSchool(school)) return;
  // The scene must be the school's own: school 19 gets its uniform in scene 1714, but not in 1715,
  // which belongs to school 23. A contest that is listed as closed hands out nothing.
  if (scene >= 1706 && scene <= 1721 && ContestSceneOf(school) == scene && !ContestClosed(school)) {
    handOut();
  }
  // None of these scenes lies in 1706-1721, so one arrival never both hands out a uniform and
  // takes it back.
  if (std::find(std::begin(kUniformTakeBackScenes), std::end(kUniformTakeBackScenes), scene) !=
          std::end(kUniformTakeBackScenes) &&
      CarriesBag1Uniform()) {
    SendUniformCommand(kTakeBackUniform, school);
  }
}
