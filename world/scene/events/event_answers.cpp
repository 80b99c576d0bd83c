// What ends a wait of a running event: the server's answer to a confirmation, a battle's
// result, a mini-game's end, or the battle sender giving the result up.
#include <cstdint>
#include <cstdio>

#include "base/file_log.h"
#include "net/requests_services.h"
#include "world/scene/events/event_log.h"
#include "world/scene/events/event_pack.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr uint8_t kAnswerEventFlag = 5;
constexpr int32_t kLastEventId = 0xFFFF;
constexpr size_t kEventIdSize = 4, kEffectIdSize = 2;

void SendEventFlagSet() {
  if (ServiceRequests* sender = ServiceSender()) sender->SendFlag36Set(kAnswerEventFlag);
}

// Little-endian: the byte at `at` is the lowest, so the bytes 34 12 (hex) give 0x1234. The cast
// through uint8_t keeps a char of 0x80 or more from spreading its sign over the higher bits. No
// bounds are checked here: the caller has to know that at + width lies within the bytes.
uint32_t ReadLe(std::string_view bytes, size_t at, size_t width) {
  uint32_t value = 0;
  for (size_t i = 0; i < width; ++i) value |= uint32_t(uint8_t(bytes[at + i])) << (8 * i);
  return value;
}

void LogAnswerFault(const char* what, size_t size) {
  char line[160];
  std::snprintf(line, sizeof line, "message 125: %s (%zu bytes); skipped", what, size);
  WriteErrorLog(line);
}

}  // namespace

void TRusk_EventPack::SetEffectList(int32_t count, std::string_view payload) {
  EffectIds.clear();
  if (count <= 0) return;
  const size_t carried = payload.size() / kEffectIdSize;
  if (size_t(count) > carried) {
    LogAnswerFault("more effect ids named than carried", payload.size());
    count = int32_t(carried);
  }
  for (int32_t i = 0; i < count; ++i)
    EffectIds.push_back(int32_t(ReadLe(payload, size_t(i) * kEffectIdSize, kEffectIdSize)));
}

// Carries on behind PendingIndex, which is stored before the event is run, so a later call starts
// with the one after it. EventRan is how the run reports back: the first event that sets it ends
// the search with true, and false means that the list is used up.
bool TRusk_EventPack::TryNextPending() {
  EventRan = false;  // the confirmed event set it
  for (int32_t i = PendingIndex + 1; i >= 0 && i < int32_t(PendingEvents.size()); ++i) {
    PendingIndex = i;
    Happen1(PendingEvents[size_t(i)], Source);
    if (EventRan) return true;
  }
  return false;
}

void TRusk_EventPack::ServerAnswered(std::string_view payload) {
  if (payload.size() < kEventIdSize) {
    LogAnswerFault("shorter than its event id", payload.size());
    WaitServer = false;
    return;
  }
  const uint32_t eventId = ReadLe(payload, 0, kEventIdSize);
  // Such an id ends the wait and nothing else: Busy and EffectIds stay as they were, and no flag
  // is sent.
  if (eventId > uint32_t(kLastEventId)) {
    WaitServer = false;
    return;
  }
  Busy = false;
  const std::string_view ids = payload.substr(kEventIdSize);
  if (ids.size() % kEffectIdSize != 0) LogAnswerFault("an effect id cut short", payload.size());
  // Covers an answer without effect ids and one with a single stray byte, as 5 bytes in all leave
  // 1 behind the event id. The pending events get their turn then; when one runs, the return
  // leaves WaitServer and EffectIds as that run left them.
  if (ids.size() < kEffectIdSize) {
    WaitServer = false;
    SendEventFlagSet();
    if (TryNextPending()) return;
    EffectIds.clear();
    WaitServer = false;
    SendEventFlagSet();
    return;
  }
  SetEffectList(int32_t(ids.size() / kEffectIdSize), ids);
  for (int32_t id : EffectIds) {
    const TRusk_Effect* effect = EffectTable.Find(id);
    if (!effect) {
      char line[96];
      std::snprintf(line, sizeof line, "message 125: effect %d outside the table; skipped", id);
      WriteErrorLog(line);
      continue;
    }
    if (SceneCtrl) SceneCtrl->PushEffect(Source).CopyFrom(*effect, int32_t(eventId));
  }
  WaitServer = false;
  SendEventFlagSet();
}

void TRusk_EventPack::BattleEventResult(bool won) {
  if (!WaitResult) {
    WaitServer = false;
    return;
  }
  // WaitResult is still set during this run, so Happen refuses map objects until it has returned.
  RunEvent(won ? OnWin : OnLose, Source);
  WaitResult = false;
}

void TRusk_EventPack::GameEnded(int32_t result, int32_t effectId) {
  const TRusk_Effect* effect = EffectTable.Find(effectId);
  if (!effect) return;
  // Results other than 1 and 0 become -1, the same value that marks an outcome without an event.
  const int32_t event = result == 1   ? effect->War.OnSuccess
                        : result == 0 ? effect->War.OnFailure
                                      : -1;
  if (event != -1) RunEvent(event, Source);
}

void TRusk_EventPack::CancelWaitResult() {
  WaitResult = false;
  EffectIds.clear();
  WaitServer = false;
}
