// The escort agency's and the post office's job objects and windows (NQV_BodyGaurdHandle,
// NQV_PostOfficeHandle and their list windows), built with the trade subsystem; the handlers
// fill the objects' lists and hand the windows their lines. See family_seams.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "handlers/families/family_seams.h"

// An object consigned to the player (NQV_BodyGaurdSelfBoj).
struct ConsignedObject {
  std::string consignor;
  uint16_t item = 0, value = 0;
  uint8_t variant = 0;
};

// What the post-office job object keeps: the rewards on offer and the carried work item.
struct PostOfficeJobs {
  std::vector<int32_t> rewards;
  uint16_t workItem = 0, workValue = 0;
  uint8_t workVariant = 0;
};

// What the escort-agency job object keeps: the rewards on offer and the consigned objects.
struct EscortAgencyJobs {
  std::vector<int32_t> rewards;
  std::vector<ConsignedObject> objects;
};

class EscortPostSeam {
 public:
  virtual ~EscortPostSeam() = default;
  // The job objects while they exist (the player opened the post office or the agency).
  virtual PostOfficeJobs* PostHandle() { return nullptr; }
  virtual EscortAgencyJobs* EscortHandle() { return nullptr; }
  // Each hides the talk window and shows its window with the lines: the post-office work window
  // not modal; a new escort job list and a new receive window, both modal.
  virtual void ShowPostJobs(const std::vector<std::string>& /*lines*/) {}
  virtual void ShowEscortJobs(const std::vector<std::string>& /*lines*/) {}
  virtual void ShowReceiveObjects(const std::vector<std::string>& /*lines*/) {}
};
inline Global<EscortPostSeam> EscortPostLink;
inline EscortPostSeam& EscortPost() {
  return SeamOf(EscortPostLink);
}
