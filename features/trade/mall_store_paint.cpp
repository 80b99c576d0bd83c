// The item mall's drawing: background, portrait and side pictures, the price labels, the
// information lines with the membership rank, the cart total and the page indicator.
#include <cstdio>
#include <optional>

#include "features/trade/mall_buttons.h"
#include "features/trade/mall_store.h"
#include "gfx/cache_pic_db.h"
#include "ui/kit_draw.h"
#include "windows/skills/sheet_chart.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"

namespace {

constexpr uint16_t kMallWhite = 0xFFFF, kMallPriceColour = 0xFFE0, kMallPageColour = 0xA815;
constexpr int32_t kMallCharWidth = 8, kMallPriceWidth = 88;
// Rank n, from 1 to 8, is held as the stored item 62960 + n, so the ids run from 62961 to 62968 in
// the order of kMallRanks.
constexpr uint16_t kRankItemBase = 62960;

struct MallRank {
  const char* name;
  uint16_t colour;
};
constexpr MallRank kMallRanks[] = {{"黄金", 0xFE04},     {"白金", 0xC618},    {"翡翠", 0x07E0},
                                   {"蓝宝", 0x07FF},     {"红宝", 0xF800},    {"紫钻一星", 0xF81F},
                                   {"紫钻二星", 0xF81F}, {"紫钻三星", 0xF81F}};

void MallText(int32_t x, int32_t y, const std::string& text, int32_t width, uint16_t colour) {
  DrawKitText(0, x, y, 1, text, 16, width, 0, colour, 0);
}

}  // namespace

// Everything is placed in absolute screen coordinates with no Left or Top added, so moving the
// window would not move its drawing. Tab 0 is the bulletin: it gets its own picture and no goods
// prices.
void TWex_store::Paint() {
  DrawKitPicture(background_, 0, 0, true);
  if (wb_Role1 && CachePicDB) {
    const Twb_Man* own = GetOwnMan();
    const std::optional<PresetPortrait> portrait =
        SheetPortrait(wb_Role1->sex, own ? own->GetRoleKind() : 0, wb_Role1->roleKind);
    if (portrait) {
      DrawKitPicture(CachePicDB->GetPresetPicture(portrait->set, portrait->group, portrait->number),
                     34, 32, true);
    }
  }
  DrawKitPicture(sidePicture_, 664, 158, true);
  if (Tab == 0) DrawKitPicture(bulletinPicture_, 305, 147, true);
  DrawKitPicture(manPicture_, 605, 365, true);
  if (Tab != 0) {
    for (int32_t j = 0; j < kGoodsCells; ++j) {
      const std::string& price = PriceTexts[size_t(j)];
      // Cells fill two columns of five, and the price is centred by its byte count. A price of 5
      // digits is 40 pixels wide, so it starts (88 - 40) / 2 = 24 pixels in, at x 406 in the first
      // column.
      const int32_t x =
          382 + 170 * (j / 5) + (kMallPriceWidth - kMallCharWidth * int32_t(price.size())) / 2;
      MallText(x, 176 + 74 * (j % 5), price, kMallPriceWidth, kMallPriceColour);
    }
  }
  for (int32_t m = 0; m < kRecommended; ++m) {
    // A recommended cell without a picture shows no goods, so its price is left out too.
    if (RecommendedCells[size_t(m)]->Picture == 0) continue;
    MallText(756, 227 + 50 * m, std::to_string(RecommendedPrices[size_t(m)]), 44, kMallPriceColour);
  }
  DrawInfo();
  char total[40];
  // Right-aligned by padding to 28 characters, which at 8 pixels each fill the 224 pixels given to
  // the text.
  std::snprintf(total, sizeof total, "%28s", std::to_string(Cart.PointTotal()).c_str());
  MallText(25, 353, total, 224, kMallWhite);
  char page[24];
  const int32_t last = LastGoodsPage();
  // Pages count from 0 inside and from 1 on screen: GoodsPage 0 with a last page of 2 reads "1/3".
  std::snprintf(page, sizeof page, "%d/%d", int(GoodsPage + 1), int(last + 1));
  MallText(324, 540, page, 80, kMallPageColour);
}

void TWex_store::DrawInfo() const {
  for (int32_t i = 0; i < int32_t(Info.size()); ++i) {
    MallText(25, 121 + 20 * i, InfoLine(i), 280, kMallWhite);
    if (i == 1) DrawRank();
  }
}

void TWex_store::DrawRank() const {
  if (!wb_Role1) return;
  // Searched from the highest rank down and ended at the first hit, so a role holding ranks 3 and
  // 5 shows only kMallRanks[4].
  for (int32_t n = 8; n >= 1; --n) {
    if (wb_Role1->GetStoredItemByte(uint16_t(kRankItemBase + n)) == 0) continue;
    const MallRank& rank = kMallRanks[n - 1];
    char text[32];
    std::snprintf(text, sizeof text, "【%s】", rank.name);
    MallText(150, 141, text, 120, rank.colour);
    return;
  }
}

void TWex_store::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawChildren(handler);
}
