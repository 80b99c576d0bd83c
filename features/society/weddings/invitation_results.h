// The list of the names the wedding invitations went to, each "成功" (delivered) or "失败"
// (not delivered): filled by a success result, grown by failure results.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/form_global.h"

class Twb_Button;
class Twb_CloseButton;
class Twb_ScrollButton;

// The names of a result payload, [length:1][name] to its end; a cut entry ends it (logged).
std::vector<std::string> ReadInvitationNames(std::string_view payload);

class TVorn_RcvInvit : public Twb_Form {
 public:
  static constexpr int32_t kRows = 12;
  static constexpr int32_t kThumbTop = 78, kThumbBottom = 300;

  TVorn_RcvInvit();
  ~TVorn_RcvInvit() override;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void LoadSuccesses(std::string_view payload);
  void AddFailures(std::string_view payload);
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void UpdateThumb();
  void CloseWindow();
  // The shown row under the point; -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;

  std::vector<std::string> Names;
  std::vector<std::string> States;
  int32_t EntryCount = 0;
  int32_t FirstEntry = 0;
  int32_t RowsShown = 0;
  int32_t SelectedEntry = -1;
  int32_t TrackPicture = -1;
  Twb_CloseButton* CloseButton = nullptr;
  Twb_Button* UpButton = nullptr;
  Twb_Button* DownButton = nullptr;
  Twb_ScrollButton* Thumb = nullptr;

 private:
  void AddNames(std::string_view payload, const char* state);
  void DrawRow(int32_t row, uint16_t colour, uint16_t back) const;
};

inline FormGlobal<TVorn_RcvInvit> RcvInvitForm;

// A success result: the list made and registered (emptied when one is open) and filled.
void LoadInvitationSuccesses(const std::string& payload);
// A failure result joins the open list; false when none is open.
bool AddInvitationFailures(const std::string& payload);
