#include "tools/make_content/gift_pictures.h"

#include <string>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

// A window body with a sunk well where its memo lies.
Canvas BodyWithWell(int w, int h, int wellX, int wellY, int wellW, int wellH) {
  Canvas c = PanelPicture(w, h);
  PaintWell(c, wellX, wellY, wellW, wellH);
  return c;
}

}  // namespace

void AddGiftPictures(MrgWriter& menu, FontFace& face) {
  // The flower window: its body (the memo at (30, 90)), the two naming buttons, the arrows.
  for (const char* name : {"lvr001", "lvr001s"})
    menu.Add(name, CountedEntry(BodyWithWell(613, 237, 26, 84, 548, 108)));
  const struct {
    const char* name;
    const char* caption;
  } buttons[] = {{"lvr002", "点选玩家"}, {"lvr003", "输入姓名"}};
  for (const auto& b : buttons) {
    menu.Add(b.name, CountedEntry(ButtonStrip(face, 90, 25, Caption(b.caption, false))));
    menu.Add(std::string(b.name) + "s", CountedEntry(ButtonStrip(face, 90, 25, b.caption)));
  }
  menu.Add("lvr004", CountedEntry(ChevronStrip(13, 13, true)));
  menu.Add("lvr005", CountedEntry(ChevronStrip(13, 13, false)));
  menu.Add("lvr006", CountedEntry(ChevronStrip(16, 20, false)));
  menu.Add("lvr007", CountedEntry(PanelPicture(452, 95)));
  menu.Add("lvr008", CountedEntry(ChevronStrip(12, 12, true)));
  menu.Add("lvr009", CountedEntry(ChevronStrip(12, 12, false)));
  // The sky lantern window: its body reaches to the close button right of its rectangle.
  for (const char* name : {"tnd001", "tnd001s"})
    menu.Add(name, CountedEntry(BodyWithWell(630, 250, 27, 115, 578, 88)));
  menu.Add("tnd002", CountedEntry(ChevronStrip(13, 12, true)));
  menu.Add("tnd003", CountedEntry(ChevronStrip(13, 12, false)));
  menu.Add("tnd004", CountedEntry(ChevronStrip(16, 18, false)));
  menu.Add("tnd005", CountedEntry(PanelPicture(86, 107)));
  menu.Add("tnd006", CountedEntry(PanelPicture(474, 107)));
}
