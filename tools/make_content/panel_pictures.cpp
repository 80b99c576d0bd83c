#include "tools/make_content/panel_pictures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"
#include "windows/chat/commands/command_tables.h"

namespace {

using namespace palette;

constexpr int kPanelWidth = 523, kPanelHeight = 458;
// The body ends around the close button the window places at (432, 70); the title lies above
// the tabs.
constexpr TitledBody kPanelBody{58, 58, 458, 374, 100, 114};
constexpr const char* kPanelTitle = "指令选单";
constexpr int kPanelIconSide = 36, kPanelTabWidth = 56, kPanelTabHeight = 20;
constexpr const char* kPanelTabCaptions[kCommandPages] = {"交谈", "动作", "内力",
                                                          "表情", "组织", "系统"};
// An icon shows at most two rows of two characters.
constexpr size_t kRowCharacters = 2, kCaptionCharacters = 2 * kRowCharacters;

// The characters of a GBK text, a double-byte character counting as one.
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> characters;
  for (size_t at = 0; at < text.size();) {
    const size_t size = uint8_t(text[at]) >= 0x80 && at + 1 < text.size() ? 2 : 1;
    characters.push_back(text.substr(at, size));
    at += size;
  }
  return characters;
}

std::string Join(const std::vector<std::string>& characters, size_t from, size_t count) {
  std::string text;
  for (size_t i = from; i < std::min(characters.size(), from + count); ++i) text += characters[i];
  return text;
}

size_t SharedStart(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  size_t n = 0;
  while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
  return n;
}

}  // namespace

// Each icon picture's caption. It is the start of the hint of the first command that shows the
// picture; when another picture's hint starts with the same characters, the caption keeps the
// first row and takes the second from the characters after the start the two share, so that
// no two pictures read alike. A picture that commands of unrelated hints share (not even their
// first characters agree) gets no caption: it would misname the others.
std::map<std::string, std::vector<std::string>> IconCaptions() {
  std::map<std::string, std::vector<std::string>> hints;
  std::vector<std::string> order;
  std::set<std::string> unrelated;
  for (int32_t page = 1; page <= kCommandPages; ++page) {
    for (int32_t index = 0; index < CommandIconCount(page, true); ++index) {
      const std::string name = CommandPictureName(page, index);
      const std::vector<std::string> hint = Characters(CommandHint(page, index));
      const auto [at, added] = hints.emplace(name, hint);
      if (added) {
        order.push_back(name);
      } else if (SharedStart(at->second, hint) == 0) {
        unrelated.insert(name);
      }
    }
  }
  std::map<std::string, std::vector<std::string>> captions;
  for (const std::string& name : order) {
    if (unrelated.count(name)) {
      captions[name] = {};
      continue;
    }
    const std::vector<std::string>& hint = hints[name];
    size_t shared = 0;
    for (const std::string& other : order) {
      const size_t n = SharedStart(hint, hints[other]);
      if (other != name && n >= std::min(hint.size(), kCaptionCharacters)) {
        shared = std::max(shared, n);
      }
    }
    const std::string first = Join(hint, 0, kRowCharacters);
    const std::string second = Join(hint, shared > 0 ? shared : kRowCharacters, kRowCharacters);
    captions[name] =
        second.empty() ? std::vector<std::string>{first} : std::vector<std::string>{first, second};
  }
  return captions;
}

namespace {

// The signs of the pictures that unrelated commands share, drawn round the icon's centre: a
// bundle for btn145 (捐献物资, 每日登入好礼, 系统背包), a lens for btn122 (查询剩余点数, 内挂), a
// lamp's rays for btn167 (光影信息, 丹药时效显示). The hint under the pointer names the command.
using Sign = void (*)(Canvas&, double cx, double cy, Rgb ink);

void BundleSign(Canvas& c, double cx, double cy, Rgb ink) {
  c.FrameRect(int(cx) - 10, int(cy) - 6, 20, 16, 2, ink);
  c.Line(cx, cy - 6, cx, cy + 10, 2, ink);
  c.Line(cx - 10, cy + 1, cx + 10, cy + 1, 2, ink);
  c.Ring(cx - 4, cy - 10, 4, 3, 1.5, ink);
  c.Ring(cx + 4, cy - 10, 4, 3, 1.5, ink);
}

void LensSign(Canvas& c, double cx, double cy, Rgb ink) {
  c.Ring(cx - 3, cy - 3, 8, 8, 2, ink);
  c.Line(cx + 3, cy + 3, cx + 11, cy + 11, 3, ink);
}

void RaysSign(Canvas& c, double cx, double cy, Rgb ink) {
  c.Ellipse(cx, cy, 5, 5, ink);
  for (int ray = 0; ray < 8; ++ray) {
    const double a = ray * 3.14159265 / 4, dx = std::cos(a), dy = std::sin(a);
    c.Line(cx + 8 * dx, cy + 8 * dy, cx + 13 * dx, cy + 13 * dy, 2, ink);
  }
}

constexpr std::pair<const char*, Sign> kSigns[] = {
    {"btn145", BundleSign}, {"btn122", LensSign}, {"btn167", RaysSign}};

Sign SignOf(const std::string& picture) {
  for (const auto& [name, sign] : kSigns) {
    if (picture == name) return sign;
  }
  throw std::runtime_error("no sign for the shared command picture " + picture);
}

// A command icon: three frames (normal, pressed, disabled) with the caption in one or two rows,
// or, without a caption, the picture's sign.
Canvas IconStrip(FontFace& face, const std::string& name, const std::vector<std::string>& rows) {
  const Sign sign = rows.empty() ? SignOf(name) : nullptr;
  const int side = kPanelIconSide;
  Canvas strip(3 * side, side);
  const int size = rows.size() == 1 ? 16 : 14;
  for (int state = 0; state < 3; ++state) {
    const StripColours& c = kStripColours[state];
    const int x = state * side, press = state == 1 ? 1 : 0;
    strip.Bevel(x, 0, side, side, c.top, c.bottom);
    strip.FrameRect(x + 2, 2, side - 4, side - 4, 1, Mix(c.bottom, kGold, 90));
    if (sign) sign(strip, x + side / 2.0 + press, side / 2.0 + press, c.ink);
    for (size_t row = 0; row < rows.size(); ++row) {
      const int baseline = rows.size() == 1 ? (side + size) / 2 - 1 : 17 + 14 * int(row);
      strip.Text(face, size, x + side / 2 + press, baseline + press, rows[row], c.ink,
                 Align::kCentre, state != 2);
    }
  }
  return strip;
}

// The scroll bar's resting arrows and its track, which the window's background shows: the bar
// draws only its thumb and, for a moment after a click, the pressed arrow.
void PaintScrollBar(Canvas& c) {
  constexpr int kLeft = 406, kTop = 173, kWidth = 26, kHeight = 166;
  constexpr int kArrowSide = 15, kArrowInset = 5, kTrackTop = 28, kTrackWidth = 10;
  const StripColours& colours = kStripColours[0];
  for (const bool up : {true, false}) {
    const int x = kLeft + kArrowInset,
              y = up ? kTop + kArrowInset + 1 : kTop + kHeight - kArrowInset - kArrowSide - 1;
    c.Bevel(x, y, kArrowSide, kArrowSide, colours.top, colours.bottom);
    PaintChevron(c, x, y, kArrowSide, kArrowSide, colours.ink, up);
  }
  c.FillRect(kLeft + (kWidth - kTrackWidth) / 2, kTop + kTrackTop, kTrackWidth,
             kHeight - 2 * kTrackTop, Rgb{8, 10, 16});
}

// The panel: a titled window body with the well the icons and the scroll bar lie in.
Canvas PanelWindow(FontFace& face) {
  Canvas c = TitledBodyPicture(face, kPanelWidth, kPanelHeight, kPanelBody, kPanelTitle);
  PaintWell(c, 80, 172, 356, 170);
  PaintScrollBar(c);
  return c;
}

}  // namespace

void AddPanelPictures(MrgWriter& menu, FontFace& face) {
  menu.Add("frm001", CountedEntry(PanelWindow(face)));
  for (int32_t page = 1; page <= kCommandPages; ++page) {
    const std::string caption = kPanelTabCaptions[page - 1];
    menu.Add(CommandTabPicture(page, true),
             CountedEntry(ButtonStrip(face, kPanelTabWidth, kPanelTabHeight, caption)));
    menu.Add(
        CommandTabPicture(page, false),
        CountedEntry(ButtonStrip(face, kPanelTabWidth, kPanelTabHeight, Caption(caption, false))));
  }
  for (const auto& [name, rows] : IconCaptions()) {
    menu.Add(name, CountedEntry(IconStrip(face, name, rows)));
  }
}
