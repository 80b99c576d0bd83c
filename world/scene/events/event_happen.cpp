// The events of a map object run when the own man steps on it or clicks it: refused while
// another run waits for the server, a battle result or a talk, while the scene changes, and
// for trigger areas and monsters while effects are queued; then by the object's kind.
#include <cstdint>

#include "ui/ports/chat_port.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/scene/effects/effect_context.h"
#include "world/scene/events/event_log.h"
#include "world/scene/events/event_objects.h"
#include "world/scene/events/event_pack.h"
#include "world/scene/scene_ctrl.h"

namespace {

// A role carrying this many items in all, and this many outside the last bag, takes no more.
constexpr int32_t kFullAllItems = 386, kFullBagItems = 286;
// On these maps an NPC's events run without the test for room in the bags.
constexpr int32_t kFirstOpenNpcMap = 17011, kLastOpenNpcMap = 17090;

// Both limits must be reached before the role counts as full: 390 items in all with 280 of them
// outside the last bag still leave room. Without a role there is nothing to refuse.
bool RoleHasRoom() {
  return !wb_Role1 || wb_Role1->CountAllItems() < kFullAllItems ||
         wb_Role1->CountBagItems() < kFullBagItems;
}

void NoticeFull() {
  static const std::string kFull = "身上物品已满";
  // While the chat log still holds the line it is not shown again, so repeated clicks on an NPC do
  // not pile up notices.
  if (!Reach<ChatPort>().LogHoldsLine(kFull)) EffectNotice(kFull);
}

}  // namespace

// Returns true when the object's events were run. The guards go from the state of the whole pack
// to that of the single object, and the slot number is checked before it is used as an index. A
// wait for the server is refused without a log line, unlike the other waits.
bool TRusk_EventPack::Happen(int32_t n, EventSource o) {
  EventRan = false;
  if (WaitServer) return false;
  if (WaitResult) {
    LogEventLine("TRusk_EventPack.Happen(FWaitResult, ObjID=%d)! account=%s", n);
    return false;
  }
  if (Talking) {
    LogEventLine("TRusk_EventPack.Happen(CloseFight, ObjID=%d)! account=%s", n);
    return false;
  }
  if (SceneCtrl && (SceneCtrl->awaitingArrival || SceneCtrl->sceneChangePending)) {
    LogEventLine("TRusk_EventPack.Happen(ObjID=%d, SceChanging=%d, SendChangeScene=%d)! account=%s",
                 n, int32_t(SceneCtrl->awaitingArrival), int32_t(SceneCtrl->sceneChangePending));
    return false;
  }
  if (!Rusk_Objects || n < 0 || n >= TRusk_objArray::kSlots) return false;
  const TRusk_Object& object = Rusk_Objects->Items[size_t(n)];
  if (!object.Used()) return false;
  // Counted once for both tests below. NPCs and encounter areas are not held back by queued
  // effects.
  const int32_t queued = SceneCtrl ? SceneCtrl->EffectCount() : 0;
  if (queued > 0 && object.Kind == TRusk_Object::kTrigger) {
    LogEventLine("TRusk_EventPack.Happen(ObjID=%d, EffCount=%d, objtype=0)! account=%s", n, queued);
    return false;
  }
  if (queued > 0 && object.Kind == TRusk_Object::kMonster) {
    LogEventLine("TRusk_EventPack.Happen(ObjID=%d, EffCount=%d, objtype=3)! account=%s", n, queued);
    return false;
  }
  if (object.Kind == TRusk_Object::kEncounter) {
    // EncounterRuns must stay behind the guards above and be asked once per step: it draws random
    // numbers, resets the walked or sailed distance and can raise the encounter stage, even when
    // it answers false.
    if (!EncounterRuns(n, object) || !RunObjectEvents(object, o)) return false;
    FromObjectKind3 = false;
    return true;
  }
  return HappenOnObject(n, object, o);
}

// Runs the three kinds that need no dice; any other kind is refused before a line is logged.
// FromObjectKind3 is written after a successful run, so a refused one leaves the value of the run
// before.
bool TRusk_EventPack::HappenOnObject(int32_t n, const TRusk_Object& object, EventSource o) {
  const int32_t kind = object.Kind;
  if (kind != TRusk_Object::kTrigger && kind != TRusk_Object::kNpc &&
      kind != TRusk_Object::kMonster)
    return false;
  LogEventLine("TRusk_EventPack.Happen(objType = %d, ObjID=%d)! account=%s", kind, n);
  if (kind == TRusk_Object::kTrigger) {
    if (!RunObjectEvents(object, o)) return false;
    FromObjectKind3 = false;
    return true;
  }
  if (kind == TRusk_Object::kNpc) {
    const Twb_Man* own = GetOwnMan();
    const int32_t map = own ? own->map : 0;
    if (map >= kFirstOpenNpcMap && map <= kLastOpenNpcMap) {
      LogEventLine(
          "TRusk_EventPack.Happen(objType(1) = %d, ObjID=%d, wb_Mans.MyRole.NowMap=%d)! "
          "account=%s",
          kind, n, map);
    } else if (RoleHasRoom()) {
      LogEventLine("TRusk_EventPack.Happen(objType(2) = %d, ObjID=%d)! account=%s", kind, n);
    } else {
      NoticeFull();
      return false;
    }
    if (!RunObjectEvents(object, o)) return false;
    FromObjectKind3 = false;
    return true;
  }
  // A merchant does not set off monster objects. EncounterRuns has the same rule for encounter
  // areas.
  if (IsMerchant()) {
    const Twb_Man* own = GetOwnMan();
    LogEventLine("TRusk_EventPack.Happen(items[%d].objType=%d, FBody=%d)! account=%s", n, kind,
                 own ? int32_t(own->GetLook()) : 0);
    return false;
  }
  // The source is built from the monster object itself; the caller's `o` is not used for this
  // kind.
  if (!RunObjectEvents(object, EventSource::OfObject(object))) return false;
  FromObjectKind3 = true;
  return true;
}
