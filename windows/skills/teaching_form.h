// The master's teaching window: the basic arts or the role's martial arts on the left, the arts
// he teaches with their levels on the right, his self-introduction above. A click on the left
// adds an art, a click on the right asks its level; confirm sends the changes, cancel and an
// unconfirmed close drop them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;
class Twb_TabButton;
class Twb_CloseButton;
class TVorn_Memo;
class TVorn_ScrollBar;

class Tmev_WuGonTrain : public Twb_Form {
 public:
  static constexpr int32_t kBasicTab = 1, kArtTab = 2;

  Tmev_WuGonTrain();

  // Fills or corrects the teaching entries, shows the introduction, focus and modality.
  void OpenTeaching();
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void TabClicked();
  void ConfirmChanges();
  void CancelChanges();
  void CloseForm();
  // The number prompt's answer for the selected entry.
  void LevelEntered(bool ok, int32_t value);
  // The server's entry count reaches the teach list.
  void SetTeachCount(int32_t count);

  std::string FormatBasicRow(size_t index) const;
  std::string FormatArtRow(size_t slot) const;
  std::string FormatTeachRow(size_t entry) const;
  // The memo's text, each line followed by CR LF.
  std::string MemoText() const;

  Twb_TabButton* BasicTab = nullptr;
  Twb_TabButton* ArtTab = nullptr;
  Twb_Button* ConfirmButton = nullptr;
  Twb_Button* CancelButton = nullptr;
  Twb_CloseButton* CloseButton = nullptr;
  TVorn_Memo* Memo = nullptr;
  TVorn_ScrollBar* LeftBar = nullptr;
  TVorn_ScrollBar* TeachBar = nullptr;
  std::vector<std::string> ArtNames;  // of the role's skill slots at creation
  size_t Selected = 0;
  bool Saved = false;

 private:
  // The list index of the row under (x, y) in a list's band, or -1.
  int32_t RowAt(const TVorn_ScrollBar& bar, int32_t left, int32_t right, int32_t x,
                int32_t y) const;
  // The rows of both lists; a row under the pointer or a marked teach row stands out.
  void DrawRows() const;
  void DrawTeachRow(int32_t x, int32_t y, int32_t bandEnd, const std::string& text,
                    bool marked) const;
  void ClickBasic(size_t index);
  void ClickArt(size_t slot);
  void ClickTeach(size_t entry);
  void Added(int32_t entry, const std::string& refusal);

  int32_t Pictures[4] = {-1, -1, -1, -1};
};

inline FormGlobal<Tmev_WuGonTrain> TeachingWindow;

// Option 1 of the master's menu after its request: the window made and registered when absent,
// then OpenTeaching.
void OpenTeachingWindow();
