// The headquarters storage window: the organisation's stock of headquarters objects for the zone
// the player stands in, as the server lists it, a line per kind with its total and what is left.
// The first list for the own map opens it; later lists only refill it; the player closes it.
#pragma once

#include <cstdint>
#include <string>

#include "features/housing/layout/storage_list_form.h"
#include "ui/form_global.h"

class TRusk_ZoneStoreForm final : public StorageListForm {
 public:
  static constexpr int32_t kRecords = 71;

  TRusk_ZoneStoreForm();

 private:
  // 75 stands for 76 and 77 for 78; the name of the first catalogue entry of that base model in
  // the fortress list, then the defence list, then the hall list's 34 kinds; empty for none.
  std::string KindName(int32_t kind) const override;
  void CloseClicked() override;
};

inline FormGlobal<TRusk_ZoneStoreForm> ZoneStoreForm;

// Made visible and registered when absent.
TRusk_ZoneStoreForm& OpenZoneStoreForm();
// Unregistered, freed at the window manager's next tick, the global emptied.
void CloseZoneStoreForm();
