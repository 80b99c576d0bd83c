/*
 * Defines the campfire item and draws its icon; the item's picture number and the icon's entry
 * name both come from kSampleCampfire, so the two stay matched when it changes.
 */
#include "tools/make_content/place_things_content.h"

#include <cstdio>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"

namespace {

constexpr int kPlaceIconSide = 36;

// Logs crossed under a flame.
Canvas CampfireIcon() {
  Canvas c(kPlaceIconSide, kPlaceIconSide);
  c.Line(6, 30, 30, 24, 4, Rgb{120, 80, 40});
  c.Line(6, 24, 30, 30, 4, Rgb{140, 95, 50});
  // The small bright flame is drawn after the large one, which would otherwise cover it.
  c.Ellipse(18, 17, 7, 10, Rgb{236, 110, 30});
  c.Ellipse(18, 20, 4, 6, Rgb{250, 210, 80});
  return c;
}

}  // namespace

std::vector<ItemDef> PlaceThingsItems() {
  ItemDef fire;
  fire.SetId(kSampleCampfire).SetName("营火堆").SetKind(20).SetMaxCount(1).SetWeight(1);
  fire.SetPicture(kSampleCampfire).SetDescription("在野外生起一堆营火，可以烤肉。");
  return {fire};
}

void AddPlaceThingsIcons(MrgWriter& items) {
  char name[16];
  // Padded to five digits, this gives "bm45028".
  std::snprintf(name, sizeof name, "bm%.5d", int(kSampleCampfire));
  items.Add(name, PlainEntry(CampfireIcon()));
}
