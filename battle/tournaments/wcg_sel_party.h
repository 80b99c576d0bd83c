// The cross-server camp chooser (TTal_WCGSelParty): the sixteen places of the battle the player
// is in, in two columns, each with its camp, confirmation and closed state. The player switches
// his camp and confirms; the leader (the battle's creator) also closes, reopens and empties
// places, sets the map size and the status rule and starts the battle. What it shows follows the
// server: every click is a request, the table and the window's copies change only by the
// activity message.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;
struct WcgBattle;

class TTal_WCGSelParty : public Twb_Form {
 public:
  // What the window keeps of a place's player while the character manager knows him.
  struct Member {
    std::string name;
    int32_t wins = 0, losses = 0, rank = 0;
    std::string server;
    uint8_t closed = 0;
  };

  TTal_WCGSelParty();

  void Paint() override;
  // A click on a place's camp or confirmation box or on the status rule.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Takes the own man's battle; its creator leads it and gets the leader's button places.
  void BindToOwnBattle();
  // The known players of the places, the places' closed flags and the battle's options.
  void LoadMembers();
  void LeaveOrDissolve();
  void StartBattle();
  void CycleMapSize();
  void CloseWindow();

  // The battle (table entry) shown, nothing while none is.
  const WcgBattle* Battle() const;
  // The first place holding the own man, 0 none.
  int32_t OwnPlace() const;

  int32_t BattleIndex = 0;
  uint8_t Leader = 0;
  uint8_t Options = 0;
  std::array<Member, 17> Members{};  // places 1..16
  Twb_Button* LeaveButton = nullptr;
  Twb_Button* StartButton = nullptr;
  Twb_Button* MapSizeButton = nullptr;

 private:
  void PaintPlace(int32_t k, int32_t own, int32_t hinted, int32_t hoverX, int32_t hoverY) const;
  // The named place under the mouse other than the own one, 0 none; its player's line.
  int32_t HintedPlace(int32_t own, int32_t hoverX, int32_t hoverY) const;
  void PaintHint(int32_t k) const;
  void PaintFixedTexts(int32_t hoverX, int32_t hoverY) const;

  struct Pictures {
    int32_t strip = -1, campBox = -1, campOne = -1, campTwo = -1, bottomBar = -1;
    int32_t own = -1, hovered = -1, closed = -1, unconfirmed = -1, confirmed = -1;
  } pictures_;
};

// The open chooser; empty while it is closed.
inline FormGlobal<TTal_WCGSelParty> WcgSelParty;

// The own battle changed: the chooser is made and registered when absent, bound to the own
// battle and filled; the list hides meanwhile.
void OpenWcgSelParty();
