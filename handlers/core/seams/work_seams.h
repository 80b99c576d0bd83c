// What the work and rest messages reach of subsystems not built yet: the work areas of the map
// (TRusk_Work) and the scripted event run that the rest question finishes. See family_seams.h.
#pragma once

#include <cstdint>
#include <vector>

#include "handlers/families/family_seams.h"

// TRusk_Work, the work spots and farm plots of the current map and the work going on there.
class WorkAreaSeam {
 public:
  virtual ~WorkAreaSeam() = default;
  // The current work kind: 1 wood, 2 fish, 3 dig, 4 farming; 0 none.
  virtual uint8_t CurrentWorkKind() const { return 0; }
  // A work step's yield and life-skill gain. Until the work areas exist the pieces go to the
  // bags (the hand-over to the cart is theirs) and the life skill takes its new values.
  virtual void ApplyWorkResult(uint16_t item, uint8_t count, uint8_t lifeSkill, uint8_t level,
                               int32_t experience);
  virtual void SetSpotAvailable(uint8_t /*kind*/, uint8_t /*spot*/, bool /*available*/) {}
  virtual void SetSpotWorker(int32_t /*worker*/, uint8_t /*plot*/, uint16_t /*seed*/) {}
  virtual void MarkSpotFinished(uint8_t /*plot*/) {}
  virtual void SetSpotBusy(uint8_t /*spot*/, uint8_t /*busy*/) {}
  virtual void SetPlotState(uint8_t /*plot*/, uint8_t /*state*/, uint16_t /*seed*/,
                            uint8_t /*seconds*/) {}
  virtual void ClearCurrentWork() {}
  virtual void StopWork() {}
};
inline Global<WorkAreaSeam> WorkAreaLink;
inline WorkAreaSeam& WorkArea() {
  return SeamOf(WorkAreaLink);
}

// The event pack's run of scripted events (TRusk_EventPack with the scene's effect queue):
// message 125 runs queued events and loads an object's event list.
class EventRunSeam {
 public:
  virtual ~EventRunSeam() = default;
  // Happen1: runs the event for the object; true when the event suspended the run.
  virtual bool Happen1(int32_t /*event*/, void* /*object*/) { return false; }
  // LoadEventList, then the scene queues the object's event effects (QueueEventEffects).
  virtual void LoadEventList(const std::vector<int32_t>& /*events*/, int32_t /*objectId*/) {}
  // The event-blocked mark, cleared by every message 125 for an object.
  virtual void ClearEventBlocked() {}
};
inline Global<EventRunSeam> EventRunLink;
inline EventRunSeam& EventRun() {
  return SeamOf(EventRunLink);
}
