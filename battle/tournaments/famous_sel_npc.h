// The hireling chooser of the famous-family battle (Ttal_FamousSelNpc): a hireling of the roster
// is hired for the war-loot money its price asks.
#pragma once

#include "battle/tournaments/roster_chooser_form.h"
#include "ui/form_global.h"

class Ttal_FamousSelNpc final : public TRosterChooserForm {
 public:
  // Focused and modal.
  void ShowModal();
  // OK: with war-loot money below the selected hireling's price a notice, else the request and
  // the window closes.
  void Hire();
  void Confirm() override { Hire(); }
  void CloseWindow() override;

 protected:
  int32_t FirstRecord() const override { return 1; }
  int32_t LastRecord() const override;
  // The hirelings fill all three pages.
  bool Paged() const override { return true; }
  std::optional<ShownRecord> Record(int32_t record) const override;
  std::string ColumnText(int32_t record) const override;
  void DrawHeadings() const override;
  void PaintExtras() const override;
};

inline FormGlobal<Ttal_FamousSelNpc> FamousSelNpc;

// The event effect: the chooser is made, registered and shown when none is open.
void OpenFamousSelNpc();
