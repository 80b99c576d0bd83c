/*
 * Adds the search button in two text forms and a plain panel to the menu archive.
 */
#include "tools/make_content/ranking_pictures.h"

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

constexpr char kRankingSearchCaption[] = "查询";

}  // namespace

void AddRankingPictures(MrgWriter& menu, FontFace& face) {
  using namespace palette;
  menu.Add("clrball7", CountedEntry(ButtonStrip(face, 70, 30, kRankingSearchCaption)));
  // The two forms have unrelated names here instead of a shared name with an "s" suffix, so each
  // caption must stay with its own entry.
  menu.Add("clrball6",
           CountedEntry(ButtonStrip(face, 70, 30, Caption(kRankingSearchCaption, false))));
  // The top-ten list's background.
  menu.Add("ten001", CountedEntry(PanelPicture(735, 407)));
}
