// The battle screen's keyboard: the held keys, the command hot keys (Ctrl + letter), the
// martial-art hot keys (Ctrl or Alt + function key), the result keys, a game-master viewer's
// target filter and the debug keys.
#include <array>
#include <cstdint>
#include <string>

#include "base/list_has.h"
#include "base/port.h"
#include "battle/engine/battle_sender.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/weapon_kinds.h"
#include "battle/stage/battle_screen.h"
#include "battle/stage/field_objects.h"
#include "net/requests_pets.h"
#include "net/requests_role.h"
#include "platform/keys.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/ports/war_port.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"

using namespace platform;

namespace {

constexpr uint16_t kVkF11 = kVkF1 + 10, kVkZ = 'Z';
constexpr uint8_t kWarKind = 19, kArenaKind = 14, kZoneKind = 15, kNoArtHotkeyKind = 9;
constexpr int32_t kNoRestMap = 2807;  // its arena refuses rest, flight and the like by hot key
constexpr uint16_t kLeaveWatching = 33;
constexpr uint8_t kDebugCommand = 245;

// Ctrl + A..Z: the command of each letter, 0 none.
constexpr std::array<uint8_t, 26> kLetterCommands = {
    2, 0, 32, 16, 10, 27, 7, 19, 17, 18, 0, 34, 6, 0, 0, 5, 0, 9, 3, 4, 0, 33, 1, 31, 0, 30,
};

// The table is indexed by distance from 'A': 'C' is entry 2, command 32. Any other key gives 0, no
// command.
uint8_t LetterCommand(uint16_t key) {
  return key >= 'A' && key <= 'Z' ? kLetterCommands[size_t(key - 'A')] : 0;
}

bool WarHudLetter(uint16_t key) {
  return ListHas({'A', 'B', 'D', 'F', 'G', 'I', 'O', 'S', 'W'}, key);
}

bool InSpan(int32_t v, int32_t first, int32_t last) {
  return v >= first && v <= last;
}

bool AltShaped(const Human& h) {
  return h.KindRole == 1 || h.KindRole == 2;
}

void Notice(const std::string& text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

// The special attack in slot `slot` of the unique arts' hot keys: 0 none, -1 when the weapon in
// hand does not fit it.
constexpr int32_t kUniqueArtsRow = 16;
int32_t SkillForSlot(int32_t slot) {
  const int32_t skill = Reach<SkillsPort>().ArtHotkey(kUniqueArtsRow, slot);
  if (skill <= 0) return 0;
  return HotkeySkillFits(uint16_t(skill)) ? skill : -1;
}

// The assistant's kinds 1..3 choose the slots 0..2; the function keys their own slot.
int32_t SkillSlot(uint16_t key, uint8_t kind) {
  // F3 gives slot 2. A kind above 3 falls back to slot 0.
  if (kind == 0) return key - kVkF1;
  return kind <= 3 ? kind - 1 : 0;
}

// The match commands 12..15 hold their own selection: no hot key cuts in.
bool HotkeysOpen(const TLUMEK_Fight& f) {
  // Besides the match commands, an action in progress, battle kinds 9 and 19, and a KindRole of 1
  // or 2 also close the art hot keys.
  return !InSpan(f.RequestedCommand, 12, 15) && f.Players[0].CurrentAction == 0 &&
         f.BattleKind != kNoArtHotkeyKind && f.BattleKind != kWarKind && !AltShaped(f.Players[0]);
}

// Gives KeyDown and KeyUp one shared mapping from arrow key to flag; null for every other key.
uint8_t* ScrollFlag(TLUMEK_Fight& f, uint16_t key) {
  switch (key) {
    case kVkLeft:
      return &f.KeyScrollLeft;
    case kVkUp:
      return &f.KeyScrollUp;
    case kVkRight:
      return &f.KeyScrollRight;
    case kVkDown:
      return &f.KeyScrollDown;
    default:
      return nullptr;
  }
}

void PressCtrl(TLUMEK_Fight& f) {
  f.CtrlHeld = 1;
  // The grid test must stay ahead of the cell lookup, since the aim can lie outside the field.
  if (f.CtrlMarkShown == 0 && TLUMEK_Fight::InGrid(f.AimY, f.AimX) &&
      f.CellRecordAt(f.AimY, f.AimX).CellMarkA != 0) {
    f.CtrlMarkShown = 1;
  }
  // From here on only a timed firearm matters: it takes back the mark just shown, and wipes the
  // marks of all cells once its effect has stopped running.
  if (!f.OwnFirearmTimed()) return;
  f.CtrlMarkShown = 0;
  // The marks of the last shots stay until the firearm is ready again.
  if (f.Players[0].EffectObjectA->Running != 0) return;
  for (int32_t row = 0; row < TLUMEK_Fight::kGridSide; ++row) {
    for (int32_t column = 0; column < TLUMEK_Fight::kGridSide; ++column) {
      CellRecord& cell = f.CellRecordAt(row, column);
      cell.CellMarkA = cell.CellMarkB = 0;
    }
  }
}

// The id typed into the shared text box after Ctrl+Z; a leading non-digit is dropped from it.
void ReadTypedTarget(TLUMEK_Fight& f) {
  Twb_Editor* editor = TextInputForm ? TextInputForm->TextEditor : nullptr;
  if (!editor) return;
  std::string text = editor->RawText;
  if (!text.empty() && (text[0] < '0' || text[0] > '9')) {
    text.erase(0, 1);
    editor->SetText(text);
  }
  // The whole text must be a number. "12a" converts to 12 with 2 of 3 characters used and is
  // refused; empty or oversized text throws and ends with used = 0. After a refusal TypedTargetId
  // keeps its waiting value 1, so the next key that gets to AskTargetId reads the box again.
  int32_t id = 0;
  size_t used = 0;
  try {
    id = std::stoi(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used == 0 || used != text.size()) return Notice("输入ID不正确");
  f.TypedTargetId = id;
}

}  // namespace

void TLUMEK::KeyDown(uint16_t key, uint8_t /*shift*/) {
  if (!BattleState) return;
  TLUMEK_Fight& f = *BattleState;
  // Control is recorded before the hot keys are looked at, because CommandHotkey requires
  // CtrlHeld.
  if (key == kVkControl) PressCtrl(f);
  if (uint8_t* scroll = ScrollFlag(f, key)) *scroll = 1;
  // In the war kind these letters go to the war HUD with or without Ctrl; its other keys still
  // pass through CommandHotkey.
  if (f.BattleKind == kWarKind && WarHudLetter(key))
    Reach<WarPort>().WarHudKey(key);
  else
    CommandHotkey(key);
  // Once the battle has a result, any key asks to leave early, except in kind 14.
  if (f.ResultCode() != 0 && f.BattleKind != kArenaKind) {
    f.LeaveEarly = 1;
    f.UpdateResult();
  }
  // A watcher has no result of their own to wait for, so F11 sets the leaving code and forces it
  // through.
  if (key == kVkF11 && f.JoinMode == TLUMEK_Fight::kWatcherJoinMode) {
    f.SetResultCode(kLeaveWatching);
    f.ForceResult = 1;
    f.UpdateResult();
  }
  // Everything below is for game masters; other roles stop here.
  if (!Reach<ShellPort>().IsGmRole()) return;
  if (key == kVkInsert) SendBattleCommand(kDebugCommand, 1, 0);
  if (key == kVkPause) f.AiPaused = f.AiPaused != 0 ? 0 : 1;
}

void TLUMEK::KeyUp(uint16_t key) {
  if (!BattleState) return;
  TLUMEK_Fight& f = *BattleState;
  if (uint8_t* scroll = ScrollFlag(f, key)) *scroll = 0;
  // Releasing Ctrl also takes away the cell mark that PressCtrl may have shown.
  if (key == kVkControl) f.CtrlHeld = f.CtrlMarkShown = 0;
}

// Turns a letter into a command, filters it by map, battle kind and fighter state, then executes
// it. BattleState must exist, which KeyDown has checked. A filter either returns at once or sets
// the command to 0; with 0 the key can still go on to AskTargetId.
void TLUMEK::CommandHotkey(uint16_t key) {
  TLUMEK_Fight& f = *BattleState;
  Human& own = f.Players[0];
  // Commands need a ready, idle own fighter that is not a watcher, Ctrl held and the command input
  // armed. When one of these fails, the key is still offered to AskTargetId.
  const bool open = f.JoinMode != TLUMEK_Fight::kWatcherJoinMode && f.OwnFighterReady() &&
                    own.CurrentAction == 0 && f.CtrlHeld != 0 && f.CommandArmed == 1 &&
                    !InSpan(f.RequestedCommand, 12, 15);
  if (!open) return AskTargetId(key);
  uint8_t command = LetterCommand(key);
  // These commands belong to the letters T, P, M, R and E.
  if (SceneCtrl && SceneCtrl->mapNumber == kNoRestMap && ListHas({4, 5, 6, 9, 10}, command)) return;
  if (f.BattleKind == kWarKind) return;
  // Commands 30 to 33 stand for school effects 1 to 4: Ctrl+X is command 31 and asks for effect 2.
  if (InSpan(command, 30, 33) && !f.SchoolEffectAllowed(command - 29)) command = 0;
  if (command == 27 && !f.UniqueSkillAllowed()) command = 0;
  if (command != 0 && own.UseItemId != 0) {
    command = 0;
    Notice("此状态下无法使用热键");
  }
  // Kind 15 leaves commands 1 to 4 and 10. A command of 0 returns here as well, so AskTargetId is
  // not reached.
  if (f.BattleKind == kZoneKind && !InSpan(command, 1, 4) && command != 10) return;
  if (AltShaped(own) && !ListHas({1, 3, 10}, command)) return;
  if (command != 0) {
    f.RequestedCommand = 0;
    f.MarkRange(3, 0);
    // ExecuteCommand is not given the number, so both fields must hold it before the call.
    f.PendingCommand = f.RequestedCommand = command;
    f.ExecuteCommand(false);
  }
  AskTargetId(key);
}

// Works across several key presses: Ctrl+Z opens the text box and sets TypedTargetId to 1, and
// later keys read the box until a valid id replaces that 1. It does nothing for viewers who are
// not game masters.
void TLUMEK::AskTargetId(uint16_t key) {
  if (!BattleState || !IsGmViewer(*BattleState)) return;
  TLUMEK_Fight& f = *BattleState;
  if (f.TypedTargetId == 1) ReadTypedTarget(f);
  if (f.CtrlHeld == 0 || key != kVkZ || !TextInputForm) return;
  // The callback is empty because the answer is taken from the editor's text by ReadTypedTarget.
  TextInputForm->AskText("输入目标者ID", [](bool, const std::string&) {});
  f.TypedTargetId = 1;
  // Keeps the next key from counting as a Ctrl hot key, even if the release of Ctrl does not
  // arrive at KeyUp.
  f.CtrlHeld = 0;
}

// The weapon in hand picks the hot key row and the function key picks the slot: F1 is slot 0. Keys
// below F1 are refused because their slot would be negative. Without an own role the row is that
// of weapon 0.
void TLUMEK::UseArtHotkey(uint16_t key) {
  if (!BattleState || !HotkeysOpen(*BattleState) || key < kVkF1) return;
  const uint16_t weapon = wb_Role1 ? wb_Role1->equip[size_t(Twb_Role::kWeaponSlot)].id : 0;
  const int32_t row = WeaponSlotOf(weapon);
  const int32_t art = Reach<SkillsPort>().ArtHotkey(row, key - kVkF1);
  if (art == 0) return Notice("无此武功热键");
  Notice("选用" + Reach<SkillsPort>().GetKFName(art));
  if (RoleRequests* sender = RoleSender())
    sender->SendSelectMartialArt(uint8_t(row), uint16_t(art));
  // Set whether or not a sender was there to take the request.
  BattleState->InputLockA = 1;
}

void TLUMEK::UseSkillHotkey(uint16_t key, uint8_t kind) {
  if (!BattleState || !HotkeysOpen(*BattleState) || !BattleState->UniqueSkillAllowed()) return;
  // The key matters only for kind 0; the other kinds carry their slot themselves, kind 2 meaning
  // slot 1.
  if (kind == 0 && key < kVkF1) return;
  const int32_t skill = SkillForSlot(SkillSlot(key, kind));
  if (skill == 0) return Notice("无此武功热键");
  if (skill < 0) return Notice("手上武器不符");
  Notice("选用" + Reach<SkillsPort>().GetKFName(skill));
  if (RoleRequests* sender = RoleSender())
    sender->SendSelectMartialArt(kUniqueArtsRow, uint16_t(skill));
  BattleState->InputLockB = 1;
}

void TLUMEK::DoubleClick() {
  if (!BattleState) return;
  const TLUMEK_Fight& f = *BattleState;
  const int32_t npc = f.Players[0].LinkedNpc;
  // A negative index means no linked NPC; the upper bound protects the array access below.
  if (npc < 0 || npc >= TLUMEK_Fight::kSlots) return;
  const Human& mercenary = f.Npcs[size_t(npc)];
  // Compares with the aimed cell, so the double click counts only while the aim is on the
  // mercenary's own cell.
  if (mercenary.CellY != f.AimY || mercenary.CellX != f.AimX) return;
  if (!Reach<HousingPort>().MercenaryFormExists()) return;
  Reach<HousingPort>().ShowMercenaryActionList();
  if (PetRequests* sender = PetSender()) sender->SendMercenaryCommand();
}
