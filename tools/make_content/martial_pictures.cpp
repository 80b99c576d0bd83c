#include "tools/make_content/martial_pictures.h"

#include <string>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

constexpr int kWindowW = 523, kWindowH = 458;

struct MartialPage {
  const char* picture;
  const char* strip;  // "" for the pages that share another's picture or have one strip only
  const char* name;
};
constexpr MartialPage kPages[] = {
    {"wug001", "wug021", "刀法"},     {"wug002", "wug022", "枪法"},
    {"wug003", "wug023", "剑法"},     {"wug004", "wug024", "鞭法"},
    {"wug005", "wug025", "棍法"},     {"wug009", "wug029", "内功"},
    {"wug010", "wug030", "刺术"},     {"wug011", "wug031", "轻功"},
    {"wug012", "wug032", "毒术"},     {"wug013", "wug033", "医术"},
    {"wug015", "wug035", "阵法"},     {"wug006", "wug026", "搏击格斗"},
    {"wug007", "wug027", "闪躲纵跃"}, {"wug008", "wug028", "拆招卸力"},
    {"wug014", "wug034", "暗器"},     {"wug036", "", "绝学"},
};

// The window's body: the title, the category column's well and the art list's well.
Canvas Page(FontFace& face, const char* title) {
  Canvas c(kWindowW, kWindowH);
  PaintPanel(c, 60, 60, 460, 360, kInkLight, kInk);
  PaintLabel(c, face, 20, 290, 96, title, Align::kCentre);
  PaintWell(c, 88, 113, 32, 280);
  PaintLightWell(c, 285, 172, 215, 150);  // the art lines write in near-black
  return c;
}

// A category button: frame 0 the category, frame 1 the selected one, pressed in and cinnabar,
// its character in cream so that it reads on the darker face.
Canvas CategoryStrip(FontFace& face, const char* name) {
  const std::string first = std::string(name).substr(0, 2);  // one GBK character
  constexpr StripColours kSelected{{112, 30, 22}, kCinnabar, kCream};
  Canvas strip(48, 24);
  for (int state = 0; state < 2; ++state) {
    const StripColours& c = state == 1 ? kSelected : kStripColours[0];
    strip.Bevel(24 * state, 0, 24, 24, c.top, c.bottom);
    strip.Text(face, 16, 24 * state + 12, 18, first, c.ink, Align::kCentre);
  }
  return strip;
}

Canvas Marker() {
  Canvas c(10, 15);
  c.Line(1, 3, 8, 7.5, 2, kCinnabar);
  c.Line(8, 7.5, 1, 12, 2, kCinnabar);
  return c;
}

}  // namespace

void AddMartialPictures(MrgWriter& menu, FontFace& face) {
  for (const MartialPage& page : kPages) {
    menu.Add(page.picture, CountedEntry(Page(face, page.name)));
    if (!*page.strip) continue;
    const Canvas strip = CategoryStrip(face, page.name);
    menu.Add(page.strip, CountedEntry(strip));
    menu.Add(std::string(page.strip) + "s", CountedEntry(strip));
  }
  menu.Add("wuspec", CountedEntry(CategoryStrip(face, "特殊技巧")));
  menu.Add("wuonly", CountedEntry(CategoryStrip(face, "绝学")));
  const Canvas empty = Page(face, "武功");
  menu.Add("frm002", CountedEntry(empty));
  menu.Add("frm002s", CountedEntry(empty));
  menu.Add("arr003", CountedEntry(ChevronStrip(24, 16, true)));
  menu.Add("arr004", CountedEntry(ChevronStrip(24, 16, false)));
  menu.Add("arr005", CountedEntry(ChevronStrip(12, 12, true)));
  menu.Add("arr006", CountedEntry(ChevronStrip(12, 12, false)));
  menu.Add("wug041", CountedEntry(Marker()));
}
