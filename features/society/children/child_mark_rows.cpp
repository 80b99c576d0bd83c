/*
 * Supplies the list pages with hit-tested texts, scrolling rows with check boxes, and the packing
 * of marked ids into a fixed block. A click or hover point is turned into an index, first into a
 * page's text table and then into the names shown, and -1 means nothing was hit. Names and marks
 * are parallel lists joined by that index, and the scroll bar's position is the offset between a
 * row on screen and its entry. CreateMarkRows has to run before rows are reset or painted, since
 * both use the scroll bar unchecked.
 */
#include "features/society/children/child_mark_rows.h"

#include <algorithm>

#include "features/society/children/child_menu.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_button.h"
#include "ui/wb_scroll.h"

namespace {

constexpr HotText kServerFilterTexts[] = {
    {"伐木", 50, 44, 32, 16},  {"采矿", 95, 44, 32, 16},
    {"农夫", 140, 44, 32, 16}, {"捕鱼", 185, 44, 32, 16},
    {"全留", 230, 44, 32, 16}, {"[设定资源归放处]", 46, 75, 128, 16},
};
constexpr HotText kPickUpTexts[] = {
    {"全部捡取", 180, 44, 64, 20},
    {"输入物品名称", 180, 100, 96, 16},
};
constexpr HotText kLocalFilterTexts[] = {
    {"伐木", 50, 44, 32, 16},
    {"采矿", 105, 44, 32, 16},
    {"农夫", 160, 44, 32, 16},
    {"捕鱼", 215, 44, 32, 16},
};

// The rows of names: where the first lies, their spacing and how many the page shows.
constexpr int32_t kRowsTop = 140, kRowHeight = 20, kShownRows = 12;
constexpr int32_t kIdSlots = 10;

}  // namespace

// The position of a text in its table is the index HotTextAt returns, so reordering a table
// changes what a click means. Other kinds get an empty span, in which nothing can be hit.
std::span<const HotText> PageHotTexts(uint8_t kind) {
  switch (kind) {
    case 7:
      return kServerFilterTexts;
    case 8:
      return kPickUpTexts;
    case 9:
      return kLocalFilterTexts;
    default:
      return {};
  }
}

// Both edges count as inside. With the window at (290, 45), the first text of kind 7 is hit from
// (340, 89) to (372, 105).
int32_t HotTextAt(std::span<const HotText> texts, int32_t left, int32_t top, int32_t x,
                  int32_t y) {
  for (size_t t = 0; t < texts.size(); ++t) {
    const HotText& h = texts[t];
    const int32_t x0 = left + h.x, y0 = top + h.y;
    if (x >= x0 && x <= x0 + h.width && y >= y0 && y <= y0 + h.height) return int32_t(t);
  }
  return -1;
}

void DrawPageText(int32_t x, int32_t y, const std::string& text, uint16_t colour) {
  DrawKitText(0, x, y, 1, text, 16, int32_t(text.size()) * 8 + 8, 0, colour, 0);
}

void PaintListFrame(int32_t left, int32_t top) {
  const struct {
    const char* name;
    int32_t x, y;
  } corners[] = {{"bullet01", 11, 11}, {"bullet02", 274, 11}, {"bullet03", 11, 405},
                 {"bullet04", 274, 405}};
  for (const auto& c : corners) DrawKitPicture(FindKitPicture(c.name), left + c.x, top + c.y, true);
  const int32_t title = FindKitPicture("Life01");
  // The title is drawn in two pieces that meet at left + 263 (30 + 233), leaving out columns 233
  // to 299 of the picture.
  DrawKitPictureRect(title, left + 30, top + 35, {0, 0, 233, 64}, true);
  DrawKitPictureRect(title, left + 263, top + 35, {300, 0, 323, 64}, true);
}

void AppendTenIds(std::vector<uint16_t>& ids, const std::vector<uint16_t>& list,
                  const std::vector<uint8_t>& marks) {
  for (size_t i = 0; i < list.size() && i < marks.size(); ++i) {
    // The cap covers everything collected so far, not this list alone: with 8 ids already in, a
    // list with 3 marks adds only its first 2.
    if (marks[i] != 0 && ids.size() < size_t(kIdSlots)) ids.push_back(list[i]);
  }
}

// The body is 20 bytes however few ids there are, and unused slots overwrite older ids in stored
// with 0. Id 0x1234 goes out as 34 12 (hex). Index 0 of stored is left as it was.
std::string TenIdsBody(const std::vector<uint16_t>& ids, std::array<uint16_t, 11>& stored) {
  std::string body;
  for (size_t slot = 0; slot < size_t(kIdSlots); ++slot) {
    const uint16_t id = slot < ids.size() ? ids[slot] : 0;
    stored[slot + 1] = id;
    body += char(id & 0xFF);
    body += char(id >> 8);
  }
  return body;
}

// ---- The rows of the window ----

void TVorn_ChildMenu::CreateMarkRows() {
  const auto button = [this](const char* picture, int32_t left) {
    auto* b = new Twb_Button(this);
    b->SetBounds(left, 390, 56, 30);
    b->Picture = FindKitPicture(picture);
    b->Visible = true;
    b->Enabled = true;
    return b;
  };
  OkButton = button("Buy002", 70);
  CancelButton = button("Buy003", 190);
  ListBar = new Twb_ScrollBar(this);
  ListBar->SetBounds(287, 120, 25, 265);
  SetUpKitBar(*ListBar, {"scr001", "scr002", "scr003"}, 205);
  ListBar->Visible = true;
  ListBar->Enabled = true;
}

void TVorn_ChildMenu::ResetRows() {
  // The last position puts the final name on the bottom row: 30 names scroll from 0 to 18, while
  // 12 or fewer do not scroll.
  ListBar->SetRange(0, std::max(int32_t(ShownNames.size()) - kShownRows, 0), 0);
  ListBar->UpdateThumb();
}

// Rows are 20 apart but react only from their top to 16 below it, so a point in the gap belongs to
// no entry. With the bar at 5, the third row is entry 7, provided that many names are shown.
int32_t TVorn_ChildMenu::EntryAt(int32_t x, int32_t y) const {
  if (!ListBar) return -1;
  for (int32_t r = 0; r < kShownRows; ++r) {
    const int32_t top = Top + kRowsTop + kRowHeight * r;
    if (x < Left + 30 || x > Left + 222 || y < top || y > top + 16) continue;
    const int32_t entry = r + ListBar->Position;
    return entry >= 0 && size_t(entry) < ShownNames.size() ? entry : -1;
  }
  return -1;
}

void TVorn_ChildMenu::PaintRows(const std::vector<uint8_t>& marks) const {
  const int32_t box = FindKitPicture("Skl007");
  for (int32_t r = 0; r < kShownRows; ++r) {
    const int32_t entry = r + ListBar->Position;
    if (entry < 0 || size_t(entry) >= ShownNames.size()) break;
    const int32_t y = Top + kRowsTop + kRowHeight * r;
    DrawPageText(Left + 70, y, ShownNames[size_t(entry)], kListText);
    // The empty box is drawn for every row and the mark goes over it, so the order matters. An
    // entry beyond the end of marks shows as unmarked.
    DrawKitPictureRect(box, Left + 40, y + 2, {11, 0, 23, 12}, true);
    if (size_t(entry) < marks.size() && marks[size_t(entry)] != 0)
      DrawKitPictureRect(box, Left + 40, y + 2, {0, 0, 11, 12}, true);
  }
}

// Draws the hit text again in red at the same place, so it must come after the page's normal
// painting or the yellow text would cover it.
void TVorn_ChildMenu::DrawFilterHover(const Twb_MenuHandler& handler) const {
  const std::span<const HotText> texts = PageHotTexts(Kind);
  const int32_t text = HotTextAt(texts, Left, Top, handler.MouseX, handler.MouseY);
  if (text >= 0) {
    const HotText& h = texts[size_t(text)];
    DrawPageText(Left + h.x, Top + h.y, h.text, kListHot);
  }
  const int32_t entry = EntryAt(handler.MouseX, handler.MouseY);
  if (entry >= 0) {
    const int32_t r = entry - ListBar->Position;
    DrawPageText(Left + 70, Top + kRowsTop + kRowHeight * r, ShownNames[size_t(entry)], kListHot);
  }
}

// Unmarking works even at the limit. MarkCount is only read here, so it must be recounted after a
// change for the next limit check to hold. The -1 that EntryAt gives for a miss is ignored.
void TVorn_ChildMenu::ToggleMark(std::vector<uint8_t>& marks, int32_t entry, int32_t limit) {
  if (entry < 0 || size_t(entry) >= marks.size()) return;
  uint8_t& mark = marks[size_t(entry)];
  if (mark != 0) {
    mark = 0;
  } else if (limit > 0 && MarkCount >= limit) {
    Reach<ChatPort>().AddNotice("最多只能设定10项", 0);
  } else {
    mark = 1;
  }
}
