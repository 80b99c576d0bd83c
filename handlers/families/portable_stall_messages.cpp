// Message 189, 21 to 33 and 41 to 60: the portable stalls of both window variants (B and K),
// the stalls of players nearby and the placed stalls, and the control bar's stall timers.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/file_log.h"
#include "base/globals.h"
#include "base/now_time.h"
#include "features/housing/mapobjects/object_stalls.h"
#include "handlers/core/social/held_players.h"
#include "handlers/families/resource_cases.h"
#include "ui/ports/items_port.h"
#include "windows/chat/stall_timers.h"
#include "world/men/man.h"
#include "world/men/managers/gd_item_manager.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/role/role_stall.h"
#include "world/role/rules/item_rules.h"
#include "world/role/rules/text_checks.h"
#include "world/scene/services/placed_objects.h"

namespace {

constexpr uint8_t kVariantKOffset = 20;
constexpr size_t kPhraseBytes = 20, kPlacedPhraseBytes = 50;
constexpr uint16_t kTimerFreezeItem = 23062;

Twb_Role* StallRole() {
  return wb_Role1 ? &*wb_Role1 : nullptr;
}

StallEntry ReadStallGoods(FamilyBody& body) {
  StallEntry e;
  e.id = body.Word();
  e.value = body.Word();
  e.variant = body.Byte();
  e.count = body.Word();
  return e;
}

void Contents(FamilyBody& body) {
  while (!body.AtEnd()) {
    StallEntry e;
    e.id = body.Word();
    e.value = body.Word();
    e.count = body.Word();
    body.Skip(1);
    // Goods in a stall are intact: the goods window gives pieces back with this condition.
    e.variant = ItemDefaultVariant(e.id);
    if (StallRole()) StallRole()->PutInStall(e);
  }
}

void PutIntoStall(FamilyBody& body) {
  const StallEntry e = ReadStallGoods(body);
  if (!StallRole()) return;
  StallRole()->PutInStall(e);
  StallRole()->RemoveItemCount(e.id, e.value, e.variant, 0, e.count);
  Notice("已将" + std::to_string(e.count) + "个" + TabledItemName(e.id) + "放入随身摊");
}

void TakenBack(FamilyBody& body) {
  const StallEntry e = ReadStallGoods(body);
  if (!StallRole()) return;
  for (int32_t k = 0; k < e.count; ++k) StallRole()->AddItem(e.id, e.value, e.variant, 0);
  Notice("已将" + std::to_string(e.count) + "个" + TabledItemName(e.id) + "放入身上");
  StallRole()->TakeFromStall(e.id, e.value, 1, e.count);
}

void PriceAnswered(FamilyBody& body, bool variantK) {
  const uint16_t id = body.Word(), value = body.Word();
  const uint8_t result = body.Byte();
  if (result != 1 && result != 2) return;
  if (result == 1) {
    Notice("变更价格成功");
    const std::vector<StallPriceRecord> pending = Reach<TradePort>().PendingPrices(variantK);
    if (StallRole()) StallRole()->RestoreStallPrice(id, value, pending);
    Reach<TradePort>().UpdateStallEntry(variantK, id, value);
  } else {
    Notice("变更价格失败");
  }
  Reach<TradePort>().DropPendingPrice(variantK, id, value);
}

void PhraseSet(FamilyBody& body) {
  const uint8_t number = body.Byte(), result = body.Byte();
  std::string text = "设定第" + std::to_string(number) + "句对话";
  if (result == 1) text += "成功";
  if (result == 2) text += "失败";
  Notice(text);
}

std::vector<StallGoodsRecord> ReadGoods(FamilyBody& body) {
  std::vector<StallGoodsRecord> goods(body.Byte());
  for (StallGoodsRecord& g : goods) {
    g.picture = body.Byte();
    g.item = body.Word();
  }
  return goods;
}

// The messages after their count, each cut to `bytes`; those past the fifth are read and
// dropped with a log line.
std::vector<std::string> ReadMessages(FamilyBody& body, size_t bytes) {
  const uint8_t count = body.Byte();
  std::vector<std::string> messages;
  for (uint8_t n = 0; n < count; ++n) {
    std::string text = CutText(body.TextL1(), bytes);
    if (messages.size() < ManStallAdvert::kLines) messages.push_back(std::move(text));
  }
  if (count > ManStallAdvert::kLines)
    WriteErrorLog("stall of " + std::to_string(count) + " messages: those past the fifth dropped");
  return messages;
}

// 189.26: the stalls of men on the map, who keep the messages with them; a record of a man who
// is not on the map is read and passed over.
void StallsNearby(FamilyBody& body) {
  while (body.Remaining() > 9) {
    const int32_t owner = body.Int();
    const uint8_t style = body.Byte();
    body.Skip(1);
    const std::vector<StallGoodsRecord> goods = ReadGoods(body);
    const std::vector<std::string> messages = ReadMessages(body, kPhraseBytes);
    Twb_Man* man = ManOnMap(owner);
    if (!man) continue;
    AddManStall(EnsureItemNpcPictures(PlacedKind::kStall), owner, man->GetX(), goods, 0, style,
                man->GetY());
    ManStallAdvert& advert = man->stallAdvert;
    advert.x = man->GetX();
    advert.y = man->GetY();
    advert.colour = StallMessageColour(style);
    advert.lineCount = uint8_t(messages.size());
    advert.lines.fill(std::string());
    std::copy(messages.begin(), messages.end(), advert.lines.begin());
  }
}

// 189.46: stalls that carry their owner's name and messages. A record whose point does not fit
// 16 bits or whose style is not one of the ten is dropped with a log line.
void PlacedStalls(FamilyBody& body) {
  while (body.Remaining() > 9) {
    const int32_t owner = body.Int();
    const int32_t x = body.Int(), y = body.Int();
    const uint8_t style = body.Byte(), value = body.Byte();
    const std::vector<StallGoodsRecord> goods = ReadGoods(body);
    const std::vector<std::string> messages = ReadMessages(body, kPlacedPhraseBytes);
    const std::string name = body.TextL1();
    if (x < 0 || x > UINT16_MAX || y < 0 || y > UINT16_MAX || style < 1 || style > 10) {
      WriteErrorLog("placed stall of " + std::to_string(owner) + " at " + std::to_string(x) +
                    "," + std::to_string(y) + " style " + std::to_string(style) + " dropped");
      continue;
    }
    TVorn_ItemNpcManager& registry = EnsureItemNpcPictures(PlacedKind::kStall);
    registry.stagedColour = StallMessageColour(style);
    registry.stagedCount = uint8_t(messages.size());
    registry.stagedMessages.fill(std::string());
    std::copy(messages.begin(), messages.end(), registry.stagedMessages.begin());
    registry.stagedOwnerName = name;
    AddStall(registry, owner, x, goods, value, style, y);
    if (owner == OwnRoleId()) BarStall().ownStallOpen = true;
  }
}

// 189.27 and 189.47; without a registry, 189.47 still ends the own stall on the control bar.
void StallsGone(FamilyBody& body, bool variantK) {
  while (!body.AtEnd()) {
    const int32_t owner = body.Int();
    if (ItemNpcManager) {
      RemoveStall(*ItemNpcManager, owner);
    } else if (variantK && owner == OwnRoleId()) {
      BarStall().ownStallOpen = false;
    }
  }
}

void StallOffer(FamilyBody& body, bool variantK) {
  // A short offer is dropped whole, before the buyer window shows half a price.
  if (body.Remaining() < 14)
    throw RangeError("stall offer of " + std::to_string(body.Remaining()) + " bytes");
  StallEntry e;
  e.id = body.Word();
  e.value = body.Word();
  e.count = body.Word();
  e.price1 = body.Word();
  e.price2 = body.Word();
  e.price3 = uint32_t(body.Int());
  // The condition an intact piece of the goods has.
  e.variant = ItemDefaultVariant(e.id);
  Reach<TradePort>().ShowStallOffer(variantK, e);
}

void SoldOrBought(FamilyBody& body) {
  const uint8_t operation = body.Byte();
  const uint16_t id = body.Word(), value = body.Word(), count = body.Word();
  Twb_Role* role = StallRole();
  if (!role) return;
  if (operation == 1 && count != 0) {
    const int32_t slot = role->FindStallItemSlot(id, value);
    StallEntry barter;
    if (slot >= 0) {
      const StallEntry& entry = *role->stallEntries[size_t(slot)];
      // The barter goods are counted in the stall's 16-bit count.
      const uint32_t barterCount = uint32_t(count) * entry.price2;
      if (barterCount > UINT16_MAX) throw RangeError("barter count past a stall count");
      barter.id = entry.price1;
      barter.count = uint16_t(barterCount);
    }
    role->TakeFromStall(id, value, 0, count);
    if (barter.id != 0 && barter.count != 0) {
      barter.variant = ItemDefaultVariant(barter.id);
      role->PutInStall(barter);
    }
  }
  if (operation == 2) {
    if (count == 0) return Notice("购买失败");
    // Bought pieces are intact, as the stall's goods are.
    const uint8_t condition = ItemDefaultVariant(id);
    for (int32_t k = 0; k < count; ++k) role->AddItem(id, value, condition, 0);
    Notice("购买" + std::to_string(count) + "个" + TabledItemName(id) + "成功");
  }
}

void OwnPhrases(FamilyBody& body) {
  uint8_t records = 0;
  while (body.Remaining() > 2) {
    const uint8_t slot = body.Byte();
    const std::string text = body.TextL1();
    if (slot < 1 || slot > RoleFamilyValues::kStallPhrases)
      throw RangeError("stall phrase slot " + std::to_string(slot));
    ++records;
    if (StallRole()) StallRole()->family.stallPhrases[slot - 1] = CutText(text, kPhraseBytes);
  }
  if (StallRole()) StallRole()->family.stallPhraseCount = records;
}

void OwnPrices(FamilyBody& body) {
  while (body.Remaining() > 11) {
    StallEntry e;
    e.id = body.Word();
    e.value = body.Word();
    e.price1 = body.Word();
    e.price2 = body.Word();
    e.price3 = uint32_t(body.Int());
    if (StallRole()) StallRole()->SetStallPrice(e);
  }
}

void StartTimer(StallTimer& timer, FamilyBody& body) {
  timer.duration = body.Int();
  timer.start = wb_NowTime;
}

void VariantKCase(uint8_t sub, FamilyBody& body) {
  ControlBarStall& bar = BarStall();
  switch (sub) {
    case 53:
      bar.stallValue = body.Int();
      return;
    case 54:
      StartTimer(bar.timers[0], body);
      if (StallRole() && StallRole()->HasItem(kTimerFreezeItem, 0, 1))
        bar.timers[0].state = kStallTimerFrozen;
      return;
    case 55:
      StartTimer(bar.timers[1], body);
      bar.timers[1].state = kStallTimerRunning;
      return;
    case 56:
      bar.ownStallOpen = true;
      return;
    case 57: {
      const uint8_t state = body.Byte();
      bar.timers[0].state = state;
      if (state == kStallTimerRunning) bar.timers[0].start = wb_NowTime;
      return;
    }
    case 58:
      bar.timers[1].state = kStallTimerFrozen;
      return;
    default:
      return;  // 59, 60
  }
}

}  // namespace

void RunPortableStallCase(uint8_t sub, FamilyBody& body) {
  const bool variantK = sub > 40;
  if (sub == 46) return PlacedStalls(body);
  if (sub >= 53) return VariantKCase(sub, body);
  switch (variantK ? sub - kVariantKOffset : sub) {
    case 21:
      return Contents(body);
    case 22:
      return PutIntoStall(body);
    case 23:
      return TakenBack(body);
    case 24:
      return PriceAnswered(body, variantK);
    case 25:
      return PhraseSet(body);
    case 26:
      return StallsNearby(body);
    case 27:
      return StallsGone(body, variantK);
    case 28:
      return StallOffer(body, variantK);
    case 29:
      return SoldOrBought(body);
    case 30: {
      const int32_t id = body.Int();
      const uint8_t index = body.Byte();
      if (GdItemManager) GdItemManager->RemoveById(id, index);
      return;
    }
    case 31:
      return OwnPhrases(body);
    case 32:
      return OwnPrices(body);
    case 33: {
      // The trade level, which limits the priced kinds and lets the stall item be used; the
      // 32-bit value after it serves nothing on this side.
      const uint16_t level = body.Word();
      body.Skip(4);
      if (StallRole()) StallRole()->trading = level;
      return;
    }
    default:
      return;
  }
}
