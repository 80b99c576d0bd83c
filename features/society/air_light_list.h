// The scrolling list pop-up in its four layouts, chosen by the background picture's name: the
// sky lantern's themes ("tnd005") and classic wishes ("tnd006"), the name input's friends or
// organisations with an optional second column ("add007"), and the large list with a close button
// ("alf001"). A click on a line chooses it; what the choice does depends on the list's purpose.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/wb_menu.h"

class Twb_Button;
class Twb_CloseButton;
class Twb_ScrollButton;
struct AirLightLayout;

enum class ListPurpose : uint8_t { kTheme = 0, kWish = 1, kName = 3, kMembers = 4 };

class Tvwo_AirLightList : public Twb_PopForm {
 public:
  // Visible but not registered; an unknown layout name takes the name input's layout.
  explicit Tvwo_AirLightList(const std::string& layout);
  ~Tvwo_AirLightList() override;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  std::array<Twb_GrBasic*, 3> ScrollButtons() const override;

  void ShowList(ListPurpose purpose);
  void HideList();
  void ScrollUp();
  void ScrollDown();
  void PlaceThumb();
  // The top line follows the dragged thumb.
  void TrackThumb();
  // The shown row whose click area holds the surface point, -1 when none does.
  int32_t RowAt(int32_t x, int32_t y) const;

  int32_t FirstRow = 0;
  int32_t ShownRows = 0;
  ListPurpose Purpose = ListPurpose::kName;
  Twb_CloseButton* CloseButton = nullptr;
  Twb_Button* UpButton = nullptr;
  Twb_Button* DownButton = nullptr;
  Twb_ScrollButton* Thumb = nullptr;
  int32_t TrackPicture = -1;
  std::string LayoutName;
  std::vector<std::string> Lines, SecondColumn;
  int32_t LineCount = 0;
  int32_t VisibleLines = 0;
  int32_t ChosenLine = 0;
  int32_t TopLine = 0;
  bool SecondColumnOn = false;

 protected:
  const AirLightLayout& layout_;

 private:
  void DrawRow(int32_t row, bool hovered) const;
};
