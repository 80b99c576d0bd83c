// What the result notices and the party invitation reach of subsystems not built here: the
// store and the escort and post errands and the play assistant's automatic composing. See
// family_seams.h.
#pragma once

#include <cstdint>
#include <string>

#include "base/globals.h"
#include "handlers/families/family_seams.h"

// The store window and its stock record (TRusk_Store_Form, TRusk_Store), the escort-agency and
// post-office handles (NQV_BodyGaurdHandle, NQV_PostOfficeHandle) and the NPC talk window
// (Twb_TalkForm) the errands are given in.
class ErrandsSeam {
 public:
  virtual ~ErrandsSeam() = default;
  virtual bool StoreWindowOpen() const { return false; }
  // The stock record's idleMark := 1: no store request waits for its answer.
  virtual void SetStoreReady() {}
  // Each frees its handle; false when there was none.
  virtual bool FreeEscortHandle() { return false; }
  virtual bool FreePostHandle() { return false; }
  virtual void HideTalkWindow() {}
};
inline Global<ErrandsSeam> ErrandsLink;
inline ErrandsSeam& Errands() {
  return SeamOf(ErrandsLink);
}

// The play assistant's automatic composition of the headquarters' goods.
class AssistantSeam {
 public:
  virtual ~AssistantSeam() = default;
  // While it runs, its check box is cleared, which stops it.
  virtual void StopAutoCompose() {}
  // While it runs, its success count gains one and its label shows "成功：" and the count.
  virtual void CountComposeSuccess() {}
  // While it runs, its failure count gains one and its label shows "失败：" and the count.
  virtual void CountComposeFailure() {}
};
inline Global<AssistantSeam> AssistantLink;
inline AssistantSeam& Assistant() {
  return SeamOf(AssistantLink);
}
