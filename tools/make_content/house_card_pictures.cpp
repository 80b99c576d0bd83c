/*
 * Draws each caption of the table as two 48 x 20 button strips for the menu archive, the first
 * with the text passed through Caption, the second with the text as the table holds it.
 */
#include "tools/make_content/house_card_pictures.h"

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

// Both names are spelled out because the second is not always the first plus "s": Market14 pairs
// with Market15.
struct HouseCardButton {
  const char* plain;
  const char* simplified;
  const char* caption;
};

// "home03" (authorise) is made with the other menu buttons.
constexpr HouseCardButton kHouseCardButtons[] = {
    {"home01", "home01s", "出租"}, {"home02", "home02s", "卖屋"},
    {"home04", "home04s", "撤权"}, {"home06", "home06s", "缴贷"},
    {"home08", "home08s", "招牌"}, {"Market14", "Market15", "开门"},
    {"home09", "home09s", "关门"},
};

}  // namespace

void AddHouseCardPictures(MrgWriter& menu, FontFace& face) {
  for (const HouseCardButton& b : kHouseCardButtons) {
    menu.Add(b.plain, CountedEntry(ButtonStrip(face, 48, 20, Caption(b.caption, false))));
    menu.Add(b.simplified, CountedEntry(ButtonStrip(face, 48, 20, b.caption)));
  }
}
