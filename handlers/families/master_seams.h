// The teaching windows, the strong box's dialogs and the porter window that the master family
// reaches, not built yet (see family_seams.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "handlers/families/family_seams.h"
#include "handlers/families/master_state.h"

class MasterWindowsSeam {
 public:
  virtual ~MasterWindowsSeam() = default;
  // TVorn_StudyWugon made anew in mode 1 with the master's list, then ShowOwnSkills(1).
  virtual void OpenStudyWindow(const std::vector<TeachEntry>& /*entries*/,
                               const std::string& /*master*/) {}
  // Tmev_WuGonTrainInfo, the teaching offer window: created and registered when absent; its
  // text, and its list's count as the scroll range.
  virtual void ShowOfferText(const std::string& /*text*/) {}
  virtual void SetOfferCount(int32_t /*count*/) {}
  // Tmev_WuGonTrain, the master's own teaching window: created when absent; its scroll range.
  virtual void SetTeachingCount(int32_t /*count*/) {}
  // Tmev_ApplyStrongBox in mode 0, created and registered when absent.
  virtual void ShowStrongBoxDialog() {}
  // Tmev_SaveStuffForm, the storage and porter window: shown in mode 0; the server's fee for one
  // piece of the item it is storing, which the window's own questions follow.
  virtual void ShowPorter() {}
  virtual void StorageFeeAnswered(uint16_t /*item*/, int32_t /*fee*/) {}
};
inline Global<MasterWindowsSeam> MasterWindowsLink;
inline MasterWindowsSeam& MasterWindows() {
  return SeamOf(MasterWindowsLink);
}
