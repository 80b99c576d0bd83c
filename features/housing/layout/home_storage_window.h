// The read-only list of the furniture a house keeps in storage: a line per furniture kind with
// its total and remaining count, ten lines a page. The server's storage list opens it; it stays
// until the player closes it.
#pragma once

#include <cstdint>
#include <string>

#include "features/housing/layout/storage_list_form.h"
#include "ui/form_global.h"

class TTAL_HomeStoreForm final : public StorageListForm {
 public:
  static constexpr int32_t kRecords = 77;

  TTAL_HomeStoreForm();

 private:
  // A catalogue kind's name by its first model; none for another number.
  std::string KindName(int32_t kind) const override;
  void CloseClicked() override;
};

inline FormGlobal<TTAL_HomeStoreForm> HomeStoreForm;

// Made visible and registered when absent.
TTAL_HomeStoreForm& OpenHomeStoreForm();
// Unregistered, freed at the window manager's next tick, the global emptied.
void CloseHomeStoreForm();
