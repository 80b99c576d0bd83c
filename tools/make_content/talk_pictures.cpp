#include "tools/make_content/talk_pictures.h"

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

// The window draws the portrait at (50, 58) (120 x 120 at most), the name centred on x 102 at
// y 211, a line at (205, 48) and the own role's lines and the answers from (205, 228); the page
// buttons stand at (490, 190) and (490, 300).
Canvas TalkWindowBody() {
  Canvas c = PanelPicture(591, 339);
  PaintWell(c, 46, 54, 128, 128);
  PaintWell(c, 14, 205, 176, 26);
  PaintWell(c, 198, 40, 344, 136);
  PaintWell(c, 198, 220, 344, 112);
  return c;
}

}  // namespace

void AddTalkWindowPictures(MrgWriter& menu) {
  menu.Add("tlk002", CountedEntry(TalkWindowBody()));
}
