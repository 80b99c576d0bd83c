/*
 * Serves the window that lists stored headquarters objects, giving the shared StorageListForm base
 * its record count, its list box, the lookup of a kind's name and the close action.
 */
#include "features/housing/layout/zone_store_form.h"

#include <vector>

#include "features/housing/layout/zone_layout.h"
#include "ui/form_drop.h"

namespace {

constexpr int32_t kZoneStoreHallKinds = 34;  // the hall list's entries past these stay empty

}  // namespace

TRusk_ZoneStoreForm& OpenZoneStoreForm() {
  return RegisteredForm(ZoneStoreForm);
}

void CloseZoneStoreForm() {
  DropForm(ZoneStoreForm);
}

TRusk_ZoneStoreForm::TRusk_ZoneStoreForm()
    : StorageListForm(
          kRecords,
          [](StorageListForm& window) -> TPagedListBox* {
            return new TRusk_ListBox6(&window, window);
          },
          "headquarters storage") {}

std::string TRusk_ZoneStoreForm::KindName(int32_t kind) const {
  if (!ZoneLayout) return {};
  if (kind == 75 || kind == 77) ++kind;
  struct Searched {
    ZoneList list;
    int32_t entries;
  };
  // An entries value of -1 means the whole list; the loop's second bound keeps the hall's 34 from
  // running past a shorter list.
  constexpr Searched kOrder[] = {{ZoneList::kFortress, -1},
                                 {ZoneList::kDefence, -1},
                                 {ZoneList::kHall, kZoneStoreHallKinds}};
  for (const Searched& searched : kOrder) {
    const std::vector<ZoneKindRd>& list = ZoneLayout->Catalogue(searched.list);
    const int32_t entries = searched.entries < 0 ? int32_t(list.size()) : searched.entries;
    for (int32_t i = 0; i < entries && i < int32_t(list.size()); ++i) {
      // TRusk_KDraw::KindName is asked by list and position, so the index of the match goes on,
      // not the kind number.
      if (list[size_t(i)].baseModel == kind) return TRusk_KDraw::KindName(searched.list, i);
    }
  }
  return {};
}

void TRusk_ZoneStoreForm::CloseClicked() {
  CloseZoneStoreForm();
}
