#include "tools/make_content/rebirth_setup_pictures.h"

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

// The window draws the body's columns 0-400 at its corner and 300-500 at x 400, so a 500-wide
// body fills its 600 x 400 and shows its right border there. Nothing varies along x between
// columns 300 and 400, which both halves show.
constexpr int kSetupBodyW = 500, kSetupBodyH = 400;
// The column headings stand on y 50-66 and the rows start at 70: a rule between them.
constexpr int kHeadingRuleY = 67, kRuleInset = 12;

Canvas SetupBody() {
  Canvas c(kSetupBodyW, kSetupBodyH);
  // Light, so that the near-black headings, the blue rows and the red caps read on it.
  PaintPanel(c, 0, 0, kSetupBodyW, kSetupBodyH, kCream, kParchment);
  c.FillRect(kRuleInset, kHeadingRuleY, kSetupBodyW - 2 * kRuleInset, 1, kParchmentDark);
  return c;
}

}  // namespace

void AddRebirthSetupPictures(MrgWriter& menu) {
  menu.Add("ash005", CountedEntry(SetupBody()));
}
