/*
 * Lays out a title and choices once in ShowChoices, then finds the choice under the mouse anew on
 * each Draw. MouseDown relies on that last result and not on the press's own coordinates.
 */
#include "ui/table_games_select_form.h"

#include "ui/kit_draw.h"

namespace {

// The title and 255 choices: the highest index still fits the byte Selected, in which 0 means
// none.
constexpr size_t kMaxEntries = 256;
constexpr int32_t kLineHeight = 20;
constexpr uint16_t kMallEntryColor = 0x0841;
constexpr uint16_t kTitleColor = 0x001F;

}  // namespace

TWex_SelectForm::TWex_SelectForm() {
  SetBounds(300, 200, 194, 195);
  Picture = FindKitPicture("add001");
}

void TWex_SelectForm::ShowChoices(const std::vector<std::string>& texts, TSelectEvent onSelect) {
  Shown = true;
  if (MenuHandler) {
    MenuHandler->SetModal(1, this);
    MenuHandler->SetFocus(this);
  }
  Selected = 0;
  OnSelect = std::move(onSelect);
  Entries.clear();
  int32_t twoLineEntries = 0;
  for (size_t i = 0; i < texts.size() && i < kMaxEntries; ++i) {
    Entry entry;
    entry.Text = texts[i];
    // Each earlier two-line entry pushes the rest down by one more line: if entry 1 takes two,
    // entry 2 starts at 40 + 20 * 3 = 100.
    entry.Y = 40 + kLineHeight * (int32_t(i) + twoLineEntries);
    // Eight pixels a byte: in the 194 wide window 24 bytes make 192 and are centred at x 1, while
    // 25 make 200 and take two lines.
    const int32_t width = 8 * int32_t(texts[i].size());
    if (width <= Width) {
      entry.X = (Width - width) / 2;
      entry.Width = width;
      entry.Height = kLineHeight;
    } else {
      entry.X = 12;
      entry.Width = Width - 24;
      entry.Height = 2 * kLineHeight;
      ++twoLineEntries;
    }
    entry.Color = i == 0 ? kTitleColor : kMallEntryColor;
    Entries.push_back(std::move(entry));
  }
}

void TWex_SelectForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  for (size_t i = 0; i < Entries.size(); ++i) {
    const Entry& e = Entries[i];
    // Draw paints before it picks, so the highlight shows the choice found by the previous Draw.
    const bool chosen = Selected != 0 && i == Selected;
    DrawKitText(0, Left + e.X, Top + e.Y, 1, e.Text, kLineHeight, e.Width, chosen ? 0xF800 : 0,
                chosen ? 0x07E0 : uint16_t(e.Color), 0);
  }
}

void TWex_SelectForm::Draw(Twb_MenuHandler& handler) {
  if (!Shown) return;
  Paint();
  if (MouseInside(handler)) handler.ClaimMouseOver(this);
  Selected = 0;
  const int32_t x = handler.MouseX - Left, y = handler.MouseY - Top;
  // Starting at 1 keeps the title from being picked.
  for (size_t i = 1; i < Entries.size(); ++i) {
    const Entry& e = Entries[i];
    if (x >= e.X && x < e.X + e.Width && y >= e.Y && y < e.Y + e.Height) Selected = uint8_t(i);
  }
  for (int32_t i = Children.Count() - 1; i >= 0; --i) Children.Get(i)->Draw(handler);
}

void TWex_SelectForm::MouseDown(TShiftState, int32_t, int32_t) {
  if (Selected == 0) return;
  // The window closes and gives up modality before the handler runs, so a handler that shows the
  // window again is not undone here.
  Shown = false;
  if (MenuHandler) MenuHandler->SetModal(0, this);
  FireEvent(OnSelect, uint8_t(1), int32_t(Selected));
}
