/*
 * Decides whether an item may be put into a player trade and how each party is named. TradeRefusal
 * picks its rules by bag and answers with the text to show, an empty string meaning the item may
 * be offered. Lists of exempt ids let some items pass the general storage rule, while bag 3 adds
 * conditions on the role's present state.
 */
#include "features/trade/player_trade_checks.h"

#include <algorithm>
#include <array>

#include "base/item_classes.h"
#include "windows/chat/stall_timers.h"
#include "windows/items/item_rules.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"

namespace {

constexpr int32_t kFirstTradeGm = 351, kLastTradeGm = 360;
constexpr const char* kNotTradable = "此物品不可交易";
constexpr uint16_t kBeltPouch = 40943, kPatchBag = 58276, kRentedStallPass = 37148;

struct TradeIdRange {
  uint16_t first, last;
};
// Bag-1 pieces that may be offered whatever their kind.
constexpr std::array<TradeIdRange, 7> kFreeGearRanges{{{15901, 15906},
                                                       {18120, 18124},
                                                       {11180, 11184},
                                                       {14095, 14099},
                                                       {12181, 12185},
                                                       {15119, 15123},
                                                       {13105, 13109}}};
// Bag-3 pieces that may be offered whatever their kind.
constexpr std::array<uint16_t, 6> kFreeGoods{40840, kPatchBag, 37122,
                                             37123, 37124,     kRentedStallPass};

bool IsRecorded(uint16_t item) {
  int32_t kind = 0;
  return IsRecordedItem(item, kind);
}

bool Storable(uint16_t item) {
  return IsItemKindStorable(item, 0);
}

// The order matters. The patch bag is also in kFreeGoods, so its contents are checked before that
// list could let it pass; the belt pouch is not, so even an empty one must still be storable.
std::string BagThreeRefusal(uint16_t item) {
  const Twb_Role* role = wb_Role1.get();
  if (item == kBeltPouch && role && role->HasPocketItems()) return "请先卸下霹雳腰包上的东西";
  if (item == kPatchBag && role && role->family.extraBagFlag) return "请先取出百纳袋所有物品";
  const bool free = std::find(kFreeGoods.begin(), kFreeGoods.end(), item) != kFreeGoods.end();
  if (!free && !Storable(item)) return kNotTradable;
  // The rented stall pass skips the storage rule through kFreeGoods, yet is refused while the
  // first stall timer is frozen.
  if (item == kRentedStallPass && BarStall().timers[0].state == kStallTimerFrozen)
    return "摆摊时间冻结中，无法交易";
  return {};
}

}  // namespace

bool IsTradeGameMaster(int32_t id) {
  return id >= kFirstTradeGm && id <= kLastTradeGm;
}

std::string TradePartyName(int32_t id) {
  // Answered from the id alone, so a game master has a name even when no such player is held.
  if (IsTradeGameMaster(id)) return "GM" + std::to_string(id);
  if (!PlayerManager) return {};
  const Twb_Player* player = PlayerManager->GetPlayer(PlayerManager->GetIndexById(id));
  return player ? GetPlayerName(*player) : std::string();
}

std::string TradeRefusal(int32_t bag, uint16_t item) {
  switch (bag) {
    case 1: {
      // Both ends of a range count: 15901 and 15906 are free, 15907 has to pass one of the other
      // tests.
      const bool free =
          std::any_of(kFreeGearRanges.begin(), kFreeGearRanges.end(),
                      [item](TradeIdRange r) { return item >= r.first && item <= r.last; });
      if (free || Storable(item) || GetSpecialGearKind(item) == 2 || IsRecorded(item)) return {};
      return kNotTradable;
    }
    case 2:
      return Storable(item) || IsRecorded(item) ? std::string() : kNotTradable;
    case 3:
      return BagThreeRefusal(item);
    // Bag 4 comes here and has the storage rule alone, without exempt ids or recorded items.
    default:
      return Storable(item) ? std::string() : kNotTradable;
  }
}
