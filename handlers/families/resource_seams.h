// The windows and objects message 189 reaches that are not built yet (see family_seams.h): the
// radar, the permit and repair windows, the advanced-skill controller's own messages, the
// alchemy stove, the stall windows, the quiz and strengthening form, the slot machine, the
// exchange-code windows and the title statues.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "handlers/families/family_seams.h"
#include "world/role/role_stall.h"

struct StallGood {
  uint8_t display = 0;
  uint16_t item = 0;
};

class ResourceWindowsSeam {
 public:
  virtual ~ResourceWindowsSeam() = default;
  // Tmev_Radar: created and registered when absent, its start times now, then Start.
  virtual void StartRadar(uint8_t /*state*/, uint16_t /*resource*/, uint8_t /*startValue*/) {}
  virtual void SetRadarState(uint8_t /*state*/) {}
  // TVorn_ItemNpcManager.UpdateWorkAreas with the list.
  virtual void UpdateWorkAreas(const std::string& /*body*/) {}
  // Tmev_PermitWorkerForm: created and registered when absent, its list, shown.
  virtual void ShowPermitWorkers(uint16_t /*zone*/, const std::vector<std::string>& /*names*/) {}
  // Tmev_HighLevelSkill.HandleServer6 and HandleServer19.
  virtual void HandleServer6(const std::string& /*body*/) {}
  virtual void HandleServer19(const std::string& /*body*/) {}
  // Tmev_HighLevelSkillRepair: opened (created and registered when absent); grids 1-3 show or
  // remove an item (grid 1 also copies the item's component record); the price; closed
  // (modality released, unregistered and freed).
  virtual void OpenRepair() {}
  virtual void ShowInRepairGrid(uint8_t /*grid*/, uint16_t /*id*/, uint16_t /*value*/,
                                uint8_t /*kind*/) {}
  virtual void RemoveFromRepairGrid(uint8_t /*grid*/, uint16_t /*id*/, uint16_t /*value*/,
                                    uint8_t /*kind*/) {}
  virtual void SetRepairPrice(int32_t /*price*/) {}
  virtual void CloseRepair() {}
  // Tmev_GoldStoveForm: its start time now; stopped (start 0, cursor shape 0, command mode off);
  // the next piece composed; the done flag.
  virtual void StartStove() {}
  virtual void StopStove() {}
  virtual void ComposeNext() {}
  virtual void SetStoveDone() {}
  // The stall windows of variant B (false) or K (true): the in/out and price windows update an
  // entry; the trade window shows an offer after clearing; the pending price changes of the
  // price window, and one dropped.
  virtual void UpdateStallEntry(bool /*variantK*/, uint16_t /*id*/, uint16_t /*value*/) {}
  virtual void ShowStallOffer(bool /*variantK*/, const StallEntry& /*entry*/) {}
  virtual std::vector<StallPriceRecord> PendingPrices(bool /*variantK*/) const { return {}; }
  virtual void DropPendingPrice(bool /*variantK*/, uint16_t /*id*/, uint16_t /*value*/) {}
  // The goods of a stall shown as ground items around it by its look.
  virtual void ShowStallGoods(int32_t /*owner*/, int32_t /*x*/, int32_t /*y*/, uint8_t /*look*/,
                              const std::vector<StallGood>& /*goods*/) {}
  // A placed stall's look picture, phrases and sign.
  virtual void SetPlacedStallLook(int32_t /*id*/, const std::vector<std::string>& /*phrases*/,
                                  const std::string& /*sign*/) {}
  // TWex_NormalForm, the quiz and strengthening form.
  virtual bool NormalFormShown() const { return false; }
  virtual uint8_t NormalFormMode() const { return 0; }
  virtual void ShowQuizQuestion(const std::string& /*question*/, uint16_t /*number*/,
                                bool /*doubled*/) {}
  virtual void RefreshNormalForm(uint8_t /*mode*/) {}
  // TVorn_Laba, the slot machine.
  virtual bool SlotMachineExists() const { return false; }
  virtual void SetBonusChance(uint16_t /*chance*/) {}
  // The code-entry window and the exchange window of the exchange codes.
  virtual bool CodeEntryShown() const { return false; }
  virtual void SetCodeEntryValues(int32_t /*first*/, int32_t /*second*/, bool /*clearThird*/) {}
  virtual bool ExchangeWindowShown() const { return false; }
  virtual void CloseExchangeForm() {}
  // The try counter rises; true once it reached the window's try limit.
  virtual bool CountExchangeTry() { return false; }
  // The study window: whether it exists; its waiting flag cleared; closed (modality released,
  // unregistered and freed).
  virtual bool StudyWindowExists() const { return false; }
  virtual void ClearStudyWaiting() {}
  virtual void CloseStudyWindow() {}
};
inline Global<ResourceWindowsSeam> ResourceWindowsLink;
inline ResourceWindowsSeam& ResourceWindows() {
  return SeamOf(ResourceWindowsLink);
}
