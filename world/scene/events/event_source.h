// What started a running event or raised a queued effect: a map event object or an NPC, held by
// kind and number so that an NPC removed meanwhile leaves the source none instead of a pointer
// to freed memory.
#pragma once

#include <cstddef>
#include <cstdint>

class TRusk_Object;
class Twb_NPC;

struct EventSource {
  enum class Kind : uint8_t { kNone, kObject, kNpc };

  EventSource() = default;
  EventSource(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): "no source"
  static EventSource OfObject(const TRusk_Object& object);
  static EventSource OfNpc(const Twb_NPC& npc);

  explicit operator bool() const { return kind != Kind::kNone; }
  bool operator==(const EventSource&) const = default;

  Kind kind = Kind::kNone;
  // The object's slot; for an NPC the event object it stands for. Both are the source number
  // an event battle carries.
  int32_t number = 0;
};

// The NPC of the map the source names; nullptr for none, an object, or an NPC no longer there.
Twb_NPC* FindSourceNpc(EventSource source);
// The used event object of the source's slot; nullptr for none, an NPC or a freed slot.
const TRusk_Object* FindSourceObject(EventSource source);
// The source still stands on the map.
bool SourcePresent(EventSource source);
// The NPC manager's first NPC as a source; none without NPCs.
EventSource FirstNpcSource();
