/*
 * Names an event object or an NPC by kind and number and looks that pair up again at each use. The
 * two finders each accept only their own kind, so at most one can answer for a given source, and
 * SourcePresent is true when either does.
 */
#include "world/scene/events/event_source.h"

#include "world/men/managers/npc_manager.h"
#include "world/scene/events/event_objects.h"

EventSource EventSource::OfObject(const TRusk_Object& object) {
  EventSource source;
  source.kind = Kind::kObject;
  source.number = object.Number;
  return source;
}

EventSource EventSource::OfNpc(const Twb_NPC& npc) {
  EventSource source;
  source.kind = Kind::kNpc;
  source.number = npc.ObjectId;
  return source;
}

Twb_NPC* FindSourceNpc(EventSource source) {
  if (source.kind != EventSource::Kind::kNpc || !NpcManager) return nullptr;
  // The search takes 16 bits while the number has 32; without this test 65537 would be cut to 1
  // and find another NPC.
  if (source.number < 0 || source.number > 0xFFFF) return nullptr;
  return NpcManager->FindByObjectId(uint16_t(source.number));
}

const TRusk_Object* FindSourceObject(EventSource source) {
  if (source.kind != EventSource::Kind::kObject || !Rusk_Objects) return nullptr;
  if (source.number < 0 || source.number >= TRusk_objArray::kSlots) return nullptr;
  const TRusk_Object& object = Rusk_Objects->Items[size_t(source.number)];
  return object.Used() ? &object : nullptr;
}

bool SourcePresent(EventSource source) {
  return FindSourceNpc(source) || FindSourceObject(source);
}

EventSource FirstNpcSource() {
  if (!NpcManager) return nullptr;
  for (int32_t i = 0; i < NpcManager->Used; ++i) {
    if (const auto& npc = NpcManager->Items[size_t(i)]) return EventSource::OfNpc(*npc);
  }
  return nullptr;
}
