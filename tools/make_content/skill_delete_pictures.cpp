/*
 * Adds the skill deletion window's pictures to an archive that the caller supplies and has to
 * build. Body and buttons are stored under a plain name and again with an "s" appended, while the
 * line marker has a single entry holding both its states side by side.
 */
#include "tools/make_content/skill_delete_pictures.h"

#include <string>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

// The body reaches the close button at (372, 20) and the delete button at (180, 315).
constexpr int kDeleteBodyW = 400, kDeleteBodyH = 350;

Canvas DeleteBody(FontFace& face) {
  Canvas c = PanelPicture(kDeleteBodyW, kDeleteBodyH);
  PaintLabel(c, face, 16, kDeleteBodyW / 2, 34, "删除技能", Align::kCentre);
  return c;
}

// Left half (0-10) an empty box, right half (11-22) the box with its tick.
Canvas DeleteMarker() {
  Canvas c(23, 12);
  // Both boxes are the same size, 11 pixels apart, and only the second gets the tick.
  for (const int x : {0, 11}) c.FrameRect(x, 0, 11, 12, 1, kGold);
  c.Line(13, 6, 16, 10, 1.5, kGold);
  c.Line(16, 10, 21, 2, 1.5, kGold);
  return c;
}

struct DeleteButtonSpec {
  const char* name;
  int w;
  const char* caption;
};
constexpr DeleteButtonSpec kDeleteButtons[] = {
    {"skl002", 80, "生活技能"}, {"Skl003", 80, "武功"}, {"Skl004", 48, "删除"}};

}  // namespace

void AddSkillDeletePictures(MrgWriter& menu, FontFace& face) {
  const Canvas body = DeleteBody(face);
  menu.Add("skl001", CountedEntry(body));
  menu.Add("skl001s", CountedEntry(body));
  for (const DeleteButtonSpec& b : kDeleteButtons) {
    // The two strips of a button share width and height and differ only in how the caption is
    // passed.
    menu.Add(b.name, CountedEntry(ButtonStrip(face, b.w, 20, Caption(b.caption, false))));
    menu.Add(std::string(b.name) + "s", CountedEntry(ButtonStrip(face, b.w, 20, b.caption)));
  }
  menu.Add("Skl007", CountedEntry(DeleteMarker()));
}
