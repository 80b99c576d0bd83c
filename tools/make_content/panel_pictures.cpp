#include "tools/make_content/panel_pictures.h"

#include <set>
#include <string>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"
#include "windows/chat/commands/command_tables.h"

namespace {

using namespace palette;

constexpr int kPanelWidth = 523, kPanelHeight = 458;
constexpr int kPanelIconSide = 36, kPanelTabWidth = 56, kPanelTabHeight = 20;
constexpr const char* kPanelTabCaptions[kCommandPages] = {"交谈", "动作", "内力",
                                                          "表情", "组织", "系统"};

// The first two characters of a hint (a double-byte character counting as one).
std::string ShortCaption(const std::string& hint) {
  size_t at = 0;
  for (int chars = 0; chars < 2 && at < hint.size(); ++chars) {
    at += uint8_t(hint[at]) >= 0x80 ? 2 : 1;
  }
  return hint.substr(0, std::min(at, hint.size()));
}

// The panel: a window body with the well the icons and the scroll bar lie in.
Canvas PanelWindow() {
  Canvas c = PanelPicture(kPanelWidth, kPanelHeight);
  PaintWell(c, 80, 172, 356, 170);
  return c;
}

}  // namespace

void AddPanelPictures(MrgWriter& menu, FontFace& face) {
  menu.Add("frm001", CountedEntry(PanelWindow()));
  for (int32_t page = 1; page <= kCommandPages; ++page) {
    const std::string caption = kPanelTabCaptions[page - 1];
    menu.Add(CommandTabPicture(page, true),
             CountedEntry(ButtonStrip(face, kPanelTabWidth, kPanelTabHeight, caption)));
    menu.Add(
        CommandTabPicture(page, false),
        CountedEntry(ButtonStrip(face, kPanelTabWidth, kPanelTabHeight, Caption(caption, false))));
  }
  std::set<std::string> added;
  for (int32_t page = 1; page <= kCommandPages; ++page) {
    for (int32_t index = 0; index < CommandIconCount(page, true); ++index) {
      const std::string name = CommandPictureName(page, index);
      if (!added.insert(name).second) continue;
      menu.Add(name, CountedEntry(ButtonStrip(face, kPanelIconSide, kPanelIconSide,
                                              ShortCaption(CommandHint(page, index)))));
    }
  }
}
