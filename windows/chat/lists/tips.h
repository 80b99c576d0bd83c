// The reminder texts of "dat\tip.dat" that the command panel lists, and the window that shows
// one of them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "ui/wb_menu.h"

// The command panel's list of reminder texts.
struct TipList {
  std::vector<std::string> texts;
};

// Reads the file's records into an empty list (a list already read stays); the number of
// texts held. A count beyond the file's end reads the records present, with a log line.
int32_t LoadTips(TipList& list, const std::string& fileName);

// The multi-purpose text window as the tips use it: a background, a close button and a text.
class TWex_NormalForm : public Twb_Form {
 public:
  TWex_NormalForm(int32_t left, int32_t top, int32_t width, int32_t height,
                  const std::string& background);
  void Paint() override;

  std::string Text;
  uint16_t TextColour = 0xFFE0;
  int32_t TextLeft = 10, TextTop = 10;
};

inline Global<TWex_NormalForm> TipForm;

// Closes the open tip window; opens one for the list's line (1-based) when its text is not
// empty.
void ShowTip(const TipList& list, int32_t line);
