#include "tools/make_content/creation_pictures.h"

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

// The drop-down's body: a light well where the rows write in blue, the scroll track at the right.
Canvas CreationDropDown() {
  Canvas c(184, 120);
  PaintLightWell(c, 0, 0, 184, 120);
  return c;
}

// A button face that only shows where a button is not yet usable.
Canvas InactiveButton(FontFace& face, int w, int h, const char* caption) {
  const Canvas strip = ButtonStrip(face, w, h, caption);
  Canvas c(w, h);
  c.Paste(strip, -2 * w, 0, false);
  return c;
}

struct CreationButton {
  const char* name;
  int w, h;
  const char* caption;
};
constexpr CreationButton kCreationButtons[] = {
    {"cwugon11", 90, 25, "創造武功"},
    {"cwugon12", 90, 25, "创造武功"},
};

// The allocation's body: a light well behind each of the eight numbers the window writes in
// near-black at (175, 68 + 34k).
Canvas AllocationBody() {
  Canvas c = PanelPicture(411, 368);
  for (int k = 0; k < 8; ++k) PaintLightWell(c, 168, 64 + 34 * k, 40, 24);
  return c;
}

}  // namespace

void AddCreationPictures(MrgWriter& menu, FontFace& face) {
  menu.Add("cwugon6", CountedEntry(CreationDropDown()));
  menu.Add("cwugon25", CountedEntry(InactiveButton(face, 48, 20, "确定")));
  menu.Add("cwugon16", CountedEntry(InactiveButton(face, 90, 25, "创造武功")));
  for (const CreationButton& b : kCreationButtons)
    menu.Add(b.name, CountedEntry(ButtonStrip(face, b.w, b.h, b.caption)));
  menu.Add("ash001", CountedEntry(PanelPicture(270, 350)));
  menu.Add("bne001", CountedEntry(AllocationBody()));
}
