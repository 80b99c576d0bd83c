// The champion-king sign-up window (TZQI_KingForm, "冠军王报名选单"): the 20 team places the
// server knows. A group leader registers his group as a team with an optional password; a player
// outside a group joins a team by its row or its leader's name, leaves it, or lists its members.
// The window only reads the team table and sends requests [0x31][letter]; the server decides.
#pragma once

#include <cstdint>
#include <string>

#include "battle/tournaments/king_list_form.h"
#include "ui/form_global.h"

class TZQI_KingForm : public KingListForm {
 public:
  static constexpr int32_t kShownRows = 14;

  TZQI_KingForm();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The team table changed: all 20 places, focused.
  void Show();
  // Frees the window (the close button, the members query).
  void CloseWindow();

  // The four buttons under the list; Join(0) asks for the leader's name.
  void Register();
  void Join(int32_t team);
  void Leave();
  void Members();

  int32_t TeamCount = 0;    // places holding a team, counted at each draw
  int32_t PendingTeam = 0;  // the team whose password is being asked
  int32_t PanelPicture = -1, UnderlinePicture = -1, LockPicture = -1;

 private:
  // Steps 5 and 6 of joining: a full team is refused, a password asked for.
  void JoinTeam(int32_t team);
  void SetPassword(const std::string& password);
  void DrawRow(int32_t r, uint16_t back, uint16_t front, bool listMembers);
};

inline FormGlobal<TZQI_KingForm> KingForm;

// The own man's name; empty while there is no own man.
std::string KingOwnName();

// The contest messages changed the team table: the window is created and registered first when
// `create` is set and none exists; without one nothing happens. Then Show.
void RefreshKingForm(bool create);
