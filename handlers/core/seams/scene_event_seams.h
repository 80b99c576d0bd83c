// What the scene-event messages (entering a battle, the battle messages, the server's walk
// point, the event answer and the map marks) tell subsystems not built yet, or windows the
// handlers cannot reach: one operation per callee under its name, doing nothing by default
// (see handlers/families/family_seams.h for the pattern). The shell fills what exists.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "handlers/families/family_seams.h"

// The command panel's item in use (cursor kind 47).
struct PanelItemInUse {
  uint16_t id = 0, value = 0;
  uint8_t variant = 0;
};

class SceneEventSeam {
 public:
  virtual ~SceneEventSeam() = default;

  // ---- Entering a battle ----
  // The windows a battle closes: the holy-beast window (closed and freed) and the championship
  // menu; then the flower, service-list, face, mercenary, pop-up and sky-lantern windows hidden at
  // the next window tick and the practice window closed; the auction window closed (true when
  // it was open); the list-and-text window and, on a match server, the cross-server camp
  // chooser and battle list closed.
  virtual void CloseWorkWindows() {}
  virtual void HideWindowsForBattle() {}
  virtual bool CloseAuctionWindow() { return false; }
  virtual void CloseTextAndMatchWindows() {}
  virtual PanelItemInUse CommandPanelItem() const { return {}; }
  // Kind 14: the control bar's event entries of battle 17133 or 211200 are cleared.
  virtual void ClearControlBarEvent(int32_t /*battleCode*/) {}
  // Kind 19: the control bar hides and the war HUD (Ttal_Warkind_19_Form) shows.
  virtual void ShowWarHud() {}
  // Twb_CommandForm.SendManCommand, when the cursor holds a man command.
  virtual void SendManCommand() {}
  // Twb_StageCtrl.RestoreVehicle and the sailing panel's flag (kind 8).
  virtual void RestoreVehicle() {}
  virtual void ClearSailingFlag() {}
  // TLUMEK.EnterBattle: the battle state is made and the field loaded.
  virtual void EnterBattle() {}

  // ---- The battle receiver ----
  virtual void HandleBattleMessage(uint8_t /*code*/, const std::string& /*payload*/) {}

  // ---- The scene ----
  // Twb_ManManager.WalkOwnManAtHome: a walk in a home or zone scene (modes 6 and 8).
  virtual void WalkOwnManAtHome(int32_t /*x*/, int32_t /*y*/) {}
  // Twb_SceneCtrl.AnswerEventQuestion: the event of the answer runs when a question waits; the
  // question is cleared.
  virtual void AnswerEventQuestion(bool /*yes*/) {}
  // The world map keeps the whole 6-byte mark records (at most ten); the small map, when open,
  // draws them again.
  virtual void SetMapMarks(std::string_view /*records*/) {}
};
inline Global<SceneEventSeam> SceneEventLink;
inline SceneEventSeam& SceneEvents() {
  return SeamOf(SceneEventLink);
}
