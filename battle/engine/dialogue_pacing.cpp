// The scripted dialogue of the dialogue battles: each line stays for a time by its length, the
// view turns to its speaker, and the controls come back after the first empty line.
#include "base/list_has.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "ui/ports/chat_port.h"
#include "world/scene/events/event_pack.h"

namespace {

constexpr uint8_t kDialogueKinds[] = {3, 6, 9, 18, 32};
constexpr int32_t kFirstLineMs = 2000;
constexpr int32_t kMsPerByte = 38, kLineBaseMs = 800;
constexpr uint8_t kLastShownLine = 62;
constexpr uint16_t kAnySpeaker = 65535;

}  // namespace

void TLUMEK_Fight::PlayTalk() {
  if (!ListHas(kDialogueKinds, BattleKind) || !BattleScreen) return;
  uint8_t& held = BattleScreen->GaugesHeld;
  if (JoinMode == kWatcherJoinMode) {
    held = 0;
    return;
  }
  const uint8_t line = uint8_t(TalkTimer.Counter + TalkBase);
  if (TalkDelayMs == 0) TalkDelayMs = kFirstLineMs;
  if (TalkTimer.ElapsedMs() <= uint32_t(TalkDelayMs) && line != 0) return;
  // Past the table there is no line: the dialogue ends as at an empty one.
  const uint16_t speaker = line < TalkLines.size() ? TalkLines[line].Speaker : 0;
  if (line <= kLastShownLine && speaker != 0) {
    if (held == 0) {
      Reach<ChatPort>().ShowControlBarLater(false);
      held = 1;
    }
    TalkIndex = line;
    std::string text;
    if (Rusk_Event) Rusk_Event->GetText(int32_t(TalkLines[line].TextId), text);
    TalkDelayMs = kMsPerByte * int32_t(text.size()) + kLineBaseMs;
    for (const Human& h : MergedFighters()) {
      if (!h.InUse || (speaker != kAnySpeaker && h.NpcKind != speaker)) continue;
      CenterView(h.PosX, h.PosY);
      break;
    }
    TalkTimer.Restart();
  } else if (speaker == 0 && held) {
    CenterView(Players[0].PosX, Players[0].PosY);
    Reach<ChatPort>().ShowControlBarLater(true);
    held = 0;
  }
}
