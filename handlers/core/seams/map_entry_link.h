// What map entry and the arrival ask of the windows above handlers/ and of subsystems built
// later: the war layout, the role's windows that a battlefield hides, the horse, the children,
// ships and kids that follow the own man, the old map's games and flying things, the practice,
// command and gold-stove windows of a resumed action. The shell installs its implementation in
// MapEntryLink; until it does (and in tests that install none) the defaults below stand for
// "absent": they do nothing and find nothing.
#pragma once

#include <cstdint>

#include "base/globals.h"

class MapEntryHooks {
 public:
  virtual ~MapEntryHooks() = default;

  // A war map hides the control bar and the second message log and moves the channel pop-up to
  // the right; another map shows the bar (and the second log unless it was made smaller) with
  // the pop-up back at the left.
  virtual void ShowWarLayout(bool /*war*/) {}
  // The besieged-city maps: the character sheet (back to its first page), the command panel,
  // the system window and the inventory are hidden.
  virtual void HideRoleWindows() {}

  // The control bar's timer runs on map 2496 alone.
  virtual void SetControlBarTimer(bool /*running*/) {}
  // What the old map leaves: the shark race's windows (8208 to 8206), the battle view, flying
  // projectiles, others' children, the current gushing item, the pop-up game; then the
  // guess lights and the placed map objects.
  virtual void LeaveOldMap(uint16_t /*oldMap*/, uint16_t /*newMap*/) {}
  // The own child put down beside the own man, the pregnancy mark.
  virtual void FollowOwnMan(uint16_t /*map*/, int32_t /*x*/, int32_t /*y*/, uint8_t /*facing*/) {}
  // After the scene entered the map: the sailing panel and others' ships, the kids, the king box.
  virtual void EnterShipsAndKids(uint16_t /*map*/) {}
  // The gold-stove window closes (cursor reset, command mode off); the stall's windows close.
  virtual void CloseStoveWindow() {}
  virtual void CloseStallWindows() {}
  // The activities of the old place that a cancel ends: the practice window closes, the command
  // panel ends the own man's command, the flower, lantern, list, mercenary and face-off windows
  // hide and the auction house closes.
  virtual void ClosePracticeWindow() {}
  virtual void EndManCommand() {}
  virtual void CloseDialogueWindows() {}

  // The martial-art practice window of a resumable practice: it exists with its resume mark and
  // an unfinished practice; the mark is set for the resume.
  struct PracticeState {
    bool exists = false;
    bool resumeMark = false;
    bool finished = true;
  };
  virtual PracticeState Practice() const { return {}; }
  virtual void MarkPracticeResumed() {}
  // The command panel's trained skill, kept across a resume.
  virtual int32_t TrainedSkill() const { return 0; }
  virtual void SetTrainedSkill(int32_t /*skill*/) {}
  // The gold-stove window shown with the recipe index (1..65535); the stove table's recipe
  // number of the index (0 none).
  virtual void ShowGoldStove(int32_t /*index*/) {}
  virtual uint16_t StoveRecipe(int32_t /*index*/) const { return 0; }
  // The work object's resume flag for tool work taken up again.
  virtual void SetWorkResumeFlag() {}
};

inline Global<MapEntryHooks> MapEntryLink;

// The installed hooks, or the defaults when none are installed.
MapEntryHooks& MapEntry();
