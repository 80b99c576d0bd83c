/*
 * Builds the records and pictures of the sample items and writes them as two item files and one
 * picture archive. Small builders fill one record each; the records are gathered per file and
 * masked only while the file's bytes are put together. One painter draws an item at any size, and
 * both the small icon and the large picture come from it. The item id ties the halves together,
 * since it serves as the record's picture number and also forms the names of the archive entries.
 * The window pictures are separate and go into an archive that the caller owns.
 */
#include "tools/make_content/item_content.h"

#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "base/item_table.h"
#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/ammu_content.h"
#include "tools/make_content/barbecue_content.h"
#include "tools/make_content/buy_up_content.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/compose_content.h"
#include "tools/make_content/contest_content.h"
#include "tools/make_content/output_folder.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"
#include "tools/make_content/prompt_items_content.h"
#include "tools/make_content/shark_item_content.h"
#include "tools/make_content/place_things_content.h"
#include "tools/make_content/ship_material_items.h"
#include "tools/make_content/war_loot_items.h"

namespace {

using namespace palette;

constexpr int kIconSide = 36, kLargeSide = 120;
constexpr int kInfoWidth = 316, kInfoHeight = 288;
constexpr int kItemJpegQuality = 90;

// ---- The item records ----

// The name of the item's picture on the ground; empty for items without one.
const char* GroundPictureOf(uint16_t id) {
  // The two arrays run in parallel, so an item added to one needs its name at the same position in
  // the other. The remedy, 28001, stands at index 1 and gets "gd002".
  for (size_t i = 0; i < std::size(kSampleGroundItems); ++i)
    if (kSampleGroundItems[i] == id) return kSampleGroundPictures[i];
  return "";
}

// The picture number is the id itself, because WriteItemContent names the icon and the large
// picture after the id.
ItemDef Weapon() {
  ItemDef d;
  d.SetId(kSampleWeapon.id).SetName(kSampleWeapon.name).SetKind(kSampleWeapon.kind);
  d.SetAttribute(1, 41, 30).SetAttribute(2, 30, 5).SetWearPosition(6).SetMaxCount(200);
  d.SetPrice(1500).SetWeight(5).SetPicture(kSampleWeapon.id).SetNeed(21, 10);
  return d.SetDescription("青钢百炼而成的长剑，剑身泛着青光，锋利无比。");
}

ItemDef Armour() {
  ItemDef d;
  d.SetId(kSampleArmour.id).SetName(kSampleArmour.name).SetKind(kSampleArmour.kind);
  d.SetAttribute(1, 42, 20).SetWearPosition(2).SetMaxCount(200).SetPrice(1200).SetWeight(8);
  return d.SetPicture(kSampleArmour.id).SetDescription("铁环相扣织成的护甲，可挡刀剑。");
}

ItemDef Remedy() {
  ItemDef d;
  d.SetId(kSampleRemedy.id).SetName(kSampleRemedy.name).SetKind(kSampleRemedy.kind);
  d.SetAttribute(1, 22, 100).SetMaxCount(5).SetPrice(50).SetWeight(1).SetPicture(kSampleRemedy.id);
  // The extra picture carries the ground picture's name, the same one under which WriteItemContent
  // adds the icon to the archive a second time.
  d.SetExtraPicture(GroundPictureOf(kSampleRemedy.id));
  return d.SetDescription("行走江湖必备的伤药，可回复精力。");
}

ItemDef Tonic() {
  ItemDef d;
  d.SetId(kSampleTonic.id).SetName(kSampleTonic.name).SetKind(kSampleTonic.kind);
  d.SetMaxCount(1).SetPrice(200).SetWeight(1).SetPicture(kSampleTonic.id);
  d.SetExtraPicture(GroundPictureOf(kSampleTonic.id));
  return d.SetDescription("服下可回复元气的丹药。");
}

// Serves far more than letters: pouches, cards, stoves and materials are built here too. The kind
// comes from the sample item, so a card keeps its 44, while the count limit and the weight are
// fixed at 1. No price or attribute is set; an item that needs one sets it afterwards, as Ticket
// does.
ItemDef Letter(const SampleItem& item, const char* description) {
  ItemDef d;
  d.SetId(item.id).SetName(item.name).SetKind(item.kind).SetMaxCount(1).SetWeight(1);
  return d.SetPicture(item.id).SetDescription(description);
}

ItemDef Relic() {
  ItemDef d;
  d.SetId(kSampleRelic.id).SetName(kSampleRelic.name).SetKind(kSampleRelic.kind).SetMaxCount(1);
  d.SetPicture(kSampleRelic.id).SetExtraPicture(GroundPictureOf(kSampleRelic.id));
  return d.SetDescription("亡者留下的遗物。");
}

ItemDef Tool() {
  ItemDef d;
  d.SetId(kSampleTool.id).SetName(kSampleTool.name).SetKind(kSampleTool.kind).SetMaxCount(100);
  d.SetWeight(3).SetPicture(kSampleTool.id);
  return d.SetDescription("砍柴用的厚背刀。");
}

ItemDef Ticket() {
  ItemDef d = Letter(kSampleTicket, "乘坐京华上行线马车的车票。");
  d.SetPrice(kSampleTicketPrice);
  return d;
}

// Takes the records by value, so masking changes only this copy and the caller's list stays
// readable. The records follow each other without a count or separator: record n starts at byte n
// * kItemDefSize, and an empty list gives an empty file.
std::string MaskedFile(std::vector<ItemDef> records) {
  std::string file;
  for (ItemDef& record : records) {
    MaskItemRecord(record);
    file.append(reinterpret_cast<const char*>(record.bytes), kItemDefSize);
  }
  return file;
}

// ---- The item pictures ----

// Each item's look, painted into a square of the given side.
void PaintItem(Canvas& c, uint16_t id, int side) {
  // The war-loot painter is asked first; the switch is reached only for ids it does not take.
  if (PaintWarLootItem(c, id, side)) return;
  // All coordinates below are given for a 36-pixel square. The icon has s = 1; the large picture
  // has s = 120 / 36, which moves the centre from 18 to 60.
  const double s = side / 36.0;
  switch (id) {
    case kSampleWeapon.id:
      c.Line(7 * s, 29 * s, 28 * s, 8 * s, 3.2 * s, Rgb{196, 214, 226});
      c.Line(7 * s, 29 * s, 28 * s, 8 * s, 1.0 * s, Rgb{240, 250, 255});
      c.Line(8 * s, 21 * s, 15 * s, 28 * s, 2.4 * s, kGold);
      c.Ellipse(6 * s, 30 * s, 2.2 * s, 2.2 * s, kGoldDark);
      break;
    case kSampleArmour.id:
      c.Ellipse(18 * s, 19 * s, 12 * s, 14 * s, Rgb{120, 126, 136});
      for (int ring = 0; ring < 5; ++ring) {
        c.Ring(18 * s, (10 + 4 * ring) * s, (8 + ring) * s, 2 * s, 0.8 * s, Rgb{80, 84, 92});
      }
      c.Ellipse(18 * s, 6 * s, 5 * s, 3 * s, kTransparent);
      break;
    case kSampleTonic.id:
      c.Ellipse(18 * s, 18 * s, 11 * s, 11 * s, kCinnabar);
      c.Ellipse(15 * s, 15 * s, 3 * s, 3 * s, Rgb{240, 200, 190});
      break;
    case kSampleRelic.id:  // a grey urn with a dark lid
      c.Ellipse(18 * s, 21 * s, 11 * s, 12 * s, Rgb{150, 150, 156});
      // Rectangles are cut to whole pixels while lines and ellipses keep their fractions: at the
      // large size the left edge 10 * s = 33.3 becomes 33.
      c.FillRect(int(10 * s), int(6 * s), int(16 * s), int(5 * s), Rgb{70, 64, 60});
      break;
    case kSampleTool.id:  // a brown handle under a grey blade
      c.Line(9 * s, 30 * s, 20 * s, 16 * s, 3.0 * s, kBrown);
      c.FillRect(int(16 * s), int(5 * s), int(14 * s), int(12 * s), Rgb{170, 176, 184});
      break;
    case kSampleRemedy.id:
      c.Ellipse(18 * s, 22 * s, 10 * s, 10 * s, Rgb{232, 226, 210});
      c.FillRect(int(14 * s), int(6 * s), int(8 * s), int(8 * s), Rgb{232, 226, 210});
      c.FillRect(int(13 * s), int(4 * s), int(10 * s), int(3 * s), kCinnabar);
      c.Ellipse(18 * s, 22 * s, 5 * s, 5 * s, kCinnabar);
      break;
    case kSamplePouch.id:  // a patched sack tied at the neck
    case kSampleWaistPouch.id:
      c.Ellipse(18 * s, 22 * s, 12 * s, 11 * s, Rgb{150, 104, 60});
      c.FillRect(int(13 * s), int(7 * s), int(10 * s), int(5 * s), Rgb{150, 104, 60});
      c.Line(12 * s, 12 * s, 24 * s, 12 * s, 1.6 * s, kGold);
      c.FillRect(int(12 * s), int(20 * s), int(6 * s), int(6 * s), Rgb{96, 130, 70});
      break;
    case kSampleCostume.id:  // a folded blue robe with a gold seam
      c.FillRect(int(7 * s), int(8 * s), int(22 * s), int(20 * s), Rgb{70, 90, 160});
      c.Line(18 * s, 8 * s, 18 * s, 28 * s, 1.2 * s, kGold);
      break;
    // Also catches every id without a case of its own, so a newly pictured item shows as an
    // envelope until it gets one.
    default:  // the letters
      c.FillRect(int(5 * s), int(9 * s), int(26 * s), int(18 * s), kParchment);
      c.Line(5 * s, 9 * s, 18 * s, 20 * s, 1.2 * s, kBrown);
      c.Line(31 * s, 9 * s, 18 * s, 20 * s, 1.2 * s, kBrown);
      c.Ellipse(18 * s, 20 * s, 2.5 * s, 2.5 * s, kCinnabar);
      break;
  }
}

Canvas Icon(uint16_t id) {
  Canvas c(kIconSide, kIconSide);
  PaintItem(c, id, kIconSide);
  return c;
}

// The gradient covers the whole square before the item is painted, and the frame comes last so
// that no item can paint over the edge.
Canvas LargePicture(uint16_t id) {
  Canvas c(kLargeSide, kLargeSide, Rgb{30, 34, 48});
  c.VerticalGradient(0, 0, kLargeSide, kLargeSide, Rgb{44, 52, 74}, Rgb{18, 20, 30});
  PaintItem(c, id, kLargeSide);
  c.FrameRect(0, 0, kLargeSide, kLargeSide, 2, kGoldDark);
  return c;
}

std::string PictureName(const char* prefix, uint16_t picture) {
  char name[16];
  // Pads to five digits, so 28001 gives "bm28001" and 7 would give "bm00007". A 16-bit number
  // never needs more than five, so with the two-letter prefixes used here the name takes 8 of the
  // 16 bytes, its end mark included.
  std::snprintf(name, sizeof name, "%s%.5d", prefix, int(picture));
  return name;
}

// ---- The window pictures ----

// The item pop-up: a panel with a framed alcove for the large picture.
Canvas InfoBackground() {
  Canvas c = PanelPicture(kInfoWidth, kInfoHeight);
  // The alcove is 124 pixels wide, which leaves 2 on each side of a centred 120-pixel picture. The
  // gold frame lies one pixel outside it and so takes nothing from that room.
  c.FillRect(26, 26, 124, 124, Rgb{12, 14, 22});
  c.FrameRect(25, 25, 126, 126, 1, kGold);
  c.Line(160, 140, 300, 140, 1, kGoldDark);
  return c;
}

Canvas Track() {
  Canvas c(15, 200);
  c.VerticalGradient(2, 0, 11, 200, Rgb{24, 28, 40}, Rgb{40, 46, 62});
  c.FrameRect(2, 0, 11, 200, 1, kGoldDark);
  return c;
}

// A small arrow button strip (normal, over, pressed) pointing up or down.
Canvas ArrowStrip(bool up) {
  return SymbolStrip(15, 15, [up](Canvas& c, int x, int y, int w, int h, Rgb ink) {
    // Here top is the arrow's tip and bottom the end of its two legs, whichever way it points.
    // Pointing up, the tip is at y + 4 and the legs end at y + 10; pointing down, the two values
    // change places.
    const double cx = x + w / 2.0, top = y + (up ? 4.0 : 10.0), bottom = y + (up ? 10.0 : 4.0);
    c.Line(cx - 4, bottom, cx, top, 1.6, ink);
    c.Line(cx + 4, bottom, cx, top, 1.6, ink);
    (void)h;
  });
}

Canvas Thumb() {
  Canvas c(13, 13);
  c.Bevel(0, 0, 13, 13, kStripColours[0].top, kStripColours[0].bottom);
  return c;
}

constexpr int kMazeWidth = 420, kMazeHeight = 310;
constexpr int kPieceWidth = 56, kPieceHeight = 86;

Canvas Maze(FontFace& face) {
  Canvas c = PanelPicture(kMazeWidth, kMazeHeight);
  c.Text(face, 15, kMazeWidth / 2, 22, "迷宫地图", kGold, Align::kCentre, true);
  for (int p = 0; p < 18; ++p) {
    // Six cells to a row and three rows, with p counted from 0. The steps of 60 and 90 leave 4
    // pixels between cells of 56 x 86. Cell 7 is the second of the second row, at (112, 120); cell
    // 17 ends at (408, 296), still inside the 420 x 310 panel.
    const int x = 60 * (p % 6 + 1) - 8, y = 30 + 90 * (p / 6);
    c.FrameRect(x, y, kPieceWidth, kPieceHeight, 1, kGoldDark);
  }
  return c;
}

// Piece p of the maze: parchment with a path through it.
Canvas MazePiece(int p) {
  Canvas c(kPieceWidth, kPieceHeight, kParchment);
  c.Grain(0, 0, kPieceWidth, kPieceHeight, 10, uint32_t(p * 977));
  // The height at which the path enters on the left, from 12 to 41 and thus in the upper half of
  // the piece. Piece 5 gives 12 + 35 % 30 = 17; from there the path runs to the middle and then
  // down to the bottom edge.
  const int turn = 12 + (p * 7) % 30;
  c.Line(0, turn, kPieceWidth / 2.0, turn, 3, kBrown);
  c.Line(kPieceWidth / 2.0, turn, kPieceWidth / 2.0, kPieceHeight, 3, kBrown);
  c.FrameRect(0, 0, kPieceWidth, kPieceHeight, 1, kGoldDark);
  return c;
}

constexpr int kBoxWidth = 166, kBoxHeight = 139;

// The left edge of a kBoxWidth-wide cell is x, so the same drawing serves the single pictures and
// the strip. The body is the same in both states; only the lid and the gold differ.
void PaintBox(Canvas& c, int x, bool open) {
  const Rgb wood{132, 84, 40}, dark{84, 50, 22};
  c.FillRect(x + 23, 60, 120, 70, wood);
  c.FrameRect(x + 23, 60, 120, 70, 3, dark);
  if (open) {
    c.FillRect(x + 23, 22, 120, 30, dark);
    // The heap of gold reaches from y 52 to 72, so it starts where the raised lid ends and covers
    // the upper rim of the body.
    c.Ellipse(x + 83, 62, 40, 10, kGold);
  } else {
    // The closed lid reaches down to y 64, 4 pixels over the body, and must be painted after it to
    // hide the body's upper rim. The lock comes last because it lies across both.
    c.FillRect(x + 20, 40, 126, 24, wood);
    c.FrameRect(x + 20, 40, 126, 24, 3, dark);
    c.FillRect(x + 77, 56, 12, 14, kGold);
  }
}

Canvas TreasureBoxPicture(bool open) {
  Canvas c(kBoxWidth, kBoxHeight);
  PaintBox(c, 0, open);
  return c;
}

// Both states in one picture, closed on the left and open one box width further right.
Canvas BoxStrip() {
  Canvas c(2 * kBoxWidth, kBoxHeight);
  PaintBox(c, 0, false);
  PaintBox(c, kBoxWidth, true);
  return c;
}

}  // namespace

void AddItemWindowPictures(MrgWriter& menu, FontFace& face) {
  menu.Add("add014", CountedEntry(InfoBackground()));
  // The escort agency's collection window and its collect button.
  menu.Add("get001", CountedEntry(PanelPicture(411, 368)));
  menu.Add("get002", CountedEntry(ButtonStrip(face, 50, 20, "领取")));
  menu.Add("add007", CountedEntry(PanelPicture(254, 300)));
  menu.Add("cwugon2", CountedEntry(PanelPicture(295, 326)));
  menu.Add("lote02", CountedEntry(PanelPicture(263, 312)));
  menu.Add("cwugon21", CountedEntry(Track()));
  menu.Add("cwugon22", CountedEntry(ArrowStrip(true)));
  menu.Add("cwugon23", CountedEntry(ArrowStrip(false)));
  menu.Add("cwugon24", CountedEntry(Thumb()));
  menu.Add("maze", CountedEntry(Maze(face)));
  // The entry names count from 1, "maze_1" to "maze_18", unlike the cells in Maze, which count
  // from 0.
  for (int p = 1; p <= 18; ++p) menu.Add("maze_" + std::to_string(p), CountedEntry(MazePiece(p)));
  menu.Add("trbox01", CountedEntry(TreasureBoxPicture(false)));
  menu.Add("trbox02", CountedEntry(TreasureBoxPicture(true)));
  menu.Add("m10_016", CountedEntry(BoxStrip()));
}

// Writes the two record files first and then the picture archive, whose list of ids partly comes
// from the same goods lists as the records.
void WriteItemContent(const OutputFolder& data) {
  // The empty record in front takes position 0, so the weapon starts at byte kItemDefSize.
  data.Write("Dat\\Item3.dat", MaskedFile({ItemDef{}, Weapon(), Armour(), Remedy(), Tonic()}));
  std::vector<ItemDef> item4 = {Letter(kSampleLetters[0], "一封盖着火漆的江湖信笺。"),
                                Letter(kSampleLetters[1], "远方亲人寄来的家书。"),
                                Ticket(),
                                Relic(),
                                Letter(kSamplePouch, "可随处存取物品的百纳袋。"),
                                Letter(kSampleCostume, "可变装为一代宗师的模样。"),
                                Letter(kSampleWaistPouch, "系在腰间的小袋，可随身带七件物品。"),
                                Letter(kSampleStudyBook, "下线前选定一套武功，离线时自行修练。"),
                                Letter(kSampleArtBook, "可将熟练度分配给所学的武功。"),
                                Letter(kSampleStoveItem, "炼制虚拟宝物的炉子。"),
                                Letter(kSampleRefiningItem, "将晶石炼成晶体的炉子。"),
                                Tool(),
                                Letter(kSampleMiningPick, "挖掘矿石的进阶工具。"),
                                Letter(kSampleTimber, "伐木所得的木材。"),
                                Letter(kSampleWood, "可捐给组织总坛的木材。"),
                                Letter(kSamplePortableAgency, "随身携带的镖局，可随处托镖取物。"),
                                Letter(kSampleRentedStall, "租期内可随处摆设的摊位。"),
                                Letter(kSampleRose, "送给心上人的一束玫瑰。"),
                                Letter(kSampleSkyLantern, "写上心愿送人的天灯。")};
  for (const SampleItem& card : kSampleCards) item4.push_back(Letter(card, "可收入卡册的收藏卡。"));
  for (const ItemDef& item : ComposeItems()) item4.push_back(item);
  for (const ItemDef& item : ContestPrizeItems()) item4.push_back(item);
  for (const ItemDef& item : BarbecueFoodItems()) item4.push_back(item);
  // Held in a variable because both iterators of the insert must come from the same vector and
  // because the picture list below reads the ids again. The war loot is held for the same reasons.
  const std::vector<ItemDef> buyUpGoods = BuyUpGoodItems();
  item4.insert(item4.end(), buyUpGoods.begin(), buyUpGoods.end());
  for (const ItemDef& item : PromptItems()) item4.push_back(item);
  for (const ItemDef& item : SharkItems()) item4.push_back(item);
  for (const ItemDef& item : PlaceThingsItems()) item4.push_back(item);
  item4.push_back(SnowballItem());
  for (const ItemDef& item : ShipMaterialItems()) item4.push_back(item);
  const std::vector<ItemDef> warLoot = WarLootItems();
  item4.insert(item4.end(), warLoot.begin(), warLoot.end());
  data.Write("Dat\\Item4.dat", MaskedFile(item4));
  // A record alone brings no picture: an id must be in this list to get its icon and large picture
  // from the loop below. The cards, the war loot and the buy-up goods are appended from their own
  // lists, so additions there are followed without a change here.
  std::vector<uint16_t> pictured = {
      kSampleWeapon.id,     kSampleArmour.id,     kSampleRemedy.id,      kSampleTonic.id,
      kSampleLetters[0].id, kSampleLetters[1].id, kSampleRelic.id,       kSamplePouch.id,
      kSampleWaistPouch.id, kSampleTool.id,       kSampleCostume.id,     kSampleStudyBook.id,
      kSampleArtBook.id,    kSampleStoveItem.id,  kSampleRefiningItem.id, kSamplePortableAgency.id,
      kSampleRentedStall.id, kSampleRose.id, kSampleWood.id, kSampleSkyLantern.id};
  for (const SampleItem& card : kSampleCards) pictured.push_back(card.id);
  for (const ItemDef& good : warLoot) pictured.push_back(good.Id());
  for (const ItemDef& good : buyUpGoods) pictured.push_back(good.Id());
  MrgWriter items;
  for (const uint16_t id : pictured) {
    // Each id gives two entries: the weapon, 11001, gets "bm11001" with the 36-pixel icon and
    // "jg11001" with the 120-pixel JPEG.
    items.Add(PictureName("bm", id), PlainEntry(Icon(id)));
    items.Add(PictureName("jg", id), JpegData(LargePicture(id), kItemJpegQuality));
  }
  // The picture on the ground is the same icon again, under the name that GroundPictureOf also
  // gave to the item's record.
  for (const uint16_t id : kSampleGroundItems) items.Add(GroundPictureOf(id), PlainEntry(Icon(id)));
  // These modules add their icons to the same archive, so they have to run before it is built and
  // written.
  AddContestPrizeIcons(items);
  AddBarbecueFoodIcons(items);
  AddPromptItemIcons(items);
  AddSharkItemIcons(items);
  AddPlaceThingsIcons(items);
  data.Write("pic\\items.mrg", items.Build());
}
