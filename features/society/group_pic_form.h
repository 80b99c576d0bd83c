// The own group's portraits in the screen's top-left corner: the leader, then up to six
// members on a 38-pixel pitch, each portrait naming its man when the mouse rests on it. In a
// battle every portrait gets a life bar, and in one special battle its commanders a red mark.
#pragma once

#include <cstdint>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class TLUMEK_Fight;
class Twb_Man;

class TRusk_GroupPicForm : public Twb_Form {
 public:
  static constexpr int32_t kPitch = 38;
  static constexpr int32_t kBarLength = 36;

  TRusk_GroupPicForm();

  void Draw(Twb_MenuHandler& handler) override;
  void ShowHint() override;

  // The life-bar length 0..36 of the battle's player fighter with the man id; 0 without one.
  static int32_t GetFighterLife(const TLUMEK_Fight* fight, int32_t id);
  // The bar's colour by its length: green, yellow, then red below 10.
  static uint16_t LifeColour(int32_t length);

 private:
  // Slot 0 is the leader's, slot j the member j - 1's.
  void DrawSlot(const Twb_Man& man, int32_t slot, bool battle);
};

// Whether the man id is one of the first four commanders in the kind-14 battle on map 1739700:
// the server writes their ids as the values of the third marker list's first four entries.
bool IsBattleCommander(const TLUMEK_Fight* fight, int32_t id);

inline FormGlobal<TRusk_GroupPicForm> GroupPicForm;

void CreateGroupPicWindow();
void FreeGroupPicWindow();
