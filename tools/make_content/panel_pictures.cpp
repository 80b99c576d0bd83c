#include "tools/make_content/panel_pictures.h"

#include <algorithm>
#include <map>
#include <string>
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

// Each icon picture's caption. It is the start of the hint of the first command that shows the
// picture; when another picture's hint starts with the same characters, the caption keeps the
// first row and takes the second from the characters after the start the two share, so that
// no two pictures read alike.
std::map<std::string, std::vector<std::string>> IconCaptions() {
  std::map<std::string, std::vector<std::string>> hints;
  std::vector<std::string> order;
  for (int32_t page = 1; page <= kCommandPages; ++page) {
    for (int32_t index = 0; index < CommandIconCount(page, true); ++index) {
      const std::string name = CommandPictureName(page, index);
      if (hints.emplace(name, Characters(CommandHint(page, index))).second) order.push_back(name);
    }
  }
  std::map<std::string, std::vector<std::string>> captions;
  for (const std::string& name : order) {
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

// A command icon: three frames (normal, pressed, disabled) with the caption in one or two rows.
Canvas IconStrip(FontFace& face, const std::vector<std::string>& rows) {
  const int side = kPanelIconSide;
  Canvas strip(3 * side, side);
  const int size = rows.size() == 1 ? 16 : 14;
  for (int state = 0; state < 3; ++state) {
    const StripColours& c = kStripColours[state];
    const int x = state * side, press = state == 1 ? 1 : 0;
    strip.Bevel(x, 0, side, side, c.top, c.bottom);
    strip.FrameRect(x + 2, 2, side - 4, side - 4, 1, Mix(c.bottom, kGold, 90));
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
    menu.Add(name, CountedEntry(IconStrip(face, rows)));
  }
}
