/*
 * Fans one map draw source out to two separate queues, held in a shared pair that is created for
 * the first queue set and freed once both are empty.
 */
#include "features/events/lantern_source.h"

#include <array>
#include <utility>

#include "base/globals.h"

namespace {

using LanternQueues = std::array<DrawSourceFn, 2>;
Global<LanternQueues> Queues;

void QueueBothSets(int32_t viewX, int32_t viewY) {
  if (!Queues) return;
  for (const DrawSourceFn& queue : *Queues)
    if (queue) queue(viewX, viewY);
}

}  // namespace

void SetLanternQueue(LanternSet set, DrawSourceFn queue) {
  // Clearing a set while no pair exists must neither create one nor touch the map.
  if (!queue && !Queues) return;
  if (!Queues) Queues.Create();
  (*Queues)[size_t(set)] = std::move(queue);
  const bool any = (*Queues)[0] || (*Queues)[1];
  if (!any) Queues.Free();
  if (MapCtrl) MapCtrl->SetDrawSource(DrawSource::kLanterns, any ? QueueBothSets : DrawSourceFn());
}
