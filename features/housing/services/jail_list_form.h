// The prisoners of one faction jail with the game time each is released. A jail keeper opens it
// to rescue a prisoner for silver (mode 0) or only to look (mode 2); the server's list fills it.
// Made on first use, it is hidden by its close button and never freed during the game stage.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/form_global.h"
#include "ui/ports/society_port.h"
#include "ui/scroll_form.h"

class Tvwo_PureListForm final : public TVorn_ScrollForm {
 public:
  static constexpr uint8_t kRescueMode = 0, kViewMode = 2;
  static constexpr int32_t kPageRows = 10;

  Tvwo_PureListForm();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The lines made from the prisoners, the scroll position brought back into the list and the
  // thumb placed; the window focused and modal.
  void ShowList(uint8_t mode);
  // The rescue question's answer: OK in rescue mode asks the server to free the picked prisoner.
  void ConfirmRescue(bool confirmed);
  // The line at a point relative to the window, -1 outside the shown rows.
  int32_t LineAt(int32_t x, int32_t y) const;

  // TopLine of the base is the first shown line, Current the picked one (-1 none).
  uint8_t Mode = kRescueMode;
  std::vector<JailEntry> Prisoners;
  std::vector<std::string> NameLines, TimeLines;
  int32_t ShownRows = 0;
  int32_t JailMap = 0;
  std::string Title = "狱中玩家名单";
  std::string LastRescuedName;

 private:
  int32_t track_ = -1;
};

inline FormGlobal<Tvwo_PureListForm> PureListForm;

// The window made and registered when absent.
Tvwo_PureListForm& JailListForm();
// A jail keeper's opening: the mode and the jail whose list the keeper asks for.
void OpenJailList(int32_t mode, int32_t jailMap);
