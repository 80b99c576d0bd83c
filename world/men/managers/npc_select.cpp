// A click on an NPC: the guards, then what the map, the hunt, the war maps and the cursor make
// of it.
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "base/file_log.h"
#include "base/globals.h"
#include "base/now_time.h"
#include "gfx/mouse_over.h"
#include "net/msg_sender.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/war_port.h"
#include "ui/wb_cursor.h"
#include "world/men/man_manager.h"
#include "world/men/managers/event_npc_routines.h"
#include "world/men/managers/npc_manager.h"
#include "world/ports/events_port.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"
#include "world/role/quick_slot.h"
#include "world/role/rules/item_rules.h"
#include "world/scene/events/event_pack.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr uint8_t kWarCode = 0xD1, kWarFamily = 0x02;
constexpr uint8_t kWarSide = 0x01, kWarPick = 0x03, kWarEntry = 0x04;
constexpr uint8_t kHuntCode = 0x31, kPigCatch = 0x7B, kMonsterReport = 0x33, kGhostCatch = 0xBA;
constexpr uint16_t kPigBait = 64548, kMonsterToken = 51955, kSlotToken = 63057;

bool OnWarPickMaps(int32_t map) {
  return map == 17174 || map == 17175 || InRange(map, 17316, 17333);
}
bool OnHuntMaps(int32_t map) {
  return InRange(map, 1301, 1306) || InRange(map, 2801, 2803) || InRange(map, 3301, 3305) ||
         map == 3307 || InRange(map, 8101, 8106);
}

struct NpcByte {
  uint16_t npcNo;
  uint8_t value;
};
// The value is the last byte of the side message sent on map 17004. NPC 60265 is listed with 0 and
// has further rules of its own in DoSelect.
constexpr NpcByte kWarSides[] = {{60251, 5}, {60252, 4}, {60253, 6}, {60254, 3},
                                 {60255, 2}, {60256, 7}, {60257, 1}, {60265, 0}};
// The value goes into the entry message on map 17347; the pick message derives its byte from the
// NPC number instead.
constexpr NpcByte kWarEntries[] = {{60797, 41}, {60799, 42}, {60802, 43}, {60803, 44},
                                   {60804, 45}, {60806, 46}, {60820, 50}};

const NpcByte* Find(const NpcByte* first, const NpcByte* last, uint16_t npcNo) {
  for (; first != last; ++first)
    if (first->npcNo == npcNo) return first;
  return nullptr;
}

std::string Account() {
  return Reach<ShellPort>().AccountPrefix();
}

// Three integers are passed whatever the format uses; snprintf ignores the surplus, so a format
// may hold one to three %d. Text beyond the buffer is cut off.
void LogRefusal(const char* format, int32_t a, int32_t b = 0, int32_t c = 0) {
  char text[200];
  std::snprintf(text, sizeof text, format, a, b, c);
  WriteErrorLog(std::string(text) + " account=" + Account());
}

void SendBytes(std::initializer_list<int32_t> bytes) {
  if (!MsgSender) return;
  std::string message;
  for (int32_t b : bytes) message += char(b);
  MsgSender->SendRaw(std::move(message));
}
// Low byte first: 60032, which is 0xEA80, goes out as 80 EA. Only the low 16 bits of the value are
// sent.
void AppendWord(std::string& message, int32_t value) {
  message += char(value & 0xFF);
  message += char(value >> 8 & 0xFF);
}

bool OwnHolds(uint16_t item) {
  // Without an own role the item counts as not held.
  return wb_Role1 && wb_Role1->CountItemById(item) > 0;
}

// The composition stations answer within the own man's reach with the normal cursor and their
// chooser (NPC 41268 with its selection list); out of it the notice. True when in reach.
bool ChooseComposition(uint16_t npcNo) {
  const Twb_Man* own = GetOwnMan();
  if (own && own->InReachOf(npcNo, MouseX, MouseY)) {
    if (Cursor) Cursor->ApplyCursor(0);
    if (npcNo == 41268) {
      Reach<ChatPort>().ShowChoiceList(22, {});
    } else {
      Reach<ItemsPort>().ShowCompositionChooser(npcNo);
    }
    return true;
  }
  Reach<ChatPort>().AddNotice("距离太远，无法合成物品", 0);
  return false;
}

// Map 8000's two traders open their windows; true when the click ends there.
bool OpenTraderWindow(const Twb_NPC& npc) {
  if (npc.NpcNo == 39003 && npc.ObjectId == 200) {
    // Without the token the player gets a notice, yet the click still counts as handled.
    if (OwnHolds(kSlotToken)) {
      Reach<TradePort>().FillPrizeLists();
    } else {
      Reach<ChatPort>().AddNotice("需有Tarvel对对碰代币才能玩!", 0);
    }
    return true;
  }
  if (npc.NpcNo == 39007 && npc.ObjectId == 199) {
    Reach<WarPort>().ShowChampionship(2, 251);
    return true;
  }
  return false;
}

// The hunt's catches, reports and fights on the hunt maps.
void HuntClick(const Twb_NPC& npc, int32_t map) {
  // The golden-pig hunt replaces the other hunt rules: it needs the bait and an NPC not in battle,
  // and sends the catch alone.
  if (NpcRuleValues().huntKind == 3) {
    if (!OwnHolds(kPigBait) || npc.InBattle != 0) return;
    std::string m{char(kHuntCode), char(kPigCatch)};
    AppendWord(m, npc.NpcNo), AppendWord(m, npc.HomeX), AppendWord(m, npc.HomeY);
    if (MsgSender) MsgSender->SendRaw(m);
    return;
  }
  if (!OwnHolds(kMonsterToken)) return;
  // Numbers from 60032 up report to the server and then still go through the battle test below.
  // The report carries the home position, the effect the current one.
  if (npc.NpcNo >= 60032) {
    std::string m{char(kHuntCode), char(kMonsterReport)};
    AppendWord(m, map), AppendWord(m, npc.HomeX), AppendWord(m, npc.HomeY),
        AppendWord(m, npc.NpcNo);
    if (MsgSender) MsgSender->SendRaw(m);
  }
  if (npc.InBattle == 0) {
    PickNpcEventEffect(npc.NpcNo, uint16_t(npc.X), 0, uint16_t(npc.Y));
  } else if (npc.NpcNo <= 60031) {
    PickNpcEventEffect(npc.NpcNo, uint16_t(npc.X), 5, uint16_t(npc.Y));
  }
}

// A champion's statue on map 2800 shows its equipment set in the multi-purpose form.
void OpenStatueWindow(const Twb_NPC& npc, int32_t map) {
  if (npc.ObjectId == 37 || map != 2800 || npc.NpcNo != Twb_NPC::kStatueNpc) return;
  // The range check keeps the subtraction below from going negative.
  if (!InRange(npc.Picture, 41379, 41390)) return;
  // The pictures repeat in threes, and the remainder picks set 1 to 3: 41385 gives 6 % 3 + 1 = 1,
  // and 41390 gives 11 % 3 + 1 = 3.
  Reach<EventsPort>().ShowItemSet((npc.Picture - 41379) % 3 + 1);
}

}  // namespace

// Runs the guards first, then the rules by map and NPC number, then the cursor's. Most of the
// number rules do not return, so one click can send a message and still reach the cursor switch;
// the trader windows and the composition stations end it early.
void Twb_NPC::DoSelect() {
  const uint32_t now = wb_NowTime;
  if (wb_Role1 && wb_Role1->FGetOnCartID != 0) {
    LogRefusal("Twb_NPC.DoSelect(wb_Role1.FGetOnCartID=%d)!", wb_Role1->FGetOnCartID);
    return;
  }
  if (now - FSelectTime < kSelectGapMs) {
    LogRefusal("Twb_NPC.DoSelect(wb_NowTime=%d, FSelectTime=%d, wb_NPCGap=%d)!", int32_t(now),
               int32_t(FSelectTime), int32_t(kSelectGapMs));
    return;
  }
  // Stamped only once the guards have passed, so a refused click does not lengthen the wait.
  FSelectTime = now;
  const int32_t map = NpcOwnMap();
  // Gates the war messages only. With no own role there is no event lock to respect, so visibility
  // alone decides.
  const bool free = Visible == 1 && !(wb_Role1 && wb_Role1->eventLock);
  const NpcRuleState& rules = NpcRuleValues();

  if (NpcNo == 46004 && SceneCtrl && SceneCtrl->mapNumber == 2000)
    Reach<BattleStagePort>().OpenBattleTalkPanel(NpcNo);
  if (map == 8000 && OpenTraderWindow(*this)) return;
  if (rules.huntRunning && InRange(NpcNo, 60028, 60063) && OnHuntMaps(map)) HuntClick(*this, map);
  // The request is only stored here, not sent; another click on such an NPC overwrites it.
  if (rules.ghostMode && InRange(NpcNo, 55001, 55004) && NpcRules) {
    std::string m{char(kHuntCode), char(kGhostCatch)};
    AppendWord(m, NpcNo), AppendWord(m, HomeX), AppendWord(m, HomeY);
    NpcRules->pendingGhostMessage = m;
  }
  if (OnWarPickMaps(map) && NpcNo == 60265 && free) SendBytes({kWarCode, kWarFamily, kWarPick, 0});

  if ((NpcNo == 41073 || NpcNo == 41074) && map == 15195) ShuffleEventNpcs(2);
  if (NpcNo == 41231 && InRange(map, 15462, 15468)) ShuffleEventNpcs(1);
  // Ends the click whether or not the station was in reach, so these numbers never get to the
  // cursor switch.
  if (InRange(NpcNo, 41262, 41268)) {
    ChooseComposition(NpcNo);
    return;
  }
  if (const NpcByte* side = Find(std::begin(kWarSides), std::end(kWarSides), NpcNo)) {
    if (map == 17004 && free) SendBytes({kWarCode, kWarFamily, kWarSide, side->value});
    // NPC 60265 is the only one of this table that also acts on map 17347, with entry 0.
    if (map == 17347 && NpcNo == 60265 && free) SendBytes({kWarCode, kWarFamily, kWarEntry, 0});
  }
  if (const NpcByte* entry = Find(std::begin(kWarEntries), std::end(kWarEntries), NpcNo)) {
    // The pick byte is an offset from the NPC number: 60797 gives 16 and 60820 gives 39.
    if (OnWarPickMaps(map) && free) SendBytes({kWarCode, kWarFamily, kWarPick, NpcNo - 60781});
    if (map == 17347 && free) SendBytes({kWarCode, kWarFamily, kWarEntry, entry->value});
  }

  // A missing cursor counts as kind 0, the normal one, so the NPC's event can still start.
  const int32_t kind = Cursor ? Cursor->Kind : 0;
  switch (kind) {
    case 0: {
      const Twb_Man* own = GetOwnMan();
      // A group member who is not the leader may not start an NPC's event; the click is logged and
      // ends here.
      if (own && own->group && !own->groupLeader) {
        char text[120];
        std::snprintf(text, sizeof text, "Twb_NPC.DoSelect(wb_Cursor.Kind = %d)! account=%s", kind,
                      Account().c_str());
        WriteClientLog(text);
        return;
      }
      if (Rusk_Event) Rusk_Event->Happen(ObjectId, EventSource::OfNpc(*this));
      break;
    }
    case 1:
    case 2: {
      // Only the schools' NPCs are fought; a fight or a refusal of the school still lets a
      // statue open its page below.
      if (School < 10 || School > 40) break;
      if (Cursor) Cursor->CancelCarry();
      int32_t fighter = NpcNo;
      // A number below 10000 is refused before the own man is stopped and any battle set-up
      // begins.
      if (fighter < 10000) {
        LogRefusal("Twb_NPC.DoSelect(aid = %d)!", fighter);
        return;
      }
      if (Twb_Man* own = GetOwnMan()) own->StopAtCurrentPosition();
      if (SceneCtrl) {
        // The set-up turns the NPC number into its fighter id; the request names the NPC's
        // event object.
        SceneCtrl->StartBattleAt(fighter, 1, 1, 0, 0, 1);
        SceneCtrl->SendBattleRequest(fighter, 0, ObjectId);
      }
      break;
    }
    case 25:
      // Cursor 25 opens the composition chooser for an NPC outside the station range too, under
      // the same reach test.
      if (!ChooseComposition(NpcNo)) {
        LogRefusal("Twb_NPC.DoSelect(wb_err0037 = %d)!", NpcNo);
        return;
      }
      break;
    default:
      break;
  }
  // Reached by each branch that breaks rather than returns, so a statue's page can open after an
  // event or a battle request.
  OpenStatueWindow(*this, map);
}
