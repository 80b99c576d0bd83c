/*
 * Draws the game master's lists and finds the line under the mouse. ShowLines creates a window
 * when needed, hands it the lines and calls Open, which sets the page size, the focus and the
 * modal state. Paint and LineAt use the same row positions, so a press selects the line that is
 * drawn there. MouseDown records the line in Current and passes it to LinePressed, where the
 * command and attribute windows attach their actions.
 */
#include "app/account/gm_list_form.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/account/gm_form.h"
#include "app/account/gm_sel_form.h"
#include "base/globals.h"
#include "ui/kit_draw.h"
#include "ui/ports/men_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_scroll.h"

namespace {

// Rows are 21 apart but 16 high, so the 5 pixels between two rows belong to no line.
constexpr int32_t kLineLeft = 10, kLineRight = 224, kLineTop = 80, kLineStep = 21;
constexpr int32_t kGmLineHeight = 16;
constexpr int32_t kThumbTop = 78;
constexpr uint16_t kHoverText = 0xFFE0, kHoverBack = 0xF800, kGmListText = 0xFFFF;

// The fields are set before Open, which derives the page size from LineCount. TopLine returns to 0
// because a new list may be shorter than the position the old one was scrolled to.
template <class Window>
void ShowLines(FormGlobal<Window>& window, const std::vector<std::string>& lines,
               int32_t lineCount) {
  if (!MenuHandler) return;
  if (!window) MenuHandler->AddForm(&window.Create());
  window->Lines = lines;
  window->LineCount = lineCount;
  window->TopLine = 0;
  window->Open();
}

}  // namespace

GmListForm::GmListForm(int32_t closeLeft) {
  SetBounds(300, 64, 280, 368);
  Picture = FindKitPicture("add015");
  CloseButton->SetBounds(closeLeft, 5, 16, 16);
  PlaceScrollParts(60, kThumbTop, Height - 50);
  PageLines = kShownLines;
}

int32_t GmListForm::LineAt(int32_t x, int32_t y) const {
  for (int32_t i = 0; i < PageLines && TopLine + i < LineCount; ++i) {
    const int32_t top = Top + kLineTop + kLineStep * i;
    if (x >= Left + kLineLeft && x < Left + kLineRight && y >= top && y < top + kGmLineHeight) {
      return TopLine + i;
    }
  }
  return -1;
}

void GmListForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  const int32_t track = FindKitPicture("scr004");
  DrawKitPictureRect(track, Left + 239, Top + 85, Rect{0, 0, 10, 40}, true);
  DrawKitPictureRect(track, Left + 239, Top + 125, Rect{0, 100, 10, 296}, true);
  PaintTitle();
  const int32_t hovered = MenuHandler ? LineAt(MenuHandler->MouseX, MenuHandler->MouseY) : -1;
  // LineCount may exceed the number of texts, so the index is checked. The empty string is static
  // because the lambda returns a reference.
  const auto lineText = [this](int32_t line) -> const std::string& {
    static const std::string kNone;
    return line >= 0 && line < int32_t(Lines.size()) ? Lines[size_t(line)] : kNone;
  };
  for (int32_t i = 0; i < PageLines && TopLine + i < LineCount; ++i) {
    const int32_t line = TopLine + i;
    const int32_t y = Top + kLineTop + kLineStep * i;
    if (line == hovered) {
      DrawKitText(0, Left + kLineLeft, y, 0, lineText(line), kGmLineHeight, 214, kHoverBack,
                  kHoverText, 0);
    } else {
      DrawKitText(0, Left + kLineLeft, y, 1, lineText(line), kGmLineHeight, 214, 0, kGmListText, 0);
    }
  }
  // The selected line is drawn again over its row in the highlight colour, provided it is on the
  // visible page.
  if (Current >= TopLine && Current < TopLine + PageLines && Current < LineCount) {
    DrawKitText(0, Left + kLineLeft, Top + kLineTop + kLineStep * (Current - TopLine), 1,
                lineText(Current), kGmLineHeight, 214, 0, kHoverText, 0);
  }
}

void GmListForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t line = LineAt(x, y);
  if (line < 0) return;
  Current = line;
  // This comes last because a command may hand this very window over for freeing.
  LinePressed(line);
}

void GmListForm::Open() {
  // A list of 5 lines gives a page of 5, one of 22 a page of 12.
  PageLines = std::min(LineCount, kShownLines);
  PlaceThumb();
  if (!MenuHandler) return;
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(1, this);
}

void NQV_LockForm::PaintTitle() {
  DrawKitText(0, Left + 15, Top + 15, 1, "玩家ID    被锁原因    剩余时间", 18, 250, 0, 0x07FF, 0);
}

void NQV_ShowAtrForm::LinePressed(int32_t line) {
  const std::vector<MapPerson> characters = Reach<MenPort>().CharactersOnOwnMap();
  // The index fits because command 22 listed the same characters in the same order. A line beyond
  // them leaves ChosenPlayer as it was.
  if (GmForm && line < int32_t(characters.size())) {
    GmForm->ChosenPlayer = characters[size_t(line)].id;
  }
  OpenGmSelForm();
}

void ShowLockList(const std::vector<std::string>& lines) {
  ShowLines(LockForm, lines, int32_t(lines.size()));
}

void ShowAttributeLines(const std::vector<std::string>& lines, int32_t lineCount) {
  ShowLines(ShowAtrForm, lines, lineCount);
}
