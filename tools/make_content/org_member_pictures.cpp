/*
 * Paints the windows' bodies, buttons and arrows and adds each as a counted entry to the menu
 * archive.
 */
#include "tools/make_content/org_member_pictures.h"

#include <string>

#include "tools/make_content/canvas.h"
#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

void AddOrgMemberPictures(MrgWriter& menu, FontFace& face) {
  // The members online (its simplified body has a name of its own) and the invitation.
  for (const char* name : {"org031", "add025s"}) menu.Add(name, CountedEntry(PanelPicture(469, 370)));
  // The body carries no text, so both names get the same 610 x 450 picture.
  for (const char* name : {"org017", "org017s"}) menu.Add(name, CountedEntry(PanelPicture(610, 450)));
  const struct {
    const char* name;
    int w, h;
    const char* caption;
  } buttons[] = {{"org018", 59, 28, "加入"}, {"org019", 59, 28, "拒绝"}};
  // The captions are written in simplified characters: the plain name passes them through Caption
  // for the traditional form, and the name with "s" takes them as they stand.
  for (const auto& b : buttons) {
    menu.Add(b.name, CountedEntry(ButtonStrip(face, b.w, b.h, Caption(b.caption, false))));
    menu.Add(std::string(b.name) + "s", CountedEntry(ButtonStrip(face, b.w, b.h, b.caption)));
  }
  menu.Add("org032", CountedEntry(ButtonStrip(face, 36, 20, Caption("上页", false))));
  menu.Add("org033", CountedEntry(ButtonStrip(face, 36, 20, Caption("下页", false))));
  menu.Add("org020", CountedEntry(ChevronStrip(12, 12, true)));
  menu.Add("org021", CountedEntry(ChevronStrip(12, 12, false)));
}
