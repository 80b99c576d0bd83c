// The client's one mouse cursor: its shape chosen by context (the widget or NPC under the
// mouse, a tool or item in use, a pending command) from the numbered cursor table, and the state
// of its command modes: a target pick whose press goes to a callback, a carried ground item or
// body, a timed command, the practice of a secret manual and advanced-skill work. Most commands
// are known by the number of the cursor slot they show.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/globals.h"
#include "platform/cursor_table.h"
#include "ui/wb_menu.h"

using TPickEvent = std::function<void(int32_t button, TShiftState shift)>;
using TTimedEvent = std::function<void(uint32_t elapsedMs)>;

// The file under the program folder ("cursor\cur...") that the fixed slot loads when the cursor
// is made; empty for a slot that has none.
std::string FixedCursorFile(int32_t slot);

class Twb_Cursor {
 public:
  // The cursor kind shown while the client waits for the server (login, map entry, transfer).
  static constexpr int32_t kWaitingKind = 11;

  // Loads the fixed cursor slots from the folder "cursor" beside the program.
  Twb_Cursor();

  // Shows the slot on the screen; slot 0 shows the arrow.
  void ApplyCursor(int32_t slot);
  // Ignored while an answer is pending or when unchanged; the arrow shows while CommandKind is 2.
  void SetCursorKind(int32_t kind);
  // Ignored when unchanged; turning it off also sets the kind to 0.
  void SetCommandMode(bool on);
  void SetCarrying(bool on) { Carrying = on; }
  void SetCounter(int32_t value) { Counter = value; }
  void SetCommandArgs(uint16_t a, uint16_t b, uint8_t c);
  void BeginTargetPick(TPickEvent callback);
  // Called by a pick's continuation that took nothing it can use: after it returns, the pick
  // and its cursor shape stay for the next click.
  void KeepTargetPick() { PickKept = true; }
  // Loads a file (a name under the program folder) into a slot, selects it and turns command
  // mode on; mode 2 also starts the scene's work pick.
  void LoadCursorFile(int32_t mode, int32_t slot, const std::string& file);
  void LoadToolCursors(uint16_t tool);
  // Loads a file (a name under the program folder) into a screen slot, leaving the kind alone.
  void LoadScreenSlot(int32_t slot, const std::string& file);
  void LoadItemCursors(uint16_t item);
  // The practice cursor of a value 0..10 into slot 15; another value loads nothing.
  void SetEffectCursor(int32_t value);
  void SetNpcCursor(int32_t npc);
  bool InSafeZone(int32_t mapX, int32_t mapY) const;
  void CancelCarry();
  void PickTarget(int32_t button, TShiftState shift, int32_t x, int32_t y);
  void CancelPick();
  void RepeatLast();
  // Whether a carried item's icon is drawn over the frame.
  bool DrawsCarried() const;
  void DrawCarried();
  void Tick();
  void BeginTimedCommand(int32_t durationMs, TTimedEvent callback);
  bool StartSkillWork(int32_t mode);
  // The server's answer to a use by the cursor (message 184, sub-code 210): 1 refuses the
  // practice kinds in golden-fight time (the practice stops and what the cursor carries drops),
  // 2 refuses for unmet conditions; then the skill work goes on or ends by its mode.
  void SkillWorkAnswer(uint8_t answer);
  void CommandElapsed();
  void PracticeTick();

  // The screen's cursor table; its selected slot is what the screen shows.
  const platform::CursorTable& Screen() const { return screen_; }

  // The map point of the last press on the ground; the own ship lands there.
  void KeepGroundPoint(int32_t x, int32_t y) { LastGroundX = x, LastGroundY = y; }

  bool Carrying = false;
  bool ShowCarriedIcon = false;
  bool CommandMode = false;
  int32_t LastKind = 0;
  int32_t Kind = 0;
  void* CarriedObject = nullptr;
  TPickEvent PickCallback;
  uint32_t PickTimeout = 5000;
  uint16_t CommandArgA = 0, CommandArgB = 0;
  uint8_t CommandArgC = 0;
  int32_t Counter = 0;
  uint8_t CommandKind = 0;
  TTimedEvent TimedCallback;
  bool TargetPick = false;
  bool PickKept = false;
  uint32_t TimedStart = 0;
  uint8_t QuickSlot = 255;
  uint32_t LastStepTime = 0;
  uint32_t LastThrowTime = 0;
  // The last compose request that closed the composition chooser; 0 for none yet.
  uint32_t LastComposeTime = 0;
  bool AnswerPending = false;
  uint8_t PracticeFlag = 0;
  uint8_t SkillWorkMode = 0;
  uint8_t SkillWorkKind = 0, SkillWorkValue = 0;
  uint16_t ItemNumber = 0;
  bool TimedActive = false;
  int32_t LastGroundX = 0, LastGroundY = 0;
  // Set while the own man is paired with a lover.
  bool LoveFlag = false;

 private:
  // Loads "cursor\cur" + name; a file that exists but cannot be read as a cursor is logged.
  void LoadSlot(int32_t slot, const std::string& path);
  void SendSkillStop();
  void EndSkillWork();
  // The work continues or ends by SkillWorkMode after an answer or an elapsed command.
  void FollowSkillWorkMode();
  void CommonPickEnding(bool clearKind);

  platform::CursorTable screen_;
};

inline Global<Twb_Cursor> Cursor;
