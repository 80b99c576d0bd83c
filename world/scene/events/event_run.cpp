// Running one event: its conditions tested, then its effects sent to the server for
// confirmation (an event with conditions), reported one by one while an event battle's result
// is awaited, or queued for the scene controller at once.
#include <cstdint>

#include "base/now_time.h"
#include "net/requests_services.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/shell_port.h"
#include "world/role/own_role_id.h"
#include "world/scene/client_switches.h"
#include "world/scene/effects/effect_context.h"
#include "world/scene/events/event_log.h"
#include "world/scene/events/event_objects.h"
#include "world/scene/events/event_pack.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr uint8_t kRunEventFlag = 5;
constexpr uint8_t kBattleEffect = 2;
constexpr uint8_t kFurtherService = 27;
constexpr int32_t kMerchantService = 35;
// The confirmation request counts the conditions in one byte.
constexpr size_t kMaxSentConditions = 255;

bool IsBattle(const TRusk_Effect* effect) {
  return effect && effect->Type == kBattleEffect;
}

bool BattleScreenShort() {
  return Reach<BattleStagePort>().MemoryNotEnough();
}

// The 32-bit value the server checks a confirmation by: the sum of the event's condition and
// effect ids.
int32_t CheckValue(const TRusk_Event& event) {
  // The sum is unsigned so that a large total wraps instead of overflowing a signed int.
  // Conditions 5 and 7 with effect 100 give 112.
  uint32_t sum = 0;
  for (int32_t id : event.ConditionIds) sum += uint32_t(id);
  for (int32_t id : event.EffectIds) sum += uint32_t(id);
  return int32_t(sum);
}

}  // namespace

std::string EventLogAccount() {
  return Reach<ShellPort>().AccountText();
}

void TRusk_EventPack::SetSource(EventSource object) {
  // An empty source leaves the last run's source and number in place.
  if (!object) return;
  Source = object;
  SourceNumber = int16_t(object.number);
}

bool TRusk_EventPack::RunObjectEvents(const TRusk_Object& object, EventSource source) {
  // The list is copied and PendingIndex keeps the place in it, so that TryNextPending can later go
  // on with the events after the one that ran.
  PendingEvents = object.Events;
  for (size_t j = 0; j < PendingEvents.size(); ++j) {
    PendingIndex = int32_t(j);
    // A refused event passes the turn to the next one. EventRan is not cleared here, so one set
    // before the call also ends the list after its first event.
    if (Happen1(PendingEvents[j], source) || EventRan) return true;
  }
  return false;
}

bool TRusk_EventPack::Happen1(int32_t e, EventSource o) {
  if (e == -1) {
    LogEventLine("TRusk_EventPack.Happen1(EventID=%d)! account=%s", e);
    return false;
  }
  const TRusk_Event* event = EventTable.Find(e);
  if (!event) {
    LogEventLine("TRusk_EventPack.Happen1(EventID=%d)! account=%s", e);
    return false;
  }
  if (!event->Status) {
    LogEventLine("TRusk_EventPack.Happen1(Rusk_Event.EventTable.Items[%d].Status=关)! account=%s",
                 e);
    return false;
  }
  // TestConditions only ever sets this flag, and SendOrQueue picks its way by it. Left set from an
  // earlier event, it would send an event without conditions to the server.
  HasConditions = false;
  if (!TestConditions(*event)) return false;
  return SendOrQueue(e, *event, o, false);
}

// HasConditions stays as the starting event left it, so a follow-up without conditions of its own
// still goes through Confirm when the flag is set.
bool TRusk_EventPack::RunEvent(int32_t e, EventSource o) {
  const TRusk_Event* event = EventTable.Find(e);
  if (!event || !TestConditions(*event)) return false;
  return SendOrQueue(e, *event, o, true);
}

void TRusk_EventPack::RunEventByNumber(int32_t e) {
  const int32_t id = OwnRoleId();
  if (GmSwitch == 0 || !(id <= 1100 || (id >= 2750001 && id <= 2750005)) || e < 0) return;
  const TRusk_Event* event = EventTable.Find(e);
  if (!event) return;
  SendOrQueue(e, *event, FirstNpcSource(), false);
}

bool TRusk_EventPack::SendOrQueue(int32_t e, const TRusk_Event& event, EventSource o,
                                  bool merchantTest) {
  EffectIds.clear();
  SetSource(o);
  // Conditions come first: an event that has them is confirmed by the server even while a battle's
  // result is awaited.
  if (HasConditions) return Confirm(e, event);
  if (WaitResult) return ReportResult(e, event);
  return QueueLocally(e, event, o, merchantTest);
}

bool TRusk_EventPack::Confirm(int32_t e, const TRusk_Event& event) {
  ServiceRequests* sender = ServiceSender();
  // The list sent is the last tested one: a game master's run keeps that of an earlier event.
  if (ConditionIds.size() > kMaxSentConditions) {
    LogEventLine("TRusk_EventPack.Happen1(EventID=%d, conditions=%d)! account=%s", e,
                 int32_t(ConditionIds.size()));
    WaitServer = Busy = false;
    if (sender) sender->SendFlag36Set(kRunEventFlag);
    return false;
  }
  EffectIds.assign(event.EffectIds.size(), 0);
  // The wait starts before the effects are checked, so each refusal below must end it and set the
  // flag again. On success both stay set after the return, until the answer is handled.
  WaitServer = Busy = true;
  BusySince = wb_NowTime;
  if (sender) sender->SendFlag36Clear(kRunEventFlag);
  // Ids are filled in as they are checked. With effects 10, 20 and 30, where 20 is a battle that
  // lacks memory, EffectIds is left as 10, 20, 0.
  for (size_t i = 0; i < event.EffectIds.size(); ++i) {
    EffectIds[i] = event.EffectIds[i];
    if (IsBattle(EffectTable.Find(EffectIds[i])) && BattleScreenShort()) {
      WaitServer = Busy = false;
      BusySince = wb_NowTime;
      if (sender) sender->SendFlag36Set(kRunEventFlag);
      return false;
    }
  }
  if (sender) sender->SendEventRun(e, CheckValue(event), ConditionIds, EffectIds);
  EventRan = true;
  return true;
}

bool TRusk_EventPack::ReportResult(int32_t e, const TRusk_Event& event) {
  // Each effect is sent as soon as it is checked, so those before a refused battle have already
  // gone out.
  for (int32_t id : event.EffectIds) {
    if (IsBattle(EffectTable.Find(id)) && BattleScreenShort()) {
      LogEventLine("TRusk_EventPack.Happen1(FWaitResult: LUMEK.MemoryNotEnough())!　account=%s");
      return false;
    }
    if (ServiceRequests* sender = ServiceSender()) sender->SendEventAnswer(e, id);
  }
  EventRan = true;
  return true;
}

bool TRusk_EventPack::QueueLocally(int32_t e, const TRusk_Event& event, EventSource o,
                                   bool merchantTest) {
  WorkEffect.Reset();
  for (int32_t id : event.EffectIds) {
    const TRusk_Effect* effect = EffectTable.Find(id);
    // Find tests the table's capacity, not its Count: an id past the loaded records still yields a
    // record, and only one outside the table is skipped.
    if (!effect) continue;
    if (IsBattle(effect) && BattleScreenShort()) {
      LogEventLine("TRusk_EventPack.Happen1(LUMEK.MemoryNotEnough())!　account=%s");
      return false;
    }
    if (merchantTest && effect->Type == kFurtherService && effect->Param == kMerchantService &&
        !IsMerchant()) {
      EffectNotice("你不是商人");
      return false;
    }
    // Effects go into the queue one at a time. A refusal at a later effect returns false but
    // leaves the earlier ones queued.
    if (SceneCtrl) SceneCtrl->PushEffect(o).CopyFrom(*effect, e);
  }
  // An event without effects also gets here and counts as run, which ends the list in
  // RunObjectEvents.
  EventRan = true;
  return true;
}
