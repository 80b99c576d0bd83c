/*
 * Supplies what the shared storage list needs for the home: the record count, the list box, a
 * furniture name for each kind and the closing of the window.
 */
#include "features/housing/layout/home_storage_window.h"

#include "features/housing/layout/home_catalogue.h"
#include "ui/form_drop.h"

TTAL_HomeStoreForm& OpenHomeStoreForm() {
  return RegisteredForm(HomeStoreForm);
}

void CloseHomeStoreForm() {
  DropForm(HomeStoreForm);
}

TTAL_HomeStoreForm::TTAL_HomeStoreForm()
    : StorageListForm(
          kRecords,
          [](StorageListForm& window) -> TPagedListBox* { return new TTAL_ListBox6(&window, window); },
          "home storage") {}

std::string TTAL_HomeStoreForm::KindName(int32_t kind) const {
  static const HomeCatalogue catalogue;
  // Checked before the cast, which would wrap 65537 to model 1.
  if (kind < 0 || kind > 0xFFFF) return {};
  const int32_t index = catalogue.IndexOfFirstModel(uint16_t(kind));
  return index < 0 ? std::string() : HomeCatalogue::Name(index);
}

void TTAL_HomeStoreForm::CloseClicked() {
  CloseHomeStoreForm();
}
