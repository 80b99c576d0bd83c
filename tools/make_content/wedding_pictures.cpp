#include "tools/make_content/wedding_pictures.h"

#include <string>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

// The calendar: a dark well under each of the 8 x 4 slots and the column headings' band.
Canvas Calendar() {
  Canvas c = PanelPicture(739, 370);
  PaintWell(c, 100, 92, 576, 24);
  for (int column = 0; column < 8; ++column)
    for (int row = 0; row < 4; ++row) PaintWell(c, 102 + 72 * column, 122 + 42 * row, 68, 42);
  return c;
}

// The prize window: the three prize cells' wells over the 5 x 4 bag grid's well.
Canvas PrizeBoard() {
  Canvas c = PanelPicture(567, 448);
  for (int n = 0; n < 3; ++n) PaintWell(c, 92 + 68 * n, 101, 40, 40);
  PaintWell(c, 66, 180, 200, 166);
  return c;
}

}  // namespace

void AddWeddingPictures(MrgWriter& menu) {
  for (const char* name : {"mag002", "mag002s"}) menu.Add(name, CountedEntry(Calendar()));
  for (const char* name : {"mag001", "mag001s"}) menu.Add(name, CountedEntry(PrizeBoard()));
}
