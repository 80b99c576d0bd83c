/*
 * Gives the contest windows their common frame, hover menu and wrapped text list. An answer is
 * first built into a separate list and replaces the shown one only when it was read whole;
 * painting then draws from that list. Drawing and hit testing take their menu rectangles from the
 * same function, so the highlighted line is also the one a click finds.
 */
#include "battle/tournaments/contest_form.h"

#include "base/errors.h"
#include "base/file_log.h"
#include "net/msg_fields.h"
#include "ui/kit_draw.h"
#include "ui/wb_dialog_buttons.h"

namespace {

constexpr int32_t kContestLeft = 250, kContestTop = 80, kContestWidth = 300, kContestHeight = 400;
constexpr uint16_t kContestHeadingColour = 0xF800;
constexpr uint16_t kContestMenuColour = 0x0841;
constexpr uint16_t kContestHoverColour = 0x001F, kContestHoverBack = 0x07E0;
constexpr uint16_t kContestListColour = 0x001F;
constexpr int32_t kContestSmallFont = 0, kContestLargeFont = 2;
constexpr int32_t kContestLineHeight = 18;
constexpr int32_t kContestListX = 60, kContestListWrap = 256;
constexpr int32_t kContestMenuX = 60, kContestMenuRow = 20;
// The list wraps its entries at 26 bytes a row.
constexpr int32_t kContestBytesPerRow = 26;

// The mouse rectangle of menu line i, relative to the window: 8 pixels a byte and 2 more, 16 high.
Rect ContestMenuRect(const char* text, int32_t top, int32_t i) {
  const int32_t y = top + kContestMenuRow * i;
  return {kContestMenuX, y, kContestMenuX + 2 + 8 * int32_t(std::string_view(text).size()), y + 16};
}

}  // namespace

ContestForm::ContestForm() {
  SetBounds(kContestLeft, kContestTop, kContestWidth, kContestHeight);
  Enabled = true;
  Picture = FindKitPicture("ash004");
  CloseButton = new Twb_CloseButton(this);
  CloseButton->SetBounds(264, 16, 16, 16);
  CloseButton->Picture = FindKitPicture("cls002");
  CloseButton->Visible = CloseButton->Enabled = true;
}

ContestForm::~ContestForm() {
  // Without a manager there is nothing to leave. Otherwise the modal state, any pending show or
  // hide and the form entry are all dropped, so that the manager keeps no pointer to a destroyed
  // window.
  if (!MenuHandler) return;
  if (MenuHandler->Modal == this) MenuHandler->SetModal(0, nullptr);
  MenuHandler->CancelShow(this);
  MenuHandler->CancelHide(this);
  MenuHandler->RemoveForm(this);
}

void ContestForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // The test is on the picture's pixels, not the bounds, so the mouse over an empty corner is not
  // claimed.
  if (KitHitTest(Picture, handler.MouseX - Left, handler.MouseY - Top))
    handler.ClaimMouseOver(this);
  for (int32_t i = Children.Count() - 1; i >= 0; --i) Children.Get(i)->Draw(handler);
}

// Only a RangeError counts as a cut answer; any other exception passes to the caller. Lines
// already built when it is thrown are discarded with the local list.
bool ContestForm::FillLines(const char* answer, std::string_view data, const LineBuilder& build) {
  MsgFieldReader reader(data);
  std::vector<std::string> lines;
  try {
    build(reader, lines);
  } catch (const RangeError& e) {
    WriteClientLog(std::string("contest window: ") + answer + " answer of " +
                   std::to_string(data.size()) + " bytes skipped: " + e.what());
    return false;
  }
  Lines = std::move(lines);
  return true;
}

void ContestForm::DrawBackground() const {
  DrawKitPicture(Picture, Left, Top, true);
}

void ContestForm::DrawHeading(std::string_view text, int32_t dx, int32_t dy) const {
  DrawKitText(kContestLargeFont, Left + dx, Top + dy, 1, text, kContestLineHeight, 192, 0,
              kContestHeadingColour, 0);
}

void ContestForm::DrawMenu(MenuTexts texts, int32_t top) const {
  // One hovered index is taken for the whole menu, so at most one line is highlighted. That line
  // is drawn in mode 0 with a green back, the others in mode 1 without one.
  const int32_t hovered = MenuLineAt(texts, top);
  for (int32_t i = 0; i < int32_t(texts.size()); ++i) {
    const Rect r = ContestMenuRect(texts[size_t(i)], top, i);
    const bool over = i == hovered;
    DrawKitText(kContestSmallFont, Left + r.left, Top + r.top, over ? 0 : 1, texts[size_t(i)],
                kContestLineHeight, r.right - r.left, over ? kContestHoverBack : 0,
                over ? kContestHoverColour : kContestMenuColour, 0);
  }
}

int32_t ContestForm::MenuLineAt(MenuTexts texts, int32_t top) const {
  if (!MenuHandler) return -1;
  // The rectangles are relative to the window, so the mouse position is made relative too.
  const int32_t x = MenuHandler->MouseX - Left, y = MenuHandler->MouseY - Top;
  for (int32_t i = 0; i < int32_t(texts.size()); ++i) {
    const Rect r = ContestMenuRect(texts[size_t(i)], top, i);
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return i;
  }
  return -1;
}

void ContestForm::DrawLineList(int32_t top) const {
  int32_t y = Top + top;
  for (const std::string& line : Lines) {
    DrawKitText(kContestSmallFont, Left + kContestListX, y, 1, line, kContestLineHeight,
                kContestListWrap, 0, kContestListColour, 0);
    // The division rounds up: 26 bytes take one row and 27 take two. An empty entry takes none, so
    // the next is drawn at the same y.
    y += kContestLineHeight *
         ((int32_t(line.size()) + kContestBytesPerRow - 1) / kContestBytesPerRow);
  }
}

void FocusContestForm(ContestForm& window) {
  if (MenuHandler) MenuHandler->SetFocus(&window);
}
