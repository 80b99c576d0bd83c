// The help window for new players: a list of thirteen topics; OK covers the whole screen with the
// chosen topic's prepared picture page, and a click turns the page or returns to the list.
#pragma once

#include <cstdint>
#include <string>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;
class Twb_ModalButton;

inline constexpr int32_t kHelpTopics = 13;

// The picture page of a topic (0..12) and page (0..2, topic 2 only), simplified names with "s".
std::string HelpTopicPicture(int32_t topic, int32_t page, bool simplified);

class Twb_NewInfoForm : public Twb_Form {
 public:
  Twb_NewInfoForm();

  // The list, while no picture shows.
  void Paint() override;
  // While a picture shows, it takes every click and covers the screen over what came before.
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void OkClicked();
  // Hidden, back on the list; the selection stays.
  void HideToList();
  void LoadTopicPicture();
  // The topic whose 64 x 16 rectangle holds the window-relative point; -1 for none.
  static int32_t TopicAt(int32_t x, int32_t y);

  int32_t SelectedTopic = 0;
  int32_t PageCounter = 0;
  bool ShowingPicture = false;
  int32_t PictureIndex = -1;
  Twb_Button* OkButton = nullptr;
  Twb_ModalButton* CloseButton = nullptr;

 private:
  // A press while a picture shows: back to the list, or topic 2's next page.
  void TurnPage();
};

// Kept from the first opening until the program ends, so the selection stays.
inline FormGlobal<Twb_NewInfoForm> NewInfoForm;

// Command 8006 and the system window's help: made and registered when absent, then shown and
// focused.
void OpenNewInfoForm();
