// The duel-role chooser of the scripted duels (TEminentFight_SelectNpc): in mode 0 the player
// joins one of the two sides of the team duel as one of roles 1..21, in mode 1 the player plays
// one of the two roles (22, 23) of the fixed duel.
#pragma once

#include <cstdint>

#include "battle/tournaments/roster_chooser_form.h"
#include "ui/form_global.h"

class TEminentFight_SelectNpc final : public TRosterChooserForm {
 public:
  static constexpr uint8_t kTeamDuel = 0, kFixedDuel = 1;

  // Stores side and mode, focuses the window and makes it modal.
  void ShowMode(int32_t side, uint8_t mode);
  // OK: the choice goes to the server without a check of its own, with a notice; then closed.
  void Confirm() override;
  void CloseWindow() override;

  uint8_t Mode = kTeamDuel;
  int32_t Side = 1;

 protected:
  int32_t FirstRecord() const override;
  int32_t LastRecord() const override;
  bool Paged() const override { return Mode == kTeamDuel; }
  std::optional<ShownRecord> Record(int32_t record) const override;
  std::string ColumnText(int32_t record) const override;
  void DrawHeadings() const override;
  void DrawSelectedExtras(int32_t record) const override;
};

inline FormGlobal<TEminentFight_SelectNpc> EminentFightSelect;

// Event effects and the NPC service: the chooser is made, registered and shown on a side (1, 2)
// and mode (0, 1) when none is open; mode 1 starts on role 22.
void OpenEminentFightSelect(int32_t side, int32_t mode);
