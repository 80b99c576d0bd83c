// The teaching windows, the strong box's dialogs and the porter window that the master family
// reaches, not built yet (see family_seams.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "handlers/family_seams.h"
#include "handlers/master_state.h"

class MasterWindowsSeam {
 public:
  virtual ~MasterWindowsSeam() = default;
  // TVorn_StudyWugon made anew in mode 1 with the master's list, then ShowOwnSkills(1).
  virtual void OpenStudyWindow(const std::vector<TeachEntry>& /*entries*/, const std::string& /*master*/) {}
  // Tmev_WuGonTrainInfo, the teaching offer window: created and registered when absent; its
  // text, and its list's count as the scroll range.
  virtual void ShowOfferText(const std::string& /*text*/) {}
  virtual void SetOfferCount(int32_t /*count*/) {}
  // Tmev_WuGonTrain, the master's own teaching window: created when absent; its scroll range.
  virtual void SetTeachingCount(int32_t /*count*/) {}
  // Tmev_ApplyStrongBox in mode 0, created and registered when absent.
  virtual void ShowStrongBoxDialog() {}
  // Tmev_SaveStuffForm, the porter window: shown in mode 0; its fee and item name; whether it
  // stores in bulk, marked a single piece, what it prepared and what is available; the store.
  virtual void ShowPorter() {}
  virtual void SetPorterFee(int32_t /*fee*/, const std::string& /*itemName*/) {}
  virtual bool PorterBulk() const { return false; }
  virtual bool PorterSinglePiece() const { return false; }
  virtual int32_t PorterPrepared() const { return 0; }
  virtual int32_t PorterAvailable() const { return 0; }
  virtual void StoreConfirmed(int32_t /*quantity*/) {}
};
inline Global<MasterWindowsSeam> MasterWindowsLink;
inline MasterWindowsSeam& MasterWindows() { return SeamOf(MasterWindowsLink); }
