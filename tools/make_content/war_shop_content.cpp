/*
 * Generates shop tables in a fixed binary layout and paints the shop's few pictures. ShopTable
 * lays the same goods into each file and only the price step tells the files apart;
 * WriteWarShopTables writes them straight to the output folder. AddWarShopPictures instead adds to
 * the caller's archive and writes nothing itself.
 */
#include "tools/make_content/war_shop_content.h"

#include <string>

#include "base/byte_order.h"
#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/item_content.h"
#include "tools/make_content/output_folder.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

constexpr size_t kShopRecords = 500, kShopRecordSize = 96;

struct WarShopGood {
  uint16_t item;
  uint8_t count;
  int32_t price;
};

// The sample items, so that every good has its icon and pop-up; each table asks its own prices.
constexpr WarShopGood kShopGoods[] = {{kSampleRemedy.id, 1, 100},
                                      {kSampleTonic.id, 1, 150},
                                      {kSampleWeapon.id, 1, 400},
                                      {kSampleArmour.id, 1, 350}};

std::string ShopTable(int32_t priceStep) {
  // All 48,000 bytes start as zero, so the records past the goods and the bytes not set below stay
  // zero.
  std::string file(kShopRecords * kShopRecordSize, '\0');
  size_t record = 0;
  for (const WarShopGood& g : kShopGoods) {
    char* at = file.data() + record++ * kShopRecordSize;
    // Item in bytes 0 and 1, count in byte 3, price in bytes 4 to 7, low byte first. The weapon in
    // the third table costs 400 + 20 = 420, stored as A4 01 00 00.
    StoreLe16(at, g.item);
    at[3] = char(g.count);
    StoreLe32(at + 4, uint32_t(g.price + priceStep));
  }
  return file;
}

// The six own item places: two rows of three 36 x 36 cells 40 pixels apart.
Canvas OwnItemsWell() {
  Canvas c(123, 85);
  c.Bevel(0, 0, 123, 85, kGoldDark, kBrown);
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 3; ++column) PaintWell(c, 3 + 40 * column, 3 + 40 * row, 38, 38);
  return c;
}

// Frame 0 the side at rest, frame 1 the active side.
Canvas ShopTab(FontFace& face, const std::string& caption) {
  constexpr int kW = 56, kH = 30;
  Canvas strip(2 * kW, kH);
  for (int state = 0; state < 2; ++state) {
    // The active side takes strip colours 0 and gold text, the side at rest colours 2 with their
    // own ink.
    const StripColours& colours = kStripColours[state == 1 ? 0 : 2];
    strip.Bevel(kW * state, 0, kW, kH, colours.top, colours.bottom);
    strip.Text(face, 18, kW * state + kW / 2, 22, caption, state == 1 ? kGold : colours.ink,
               Align::kCentre);
  }
  return strip;
}

}  // namespace

void AddWarShopPictures(MrgWriter& menu, FontFace& face) {
  menu.Add("Dota115", CountedEntry(OwnItemsWell()));
  const struct {
    const char* name;
    const char* caption;
  } tabs[] = {{"Buy004", "买"}, {"Buy005", "卖"}};
  for (const auto& t : tabs) {
    menu.Add(t.name, CountedEntry(ShopTab(face, Caption(t.caption, false))));
    // The captions are written in simplified characters, so the "s" picture takes them as they
    // are.
    menu.Add(std::string(t.name) + "s", CountedEntry(ShopTab(face, t.caption)));
  }
}

void WriteWarShopTables(const OutputFolder& data) {
  const char* names[] = {"dat\\dthing.tbl",  "dat\\dthing2.tbl", "dat\\dthing3.tbl",
                         "dat\\dthing4.tbl", "dat\\dthing5.tbl", "dat\\dthing6.tbl"};
  int32_t step = 0;
  for (const char* name : names) {
    data.Write(name, ShopTable(step));
    // The step ends at 50 for the sixth table, where the remedy costs 150 instead of 100.
    step += 10;
  }
}
