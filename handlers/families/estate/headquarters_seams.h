// The headquarters windows and the layout editor that message 180 fills, built with the
// organisations' and the building subsystems. See family_seams.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "handlers/families/family_seams.h"

struct HeadquartersBid {
  std::string organisation;
  int64_t price = 0;
};

// One kind of material in the headquarters storage list.
struct HeadquartersStoreEntry {
  uint8_t code = 0;
  uint16_t total = 0, used = 0;
};

class HeadquartersSeam {
 public:
  virtual ~HeadquartersSeam() = default;
  // TVorn_OrgCompetePrice: made, registered and filled with the title and the numbered bids.
  virtual bool BidWindowOpen() const { return false; }
  virtual void ShowBids(const std::string& /*title*/,
                        const std::vector<HeadquartersBid>& /*bids*/) {}
  // TVorn_ItemForm of kind 1, the stock: amounts stored in the open window, or a new one shown.
  virtual bool StockWindowOpen() const { return false; }
  virtual void SetStockAmounts(const std::vector<int32_t>& /*amounts*/) {}
  virtual void ShowStock(const std::vector<int32_t>& /*amounts*/) {}
  // TRusk_ZoneWorkForm: made and registered when absent (its scroll buttons hidden on a
  // headquarters map); each object code's work value.
  virtual void OpenWorkWindow(bool /*hideScrollButtons*/) {}
  virtual void SetWorkValue(uint8_t /*code*/, uint16_t /*value*/) {}
  // The layout: RebuildZoneObjects, TRusk_KDraw.LoadModel with model 0, a new layout asked for
  // (StartZoneLayoutEdit) and the placed models cleared; the scene services place the models
  // and build the zone scene and walk mask again.
  virtual void RebuildZoneObjects() {}
  virtual void LoadLayoutModel(int32_t /*model*/) {}
  virtual void StartZoneLayoutEdit() {}
  virtual void ClearZoneLayout() {}
  // TRusk_ZoneStoreForm: made visible with the entries and registered when absent; ShowList in
  // every case.
  virtual bool ZoneStoreWindowOpen() const { return false; }
  virtual void OpenStoreWindow(const std::vector<HeadquartersStoreEntry>& /*entries*/) {}
  virtual void ShowStoreList() {}
  // TRusk_BoxSelectMenu: a new cabinet menu, visible and registered.
  virtual void OpenCabinetMenu() {}
};
inline Global<HeadquartersSeam> HeadquartersLink;
inline HeadquartersSeam& Headquarters() {
  return SeamOf(HeadquartersLink);
}
