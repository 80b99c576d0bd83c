// The work the own role was busy with when the connection broke, kept across the automatic
// re-login and taken up again once the role has arrived on its map. The shell installs one in
// ResumeCaptureLink for the whole run.
#pragma once

#include <array>
#include <cstdint>

#include "base/globals.h"
#include "handlers/core/resumable_action.h"
#include "ui/ports/skills_port.h"
#include "world/role/saved_tool_state.h"

class Twb_PendingAction : public ResumeCapture {
 public:
  enum Kind : uint8_t {
    kNone = 0,
    kPractice = 1,
    kToolWorkFirst = 2,  // 2 .. 5 by the own man's work state
    kToolWorkLast = 5,
    kTraining = 6,
    kGoldStove = 7,
    kBookTraining = 8,
  };
  enum Flag : uint8_t {
    kAutoWork1 = 1,
    kAutoWork2 = 2,
    kServant = 4,
    kOwl = 8,
    kBookBoy = 16,
  };

  // Decides whether and what to resume; true when the re-login should take something up again.
  bool CaptureResumableAction() override;
  // The arrival's resume steps: the quick-use slots, the kind, then the flags.
  void ResumeOnArrival() override;
  void ClearPendingAction();
  // The tool work the role started, kept for a resume, and given back to the role.
  void KeepSavedTool(const SavedToolState& work) { savedTool = work; }
  void RestoreToolState() const;

  uint8_t pendingKind = kNone;
  uint8_t pendingFlags = 0;
  uint8_t pendingMode = 0;
  uint8_t practiceResumed = 0;
  uint8_t pendingCursorKind = 0;
  int32_t pendingValue = 0;
  int32_t pendingStep = 0;
  bool pendingShipOwner = false;
  std::array<AutoWorkItem, 3> savedAutoItems{};
  uint8_t owlByte = 0;
  SavedToolState savedTool;
  // The advanced-skill tool the role started working with.
  int32_t pendingAdvancedTool = 0;

 private:
  bool CaptureKind();
  // False when the arrival ends with the kind (a book's study).
  bool ResumeKind();
  bool ResumeBookTraining(AdvancedSkillState* skill);
  void ResumeFlags();
  // Tool work on the cursor: the file's shape, the cursor's work kind and value, and the next
  // round of the advanced-skill work.
  void ResumeCursorWork(const char* cursorFile);
  // Tool work without a cursor step: automatic work of the cycle starts again, its cursor
  // shape from the file.
  void ResumeAutoWork(int32_t cycle, const char* cursorFile);
  void ResumeToolWork();
  void ResumeGoldStove(AdvancedSkillState* skill);
};

// The stage controller's stored action, when the shell installed it.
Twb_PendingAction* PendingAction();

// Every stored shortcut entry whose piece lies unused in the bag of its item kind goes back into
// a quick-use slot.
void RestoreShortcutPages();
void RestoreQuickSlotItem(uint16_t id, uint16_t value, uint8_t variant);
