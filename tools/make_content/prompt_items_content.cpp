/*
 * Defines three sample items and draws the icon for each. The two halves meet only through the
 * item id: PromptItem stores it as the picture number, and AddPromptItemIcons builds the archive
 * name from the same number. An item added to one list therefore needs its partner in the other.
 */
#include "tools/make_content/prompt_items_content.h"

#include <cstdio>
#include <utility>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

// The icon painters use fixed coordinates for a 36 pixel square, so another size means redrawing
// them.
constexpr int kPromptIcon = 36;
constexpr uint8_t kPromptItemKind = 20;  // bag 3

// Gives the items what they share: the same kind, a maximum count of 1, a weight of 1 and a
// picture number equal to the id.
ItemDef PromptItem(uint16_t id, const char* name, const char* description) {
  ItemDef d;
  d.SetId(id).SetName(name).SetKind(kPromptItemKind).SetMaxCount(1).SetWeight(1).SetPicture(id);
  return d.SetDescription(description);
}

// A red rocket on a stick with a gold band.
Canvas FireworkIcon() {
  Canvas c(kPromptIcon, kPromptIcon);
  c.Line(18, 33, 18, 20, 2, kGold);
  // Painted after the stick, so that the body covers the stick's upper end.
  c.FillRect(13, 6, 10, 16, kCinnabar);
  c.FillRect(13, 12, 10, 3, kGold);
  c.Line(13, 6, 18, 1, 2, kCinnabar);
  c.Line(23, 6, 18, 1, 2, kCinnabar);
  return c;
}

// A folded red paper tied with a gold string.
Canvas WishIcon() {
  Canvas c(kPromptIcon, kPromptIcon);
  c.FillRect(9, 6, 18, 26, kCinnabar);
  c.FrameRect(9, 6, 18, 26, 1, kInk);
  c.Line(18, 1, 18, 8, 1.5, kGold);
  c.Ellipse(18, 18, 5, 5, kGold);
  return c;
}

// A parchment scroll with a dark seal.
Canvas WarrantIcon() {
  Canvas c(kPromptIcon, kPromptIcon);
  c.FillRect(6, 8, 24, 20, kParchment);
  c.FrameRect(6, 8, 24, 20, 1, kInk);
  c.Line(10, 14, 26, 14, 1, kInk);
  c.Line(10, 19, 22, 19, 1, kInk);
  c.Ellipse(24, 24, 3.5, 3.5, kCinnabar);
  return c;
}

}  // namespace

std::vector<ItemDef> PromptItems() {
  return {PromptItem(kSampleWritingFirework, "字烟火", "点燃后在空中写出你输入的字。"),
          PromptItem(kSampleWish, "许愿卡", "写上心愿，挂到许愿树上。"),
          PromptItem(kSampleHuntWarrant, "追杀令", "输入玩家名字，追杀此人。")};
}

void AddPromptItemIcons(MrgWriter& items) {
  const std::pair<uint16_t, Canvas> icons[] = {{kSampleWritingFirework, FireworkIcon()},
                                               {kSampleWish, WishIcon()},
                                               {kSampleHuntWarrant, WarrantIcon()}};
  for (const auto& [id, icon] : icons) {
    char name[16];
    // Pads the id to five digits, so 37012 gives "bm37012"; the largest uint16_t also has five,
    // and the name fits the buffer with room to spare.
    std::snprintf(name, sizeof name, "bm%.5d", int(id));
    items.Add(name, PlainEntry(icon));
  }
}
