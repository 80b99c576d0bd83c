// The house interior's parts the home messages drive and that are not built yet: the home editor
// (TTAL_KBuildingNPC) with its layout (TTAL_KDraw), and the home windows: the work window, the
// home storage, the cabinet and bookcase windows and the authorised-persons list. Default: no
// furniture, no windows, nothing done.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "handlers/families/family_seams.h"

struct HomeStoreSlot {
  uint8_t slot = 0;
  uint16_t item = 0;
};

class HomeEditorSeam {
 public:
  virtual ~HomeEditorSeam() = default;
  // The kind word of placed furniture `number` (1-120) of interior slot `slot` (0-119).
  virtual uint16_t FurnitureKind(uint8_t /*slot*/, uint8_t /*number*/) const { return 0; }

  // Arranging: the work window (TTAL_HomeWorkForm) is created and registered when missing, the
  // editor counts the pieces placed in the slot (CountFurnitureKinds).
  virtual void OpenHomeWork(uint8_t /*slot*/) {}
  virtual void AddStock(uint8_t /*kind*/, uint16_t /*count*/) {}
  // The work window's list is emptied, then takes the placed pieces one by one.
  virtual void ClearListEntries() {}
  virtual void AddListEntry(uint16_t /*kind*/, uint8_t /*b1*/, uint8_t /*b2*/) {}
  // RebuildPlacedObjects.
  virtual void RebuildPlacedObjects() {}
  // LoadModel 0, then SaveLayoutCopy: the copy a cancelled edit restores.
  virtual void SaveLayoutCopy() {}
  virtual void CommitArrangement() {}

  // The home storage window (TTAL_HomeStoreForm): created visible with the slots and registered
  // when missing; ShowStore refreshes it in every case.
  virtual bool StoreWindowExists() const { return false; }
  virtual void CreateStoreWindow(const std::vector<HomeStoreSlot>& /*slots*/) {}
  virtual void ShowStore() {}

  // The interior: ClearLayout of the slot, SelectHouseModel per piece, RefreshVisibility.
  virtual void ClearLayout(uint8_t /*slot*/) {}
  virtual void SelectHouseModel(uint8_t /*model*/, uint8_t /*x*/, uint8_t /*y*/) {}
  virtual void RefreshVisibility() {}
  // SetupHouseInterior for the map, KeepFloorStamp, the interior style, BuildWalkMask.
  virtual void SetupHouseInterior(uint16_t /*map*/, uint8_t /*style*/) {}

  // A cabinet or bookcase handler was created: its window opens and asks the server for the
  // furniture's contents.
  virtual void OpenFurnitureWindow(bool /*bookcase*/, uint8_t /*number*/) {}
  // TAL_PlayerBoxItemForm.SetMode / TAL_PlayerBookItemForm.SetMode.
  virtual void SetFurnitureMode(bool /*bookcase*/, uint8_t /*mode*/) {}

  // Tmev_PermitFriListForm, created and registered once: the flag, the names appended, and
  // ShowList when `show`.
  virtual void FillPermitList(bool /*flag*/, const std::vector<std::string>& /*names*/,
                              bool /*show*/) {}

  // The layout's upper-floor door state of the interior the own man stands in.
  virtual void SetDoorState(uint8_t /*state*/) {}
};
inline Global<HomeEditorSeam> HomeEditorLink;
inline HomeEditorSeam& HomeEditor() {
  return SeamOf(HomeEditorLink);
}

// The stall windows: the buy-up stall (Tmev_RegraterForm) and the sales stall's owner side
// (Tmev_ChandleryForm) and visitor side (Tmev_Chandlery_BuyerForm). Their lists are the model's
// (features/housing/home_stalls.h).
enum class HomeStallWindow : uint8_t { kBuyUp, kSalesOwner, kSalesVisitor };

// The housing windows of the handlers: the house card (Tmev_homeAttForm), the offer's answer
// window (Tmev_TradeAnsForm), the house command menu (Tmev_PickUpForm), the stall windows and the
// game board (Tmev_Game_BoardForm). Default: none exists.
class HousingWindowsSeam {
 public:
  virtual ~HousingWindowsSeam() = default;
  // The house command menu: created when missing (not registered) with its counts of own plots
  // and houses; freed; registered and popped up.
  virtual void CreatePickUpMenu(uint8_t /*plots*/, uint8_t /*houses*/) {}
  virtual void FreePickUpMenu() {}
  virtual void PopupPickUpMenu() {}
  // The command panel's house-command flag.
  virtual void ClearHouseCommandFlag() {}
  // A stall window: created and registered once; shown with its list.
  virtual void OpenStall(HomeStallWindow /*window*/) {}
  virtual void ShowStall(HomeStallWindow /*window*/) {}
  virtual bool StallOpen(HomeStallWindow /*window*/) const { return false; }
  // The game board: created and registered once, then ShowGames.
  virtual void OpenGameBoard() {}
  // The house card is hidden, unregistered and forgotten.
  virtual void CloseHouseCard() {}
  // The answer window, created and registered when missing, asks the player and sends the answer.
  virtual void AskTrade(uint16_t /*map*/, int32_t /*value1*/, uint8_t /*kind*/,
                        int32_t /*value2*/) {}
};
inline Global<HousingWindowsSeam> HousingWindowsLink;
inline HousingWindowsSeam& HousingWindows() {
  return SeamOf(HousingWindowsLink);
}
