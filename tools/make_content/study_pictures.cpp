#include "tools/make_content/study_pictures.h"

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

constexpr int kStudyW = 735, kStudyH = 407;

// The body: the title; the wells the client writes the learning points, the school and teacher
// names and 精, 气 and 神 into; the teach column's well with its track and the own column's.
Canvas StudyBody(FontFace& face) {
  Canvas c(kStudyW, kStudyH);
  PaintPanel(c, 20, 30, 695, 370, kInkLight, kInk);
  PaintLabel(c, face, 22, kStudyW / 2, 58, "学习武功", Align::kCentre);
  PaintLabel(c, face, 16, 95, 86, "门派");
  PaintLightWell(c, 150, 66, 100, 24);
  PaintLabel(c, face, 16, 290, 86, "师父");
  PaintLightWell(c, 336, 66, 100, 24);
  PaintLabel(c, face, 16, 95, 130, "学习点数");
  PaintLightWell(c, 180, 110, 75, 24);
  const char* vigours[] = {"精", "气", "神"};
  for (int i = 0; i < 3; ++i) {
    PaintLabel(c, face, 16, 515, 72 + 33 * i, vigours[i]);
    PaintLightWell(c, 545, 52 + 33 * i, 120, 24);
  }
  PaintLabel(c, face, 16, 92, 170, "可学武功");
  PaintLightWell(c, 87, 176, 218, 172);
  PaintWell(c, 308, 174, 24, 156);
  PaintLightWell(c, 368, 176, 272, 172);
  PaintWell(c, 642, 174, 24, 156);
  return c;
}

Canvas StudyThumb() {
  Canvas c(24, 20);
  const StripColours& colours = kStripColours[0];
  c.Bevel(0, 0, 24, 20, colours.top, colours.bottom);
  return c;
}

}  // namespace

void AddStudyPictures(MrgWriter& menu, FontFace& face) {
  const Canvas body = StudyBody(face);
  menu.Add("lrn004", CountedEntry(body));
  menu.Add("lrn004s", CountedEntry(body));
  menu.Add("lrn001", CountedEntry(ChevronStrip(18, 20, true)));
  menu.Add("lrn002", CountedEntry(ChevronStrip(18, 20, false)));
  menu.Add("lrn003", CountedEntry(StudyThumb()));
}
