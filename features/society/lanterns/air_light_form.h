// The sky lantern window: a lantern item used from the bag opens it; the player gives a short
// theme (typed or one of the examples) and a wish (typed or a classic one), then names the
// recipient by clicking him on the map or typing his name. The lantern goes out as request 152,
// the wish as a wish chat line that the own message log shows too. Made once, reset on each use.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "features/society/air_light_list.h"
#include "ui/general_memo.h"
#include "ui/wb_menu.h"

class Twb_Button;
class Twb_CloseButton;
class Twb_Editor;
class Twb_Label;
class Twb_ScrollButton;

// The wish memo; the mouse entering it closes the window's list flags.
class Tvwo_AirLightMemo : public Tvwo_GeneralMemo {
 public:
  using Tvwo_GeneralMemo::Tvwo_GeneralMemo;
  void MouseEnter() override;
};

class Tvwo_AirLightForm : public Twb_Form {
 public:
  Tvwo_AirLightForm();
  ~Tvwo_AirLightForm() override;

  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void Reset();
  // Mode 0 offers both ways of naming the recipient.
  void Open(int32_t mode);
  void ToggleThemes();
  void ToggleWishes();
  // A line chosen in the theme or the wish list.
  void TakeTheme(int32_t line);
  void TakeWish(int32_t line);
  void SendToPicked();
  void SendToNamed(uint8_t flag, const std::string& name);
  void AnnounceWish(int32_t recipientId);

  std::string RecipientName, Theme, Wish;
  uint16_t LanternItem = 0;
  Twb_Button* NameButton = nullptr;
  Twb_Button* PointButton = nullptr;
  Twb_CloseButton* CloseButton = nullptr;
  Twb_Button* ThemeDropDown = nullptr;
  Twb_Button* WishDropDown = nullptr;
  Twb_Button* UpArrow = nullptr;
  Twb_Button* DownArrow = nullptr;
  Twb_ScrollButton* Thumb = nullptr;
  Twb_Editor* ThemeEditor = nullptr;
  Tvwo_AirLightMemo* WishMemo = nullptr;
  Twb_Label* ThemeLabel = nullptr;
  Twb_Label* WishLabel = nullptr;
  std::unique_ptr<Tvwo_AirLightList> ThemeList, WishList;
  uint8_t ThemeListOpen = 0, WishListOpen = 0;
  int32_t Overlay1 = -1, Overlay2 = -1;

 private:
  void CloseLists();
  void HideForNaming();
  // Opens the list, made and registered on first use, below the window's top; or hides it.
  void ToggleList(uint8_t& open, std::unique_ptr<Tvwo_AirLightList>& list, const char* layout,
                  int32_t below, std::vector<std::string> lines, ListPurpose purpose);
  // The recipient's name, the theme and the wish, then the two requests.
  void SendTo(int32_t recipientId, const std::string& recipientName);
};

inline Global<Tvwo_AirLightForm> AirLightForm;

// The use of a sky-lantern item: the window, made and registered when absent, reset and opened
// for the item.
void OpenSkyLantern(uint16_t item);
