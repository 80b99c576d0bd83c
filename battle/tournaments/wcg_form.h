// The cross-server battle list (TTal_WCGForm): every open battle of the stage controller's table
// with its server, creator, name and player count; the player joins one or creates a new one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;
class Twb_ScrollButton;

class TTal_WCGForm : public Twb_Form {
 public:
  static constexpr int32_t kPageRows = 14;
  // The thumb's track.
  static constexpr int32_t kThumbTop = 42, kThumbBottom = 345;

  // One used battle entry as the list shows it.
  struct Row {
    std::string player;
    std::string server;
    std::string name;
    uint8_t count = 0;
    uint8_t maximum = 0;
    int32_t id = 0;
  };

  TTal_WCGForm();

  void Paint() override;
  // A click selects the shown row under it, or nothing.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void RefreshList();
  void RefreshAndFocus();
  void JoinSelected();
  void AskGameName();
  void CloseWindow();
  void ScrollUp();
  void ScrollDown();
  // The thumb was moved: the offset follows it.
  void ThumbMoved();

  std::vector<Row> Rows;
  int32_t Selected = -1;  // the row's index in Rows, -1 none
  int32_t ShownRows = 0;
  int32_t Offset = 0;  // the first row shown
  Twb_Button* JoinButton = nullptr;
  Twb_Button* CreateButton = nullptr;
  Twb_Button* CloseButton = nullptr;
  Twb_Button* UpButton = nullptr;
  Twb_Button* DownButton = nullptr;
  Twb_ScrollButton* Thumb = nullptr;

 private:
  int32_t RowCount() const { return int32_t(Rows.size()); }
  // Rows shown and the offset kept inside the list.
  void Recount();
  void PlaceThumb();
  int32_t RowUnder(int32_t x, int32_t y) const;  // the shown row's index 0..ShownRows-1, or -1

  int32_t headerPicture_ = -1;
};

// The open list; empty while it is closed.
inline FormGlobal<TTal_WCGForm> WcgForm;

// The list is made, registered, filled and focused unless it is open.
void OpenWcgList();
