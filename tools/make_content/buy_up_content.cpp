#include "tools/make_content/buy_up_content.h"

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

// The stall window: an ink body with a parchment band behind its blue title, a well behind the
// catalogue's ten rows, the scroll track beside them and the order cells' wells. The window's
// second picture is the price-column picture the sales stalls share.
Canvas BuyUpStallPicture() {
  Canvas c(571, 418);
  PaintPanel(c, 0, 0, 571, 418, kInkLight, kInk);
  PaintPanel(c, 200, 12, 170, 36, kParchment, kParchmentDark);
  PaintWell(c, 80, 80, 268, 278);
  PaintWell(c, 351, 104, 10, 215);
  // Behind the twelve order cells, two columns of six.
  PaintPanel(c, 388, 79, 110, 258, kInkLight, kInk);
  for (int row = 0; row < 6; ++row) {
    for (int column = 0; column < 2; ++column) PaintWell(c, 401 + 40 * column, 86 + 40 * row, 40, 40);
  }
  return c;
}

// The order window: the count's and the amount's labels over their wells.
Canvas BuyUpQuantityPicture(FontFace& face, bool simplified) {
  Canvas c(192, 192);
  PaintPanel(c, 0, 0, 192, 192, kInkLight, kInk);
  PaintLabel(c, face, 16, 23, 44, Caption("收购数量", simplified));
  PaintLabel(c, face, 16, 23, 114, Caption("收购金额", simplified));
  PaintWell(c, 21, 54, 136, 22);
  PaintWell(c, 21, 124, 136, 22);
  return c;
}

constexpr const char* kBuyUpGoodNames[] = {
    "(上)松木", "(中)铁矿", "粗布", "丝绸", "(下)青石", "兽皮",
    "药草", "(上)寒铁", "麻绳", "(中)桐油", "竹片", "(上)金线",
};

}  // namespace

void AddBuyUpPictures(MrgWriter& menu, FontFace& face) {
  menu.Add("home10", CountedEntry(BuyUpStallPicture()));
  menu.Add("home13", CountedEntry(BuyUpQuantityPicture(face, false)));
  menu.Add("home13s", CountedEntry(BuyUpQuantityPicture(face, true)));
}

std::vector<ItemDef> BuyUpGoodItems() {
  std::vector<ItemDef> goods;
  uint16_t id = 44001;
  for (const char* name : kBuyUpGoodNames) {
    ItemDef d;
    d.SetId(id).SetName(name).SetKind(20).SetItemClass(1).SetMaxCount(1).SetWeight(1);
    d.SetPrice(100 * (id - 44000)).SetPicture(id);
    goods.push_back(d.SetDescription("收购摊收购的货物。"));
    ++id;
  }
  return goods;
}
