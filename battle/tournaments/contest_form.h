// What the contest windows share: the 300 x 400 frame at (250, 80) on "ash004" with its close
// button, a red heading, menu lines that turn blue on green under the mouse, and the line list
// that the server's answers fill, drawn from a given row without scrolling. Each window exists
// once, in a global, and stays registered with the window manager: the close button only hides
// it.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/globals.h"
#include "ui/wb_menu.h"

class MsgFieldReader;
class Twb_CloseButton;

class ContestForm : public Twb_Form {
 public:
  ContestForm();
  // Leaves the window manager, which may still name it.
  ~ContestForm() override;

  // Paints when visible, takes the mouse where the background picture has a pixel, then draws
  // the close button.
  void Draw(Twb_MenuHandler& handler) override;

  // Adds the lines `build` makes of an answer's data in place of the list. Data cut short (a
  // RangeError while building) leaves the list as it was, with a log line naming `answer`, and
  // answers false.
  using LineBuilder = std::function<void(MsgFieldReader& data, std::vector<std::string>& lines)>;
  bool FillLines(const char* answer, std::string_view data, const LineBuilder& build);

  Twb_CloseButton* CloseButton = nullptr;
  std::vector<std::string> Lines;

 protected:
  using MenuTexts = std::span<const char* const>;

  // "ash004" at (Left, Top).
  void DrawBackground() const;
  // The 24-pixel red heading at (Left + dx, Top + dy).
  void DrawHeading(std::string_view text, int32_t dx, int32_t dy) const;
  // Line i at (Left + 60, Top + top + 20 i), hovered or not.
  void DrawMenu(MenuTexts texts, int32_t top) const;
  // The menu line under the window manager's mouse; -1 for none.
  int32_t MenuLineAt(MenuTexts texts, int32_t top) const;
  // The list from Top + top, each entry as many rows lower as its bytes fill at 26 a row.
  void DrawLineList(int32_t top) const;
};

// The window of a global, created and registered with the window manager when it is empty.
template <class W>
W& EnsureContestForm(Global<W>& global) {
  if (!global) {
    global.Create();
    if (MenuHandler) MenuHandler->AddForm(global.get());
  }
  return *global;
}

// Focuses the window, which shows it and brings it to the front.
void FocusContestForm(ContestForm& window);
