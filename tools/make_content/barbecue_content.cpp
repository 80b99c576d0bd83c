/*
 * Supplies a list backdrop, two food items and their icons. Items and icons are built separately
 * and meet only through the item id, so a new food needs an entry in both BarbecueFoodItems and
 * AddBarbecueFoodIcons.
 */
#include "tools/make_content/barbecue_content.h"

#include <cstdio>
#include <utility>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

constexpr int kFoodIcon = 36;
constexpr uint8_t kFoodKind = 34;  // bag 4

// The list backdrop: a parchment sheet with a dark well where the window shows it.
Canvas FoodListBackdrop() {
  Canvas c(400, 210);
  PaintPanel(c, 0, 0, 400, 210, kInkLight, kInk);
  c.FillRect(188, 32, 204, 168, kParchmentDark);
  c.FrameRect(188, 32, 204, 168, 2, kGoldDark);
  return c;
}

Canvas DrumstickIcon() {
  Canvas c(kFoodIcon, kFoodIcon);
  c.Ellipse(15, 15, 11, 9, Rgb{214, 120, 92});
  c.Ellipse(13, 13, 4, 3, Rgb{240, 170, 140});
  // The bone starts inside the meat's edge, so the two join without a gap.
  c.Line(21, 21, 30, 30, 3.5, kCream);
  c.Ellipse(31, 31, 3, 3, kCream);
  return c;
}

Canvas FishIcon() {
  Canvas c(kFoodIcon, kFoodIcon);
  c.Ellipse(16, 18, 12, 6, Rgb{120, 150, 180});
  c.Line(26, 18, 33, 12, 3, Rgb{90, 120, 150});
  c.Line(26, 18, 33, 24, 3, Rgb{90, 120, 150});
  c.Ellipse(9, 16, 1.5, 1.5, kInk);
  return c;
}

ItemDef Food(uint16_t id, const char* name, const char* description) {
  ItemDef d;
  // The id also serves as the picture number, the same number that names the icon entry.
  d.SetId(id).SetName(name).SetKind(kFoodKind).SetMaxCount(1).SetWeight(1).SetPicture(id);
  return d.SetDescription(description);
}

}  // namespace

void AddBarbecuePictures(MrgWriter& menu) {
  menu.Add("merc08", CountedEntry(FoodListBackdrop()));
}

std::vector<ItemDef> BarbecueFoodItems() {
  return {Food(kSampleDrumstick, "生鸡腿", "放上烤肉架烤熟了才好吃。"),
          Food(kSampleFish, "鲜鱼", "刚钓上来的鱼，可放上烤肉架烤。")};
}

void AddBarbecueFoodIcons(MrgWriter& items) {
  const std::pair<uint16_t, Canvas> icons[] = {{kSampleDrumstick, DrumstickIcon()},
                                               {kSampleFish, FishIcon()}};
  for (const auto& [id, icon] : icons) {
    char name[16];
    // Pads the id with zeros to five digits, so 123 would become "bm00123". A 16-bit id has at
    // most five digits, so the name takes eight bytes with its terminator.
    std::snprintf(name, sizeof name, "bm%.5d", int(id));
    items.Add(name, PlainEntry(icon));
  }
}
