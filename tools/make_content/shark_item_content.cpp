/*
 * Builds the pet shark's item definitions and their bag icons from one table. Both functions walk
 * the same rows, and a row's id serves as item id, picture number and icon name, so a new row gets
 * a definition and a matching icon together.
 */
#include "tools/make_content/shark_item_content.h"

#include <cstdio>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

constexpr int kSharkItemIcon = 36;
constexpr uint8_t kSharkItemKind = 20;  // bag 3

struct SharkItemRow {
  uint16_t id;
  const char* name;
  const char* description;
  Rgb colour;
};
constexpr SharkItemRow kSharkItemRows[] = {
    {kSampleSharkFood, "鲨鱼饲料", "喂给宠物鲨鱼的鱼干。", kParchmentDark},
    {kSampleSharkResetPill, "属性重整丹", "重新调整鲨鱼的属性，每条鲨鱼限服一颗。", kJade},
    {54103, "鲨鱼强化丹", "一段时间内增强鲨鱼的力量。", kCinnabar},
    {54104, "鲨鱼大补丸", "一段时间内增强鲨鱼的体力。", kGold},
    {54105, "鲨鱼敏捷丹", "一段时间内增强鲨鱼的速度。", kInkLight},
    {kSampleSharkQiankunPill, "鲨鱼乾坤丹", "将鲨鱼的一点属性移到另一项。", kGoldDark},
};

// A round pill of the colour with a light gleam.
Canvas SharkPillIcon(Rgb colour) {
  Canvas c(kSharkItemIcon, kSharkItemIcon);
  c.Ellipse(18, 18, 12, 12, colour);
  c.Ring(18, 18, 12, 12, 1.5, kInk);
  // Painted last, or the pill's body would cover the gleam.
  c.Ellipse(14, 13, 3, 3, kCream);
  return c;
}

}  // namespace

std::vector<ItemDef> SharkItems() {
  std::vector<ItemDef> items;
  for (const SharkItemRow& row : kSharkItemRows) {
    ItemDef d;
    d.SetId(row.id).SetName(row.name).SetKind(kSharkItemKind).SetMaxCount(1).SetWeight(1);
    items.push_back(d.SetPicture(row.id).SetDescription(row.description));
  }
  return items;
}

void AddSharkItemIcons(MrgWriter& items) {
  for (const SharkItemRow& row : kSharkItemRows) {
    char name[16];
    // The id is padded to at least five digits: 54103 gives "bm54103". A 16-bit id has at most
    // five digits, so the name and its terminator fit the buffer.
    std::snprintf(name, sizeof name, "bm%.5d", int(row.id));
    items.Add(name, PlainEntry(SharkPillIcon(row.colour)));
  }
}
