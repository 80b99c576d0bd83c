/*
 * Applies the server's messages on escort and post jobs to the two job windows, the role's bags
 * and the chat. HandleEscortPostState sends a list of rewards to the post office or the escort
 * agency by its first byte, and HandleEscortObjects fills the agency's list of consigned items;
 * both throw if the window object they need does not exist. HandleEscortEntrusted updates the
 * money and names the consignor. HandleDeliveryFailed takes a failed job's items from the role and
 * picks the notice by the item's id group.
 */
#include "handlers/core/goods/escort_post_handlers.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/globals.h"
#include "features/trade/body_guard_handle.h"
#include "features/trade/post_office.h"
#include "handlers/core/social/held_players.h"
#include "handlers/families/family_frame.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "windows/items/pets/pet_form.h"
#include "world/men/managers/player_manager.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"

namespace {

// Kinds 2 to 6 all go to the escort agency; a kind outside 1 to 6 is ignored without an error.
constexpr uint8_t kPostOffice = 1, kFirstAgencyKind = 2, kLastAgencyKind = 6;
constexpr int32_t kFailureColour = 2;

// The job items by group, with the notice a failed job of the group shows.
struct JobGroup {
  // Both ends of a range belong to it, so a single id is written twice, as in {47163, 47163}.
  std::initializer_list<std::pair<uint16_t, uint16_t>> ranges;
  const char* failure;
};
const JobGroup kAgencyParcels{{{47001, 47036}, {47091, 47114}, {47163, 47163}},
                              "代送镖局包裹失败！"};
const JobGroup kEscortGoods{{{47037, 47072}, {47085, 47090}, {47115, 47138}, {47147, 47161}},
                            "保镖失败！"};
const JobGroup kPostLetters{{{47073, 47084}, {47139, 47146}, {47162, 47162}}, "代送驿站信件失败！"};
const JobGroup kGuarding{{{51019, 51054}, {51204, 51209}, {51283, 51320}, {51501, 51501}},
                         "保护雇主失败！"};
// No id lies in two groups, so the order here does not affect the result. The first three groups
// together cover 47001 to 47163 without a gap, so widening one range there means narrowing its
// neighbour.
const JobGroup* const kJobGroups[] = {&kAgencyParcels, &kEscortGoods, &kPostLetters, &kGuarding};

// Ends included: 47090 belongs to kEscortGoods and 47091 to kAgencyParcels.
bool InGroup(const JobGroup& group, uint16_t item) {
  return std::any_of(group.ranges.begin(), group.ranges.end(),
                     [item](const auto& r) { return item >= r.first && item <= r.second; });
}

// The rewards to the end, one by one: a cut one leaves those before it in the list, and a
// message without rewards keeps the former list.
void ReadRewards(FamilyBody& body, std::vector<uint32_t>& rewards) {
  for (size_t i = 0; !body.AtEnd(); ++i) {
    // Read before the resize, so a cut reward throws with the list still holding the ones before
    // it. The first pass shrinks the list to one entry, which is how a former list of five ends up
    // as two when two rewards arrive.
    const uint32_t reward = uint32_t(body.Int());
    rewards.resize(i + 1);
    rewards[i] = reward;
  }
}

// One piece of a failed job leaves the bags (free, in a quick slot, then pending), else the body.
void TakeJobPiece(Twb_Role& role, uint16_t item, uint16_t value, uint8_t variant) {
  for (const uint8_t state : {0, 20, 2}) {
    // The first state that gives up a piece ends the search, so one call does not take a second
    // piece from another place.
    if (role.RemoveItem(item, value, variant, state)) return;
  }
  role.TakeOffWornItem(item, value, variant);
}

}  // namespace

void HandleEscortPostState(const std::string& payload) {
  FamilyBody body(payload);
  const uint8_t kind = body.Byte();
  if (kind == kPostOffice) {
    if (!PostOfficeHandle)
      throw std::runtime_error("post-office jobs without the post office open");
    ReadRewards(body, PostOfficeHandle->Rewards);
    // The window draws from the list just filled, so this has to follow ReadRewards.
    PostOfficeHandle->ShowJobs();
  } else if (kind >= kFirstAgencyKind && kind <= kLastAgencyKind) {
    if (!BodyGaurdHandle) throw std::runtime_error("escort jobs without the escort agency open");
    ReadRewards(body, BodyGaurdHandle->Rewards);
    BodyGaurdHandle->ShowJobs();
  }
}

void HandleEscortObjects(const std::string& payload) {
  if (!BodyGaurdHandle)
    throw std::runtime_error("consigned objects without the escort agency open");
  FamilyBody body(payload);
  // Gathered apart and handed over whole, so a cut record throws before the window's present list
  // is touched.
  std::vector<NQV_BodyGaurdSelfBoj> objects;
  while (!body.AtEnd()) {
    NQV_BodyGaurdSelfBoj object;
    object.Sender = body.TextL1();
    object.Item = body.Word();
    object.Value = body.Word();
    object.Kind = body.Byte();
    objects.push_back(std::move(object));
  }
  BodyGaurdHandle->ShowConsignedItems(std::move(objects));
}

void HandleEscortEntrusted(const std::string& payload) {
  FamilyBody body(payload);
  const int32_t consignorId = body.Id();
  const uint16_t flag = body.Word();
  body.Skip(3);
  const int32_t money = body.Id();
  // The new total counts even when the flag is 0 or the consignor is not known, so it is stored
  // before those checks.
  if (wb_Role1) wb_Role1->money = uint32_t(money);
  const Twb_Player* consignor = HeldPlayer(consignorId);
  if (flag == 0 || !consignor || !wb_Role1) return;
  const std::string& name = GetPlayerName(*consignor);
  // No notice appears when the consignor bears the role's own name.
  if (wb_Role1->GetName() != name) Notice(name + "托镖给您");
}

// Each record is an item, value, variant and count. The pieces go one at a time, but the notice is
// shown once per record, even for a count of 0. An item in none of the groups is taken without a
// notice.
void HandleDeliveryFailed(const std::string& payload) {
  FamilyBody body(payload);
  while (!body.AtEnd()) {
    const uint16_t item = body.Word();
    const uint16_t value = body.Word();
    const uint8_t variant = body.Byte();
    const uint8_t count = body.Byte();
    if (wb_Role1) {
      for (uint8_t n = 0; n < count; ++n) TakeJobPiece(*wb_Role1, item, value, variant);
    }
    for (const JobGroup* group : kJobGroups) {
      if (!InGroup(*group, item)) continue;
      Reach<ChatPort>().AddNotice(group->failure, kFailureColour);
      break;
    }
  }
  // Done once after all records, when the bags have their final content.
  if (PetForm) PetForm->RefreshFoodList();
}
