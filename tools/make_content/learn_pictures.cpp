#include "tools/make_content/learn_pictures.h"

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

// An editor draws its well 10 pixels left of itself and writes from 4 pixels into itself: eight
// digits of 8 pixels fit, and the well ends before the next column's label 75 pixels on.
constexpr int kWellW = 82, kWellH = 26;

}  // namespace

void AddLearnConditionPictures(MrgWriter& menu) {
  Canvas well(kWellW, kWellH);
  PaintWell(well, 0, 0, kWellW, kWellH);
  menu.Add("seaf19", CountedEntry(well));
}
