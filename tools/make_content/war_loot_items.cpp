/*
 * Describes the goods of a shop as item records and paints their icons. The shop's list supplies
 * the ids and kLootGoods the text, shape and colour; the two are joined by row number alone, so a
 * change of order in one needs the same change in the other. WarLootItems and PaintWarLootItem
 * both read these tables and keep no state.
 */
#include "tools/make_content/war_loot_items.h"

#include "battle/tournaments/famous_buy_item.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

// Pills are round, powders come in a tied paper packet, the talisman is a paper strip.
enum class LootLook { kPill, kPowder, kTalisman };

// By the shop's rows; the ids are the shop's own list.
struct LootGood {
  const char* name;
  const char* description;
  LootLook look;
  Rgb colour;
};

// Kind 20, the sample remedy's: a battle remedy, kept in the 其他 bag.
constexpr uint8_t kLootKind = 20;

// Fewer rows than kFamousGoods would still compile and leave null names at the end; more would not
// compile.
constexpr LootGood kLootGoods[kFamousGoods] = {
    {"妙手回春散", "战斗中为一名同伴回复气血的药散。", LootLook::kPowder, {96, 170, 88}},
    {"九转还魂丹", "战斗中回复大量气血的灵丹。", LootLook::kPill, {228, 184, 60}},
    {"聚气凝神丹", "战斗中回复内力的丹药。", LootLook::kPill, {70, 110, 210}},
    {"金刚护体散", "战斗中增强防御的药散。", LootLook::kPowder, {196, 130, 56}},
    {"疾风神行散", "战斗中身法加快的药散。", LootLook::kPowder, {80, 190, 200}},
    {"煞气不减丹", "服下后二十分钟内煞气不减。", LootLook::kPill, {150, 30, 40}},
    {"天罡破阵符", "战斗中用以破解阵法的符咒。", LootLook::kTalisman, {200, 40, 30}},
    {"清心解厄丹", "解除身上的种种异常状态。", LootLook::kPill, {220, 236, 226}},
};

// Linear search: the first row with the id wins, and null means the shop does not list it.
const LootGood* LootGoodOf(uint16_t id) {
  for (size_t row = 0; row < kFamousGoodsList.size(); ++row)
    if (kFamousGoodsList[row].item == id) return &kLootGoods[row];
  return nullptr;
}

// Shapes are laid out on a 36 x 36 square and scaled by s: at a side of 72 the pill's body is
// centred at (36, 36) with radius 20. The FillRect numbers are cut down to whole pixels.
void PaintLoot(Canvas& c, const LootGood& good, double s) {
  switch (good.look) {
    case LootLook::kPill:
      // Dark rim, body, then highlight: each is drawn over the one before.
      c.Ellipse(18 * s, 19 * s, 11 * s, 11 * s, Mix(good.colour, kInk, 90));
      c.Ellipse(18 * s, 18 * s, 10 * s, 10 * s, good.colour);
      c.Ellipse(14 * s, 14 * s, 3 * s, 3 * s, Mix(good.colour, kCream, 180));
      break;
    case LootLook::kPowder:
      c.FillRect(int(7 * s), int(12 * s), int(22 * s), int(18 * s), kParchment);
      c.Line(7 * s, 12 * s, 18 * s, 5 * s, 2 * s, kParchmentDark);
      c.Line(29 * s, 12 * s, 18 * s, 5 * s, 2 * s, kParchmentDark);
      c.Line(7 * s, 14 * s, 29 * s, 14 * s, 1.4 * s, kCinnabar);
      c.Ellipse(18 * s, 23 * s, 6 * s, 4 * s, good.colour);
      break;
    case LootLook::kTalisman:
      c.FillRect(int(11 * s), int(3 * s), int(14 * s), int(30 * s), Rgb{236, 206, 96});
      c.Line(18 * s, 7 * s, 18 * s, 29 * s, 1.6 * s, good.colour);
      c.Line(14 * s, 12 * s, 22 * s, 12 * s, 1.4 * s, good.colour);
      c.Ring(18 * s, 21 * s, 4 * s, 4 * s, 1.2 * s, good.colour);
      break;
  }
}

}  // namespace

std::vector<ItemDef> WarLootItems() {
  std::vector<ItemDef> items;
  for (size_t row = 0; row < kFamousGoodsList.size(); ++row) {
    const uint16_t id = kFamousGoodsList[row].item;
    ItemDef d;
    d.SetId(id).SetName(kLootGoods[row].name).SetKind(kLootKind).SetMaxCount(1).SetWeight(1);
    items.push_back(d.SetPicture(id).SetDescription(kLootGoods[row].description));
  }
  return items;
}

bool PaintWarLootItem(Canvas& c, uint16_t id, int side) {
  const LootGood* good = LootGoodOf(id);
  // The division must be in floating point: 48 / 36.0 is 1.33, where whole numbers would give 1.
  if (good) PaintLoot(c, *good, side / 36.0);
  return good != nullptr;
}
