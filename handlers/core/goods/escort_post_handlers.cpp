#include "handlers/core/goods/escort_post_handlers.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/globals.h"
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

constexpr uint8_t kPostOffice = 1, kFirstAgencyKind = 2, kLastAgencyKind = 6;
constexpr size_t kItemNameWidth = 25, kConsignorWidth = 10;
constexpr int32_t kFailureColour = 2;

// The job items by group, with the notice a failed job of the group shows.
struct JobGroup {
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
const JobGroup* const kJobGroups[] = {&kAgencyParcels, &kEscortGoods, &kPostLetters, &kGuarding};

bool InGroup(const JobGroup& group, uint16_t item) {
  return std::any_of(group.ranges.begin(), group.ranges.end(),
                     [item](const auto& r) { return item >= r.first && item <= r.second; });
}

std::string JobLine(int32_t amount) {
  char line[48];
  std::snprintf(line, sizeof line, "报酬%s%d 元的工作", amount <= 1000 ? " " : "", amount);
  return line;
}

std::vector<std::string> JobLines(const std::vector<int32_t>& rewards) {
  std::vector<std::string> lines;
  std::transform(rewards.begin(), rewards.end(), std::back_inserter(lines), JobLine);
  return lines;
}

// The amounts to the end, entry by entry: a bad one leaves those before it in the list.
void ReadRewards(FamilyBody& body, std::vector<int32_t>& rewards) {
  for (size_t i = 0; !body.AtEnd(); ++i) {
    const int32_t amount = body.Id();
    rewards.resize(i + 1);
    rewards[i] = amount;
  }
}

// A post-office work item in a used slot of bag 3 becomes the carried work item.
bool FindWorkItem(PostOfficeJobs& post) {
  if (!wb_Role1) return false;
  const Twb_Role& role = *wb_Role1;
  for (int32_t slot = 0; slot < role.bagLen[3]; ++slot) {
    const ItemSlot& piece = role.bags[3][size_t(slot)];
    if (piece.id == 0 || !InGroup(kPostLetters, piece.id)) continue;
    post.workItem = piece.id;
    post.workValue = piece.value;
    post.workVariant = piece.variant;
    Notice("您的身上已经有打工物品");
    return true;
  }
  return false;
}

std::string ReceiveLine(const ConsignedObject& object) {
  std::string line = ItemName(object.item);
  if (line.size() < kItemNameWidth) line.append(kItemNameWidth - line.size(), ' ');
  if (object.consignor.size() <= kConsignorWidth) return line + object.consignor;
  return line + object.consignor.substr(0, kConsignorWidth) + "..";
}

// One piece of a failed job leaves the bags (free, in a quick slot, then pending), else the body.
void TakeJobPiece(Twb_Role& role, uint16_t item, uint16_t value, uint8_t variant) {
  for (const uint8_t state : {0, 20, 2}) {
    if (role.RemoveItem(item, value, variant, state)) return;
  }
  role.TakeOffWornItem(item, value, variant);
}

}  // namespace

void HandleEscortPostState(const std::string& payload) {
  FamilyBody body(payload);
  const uint8_t kind = body.Byte();
  if (kind == kPostOffice) {
    PostOfficeJobs* post = Reach<TradePort>().PostHandle();
    if (!post) throw std::runtime_error("post-office jobs without the post office open");
    ReadRewards(body, post->rewards);
    if (FindWorkItem(*post)) return;
    Reach<TradePort>().ShowPostJobs(JobLines(post->rewards));
  } else if (kind >= kFirstAgencyKind && kind <= kLastAgencyKind) {
    EscortAgencyJobs* agency = Reach<TradePort>().EscortHandle();
    if (!agency) throw std::runtime_error("escort jobs without the escort agency open");
    ReadRewards(body, agency->rewards);
    Reach<TradePort>().ShowEscortJobs(JobLines(agency->rewards));
  }
}

void HandleEscortObjects(const std::string& payload) {
  EscortAgencyJobs* agency = Reach<TradePort>().EscortHandle();
  if (!agency) throw std::runtime_error("consigned objects without the escort agency open");
  FamilyBody body(payload);
  std::vector<std::string> lines;
  for (size_t i = 0; !body.AtEnd(); ++i) {
    ConsignedObject object;
    object.consignor = body.TextL1();
    object.item = body.Word();
    object.value = body.Word();
    object.variant = body.Byte();
    agency->objects.resize(i + 1);
    agency->objects[i] = object;
    lines.push_back(ReceiveLine(object));
  }
  Reach<TradePort>().ShowReceiveObjects(lines);
}

void HandleEscortEntrusted(const std::string& payload) {
  FamilyBody body(payload);
  const int32_t consignorId = body.Id();
  const uint16_t flag = body.Word();
  body.Skip(3);
  const int32_t money = body.Id();
  if (wb_Role1) wb_Role1->money = uint32_t(money);
  const Twb_Player* consignor = HeldPlayer(consignorId);
  if (flag == 0 || !consignor || !wb_Role1) return;
  const std::string& name = GetPlayerName(*consignor);
  if (wb_Role1->GetName() != name) Notice(name + "托镖给您");
}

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
  if (PetForm) PetForm->RefreshFoodList();
}
