// The building-material shop (TRusk_ZoneStoreResForm): stone, charcoal, steel and wood chosen in
// steps of 10,000 units, the total price and one purchase request. An NPC service opens it and
// its event effect runs until the window closes.
#pragma once

#include <cstdint>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class TRusk_ZoneStoreResForm : public Twb_Form {
 public:
  static constexpr int32_t kStep = 10000;
  // The materials in the window's order; the wire codes differ from it.
  enum Material : int32_t { kStone, kCharcoal, kSteel, kWood, kMaterials };

  TRusk_ZoneStoreResForm();
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // Made and registered when missing, shown, focused and modal; the NPC service's opener.
  static void Open();
  void ShowModal();
  // The plus and minus buttons: an amount never goes below 0, and a plus that would take the
  // total past the 32-bit range is ignored.
  void StepAmount(Material material, int32_t delta);
  int32_t ComputeTotal() const;
  void Buy();
  // Finishes the event effect and frees the window; nothing is sent.
  void Close();

  int32_t StoneAmount = 0;
  int32_t CharcoalAmount = 0;
  int32_t SteelAmount = 0;
  int32_t WoodAmount = 0;
  int32_t Total = 0;
};

inline FormGlobal<TRusk_ZoneStoreResForm> ZoneStoreResForm;
