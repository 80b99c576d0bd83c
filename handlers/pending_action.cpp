// The arrival on a map (message 49, or the scene's fallback after 20 s) and the capture of the
// work that the automatic re-login takes up again at the arrival.
#include "handlers/pending_action.h"

#include <string>

#include "base/errors.h"
#include "base/now_time.h"
#include "handlers/login_handlers.h"
#include "handlers/login_state.h"
#include "net/commute.h"
#include "net/game_link.h"
#include "net/msg_sender.h"
#include "ui/wb_cursor.h"
#include "world/group_manager.h"
#include "world/man_manager.h"
#include "world/own_role.h"
#include "world/role_link.h"
#include "world/scene_ctrl.h"

namespace {

// The highest value RunPendingAction lets cappedValue keep in mode 0: 900 becomes 750, while 600
// stays 600.
constexpr float kArrivalCap = 750;
constexpr uint8_t kWorkingTrainMode = 2;
// The work kind under which CaptureKind goes by the own man's state alone and never looks at the
// cursor, the training or the stove.
constexpr uint8_t kResumableWorkKind = 5;
constexpr uint32_t kBookBoyPrice = 1000;
constexpr int32_t kWorkCursor = 22, kBookCursor = 88;
// The cursor's command mode with the scene's work pick.
constexpr int32_t kCursorWorkPick = 2, kCursorCommand = 1;
constexpr uint8_t kMoveNoticeFollower = 3;

// The tool-work kind of the own man's work state; kNone for a state without tool work.
uint8_t ToolWorkKind(uint8_t state) {
  // The results 2 to 4 also pick the cursor file in ResumeKind, which indexes kFiles by kind minus
  // 2. State 5 gives kind 2 and so the first file; a changed number here must change there too.
  switch (state) {
    case 5: return 2;
    case 3: return 3;
    case 4: return 4;
    case 6: return 5;
    default: return Twb_PendingAction::kNone;
  }
}

// Without an own man the answer is 0, which ToolWorkKind turns into kNone, so nothing is captured
// for him.
uint8_t OwnWorkState() {
  const Twb_Man* own = GetOwnMan();
  return own ? own->status : 0;
}

// The book boy comes back when the role can pay him.
void HireBookBoyAgain() {
  if (!wb_Role1) return;
  // The price is tested against the role's money here but not taken from it; exactly 1000 is
  // enough.
  if (wb_Role1->money >= kBookBoyPrice) {
    if (MsgSender) MsgSender->SendHireBookBoy(1);
    wb_Role1->bookBoyHired = 1;
  } else {
    Link().AddNotice("金钱不足 无法雇用书僮", 0);
  }
}

// Every stored quick-use entry goes back into a quick-use slot when its piece lies unused in
// one of the bags 1-4.
void RestoreShortcutPages() {
  const ShortcutStore* store = RoleHooks().Shortcuts();
  if (!store || !wb_Role1) return;
  for (const QuickSlotRow& row : store->ExtendedRows) {
    for (const QuickSlot& entry : row) {
      int32_t bag = 0, slot = 0;
      // An id of 0 marks an empty entry. FindItemSlot fills bag and slot, so they are read only
      // after it has succeeded; an entry whose item is not found is skipped.
      if (entry.id != 0 &&
          wb_Role1->FindItemSlot(entry.id, entry.value, entry.variant, bag, slot, 0)) {
        wb_Role1->PutInQuickSlot(bag, slot);
      }
    }
  }
}

void SendOwnPositionToGroup() {
  const Twb_Man* own = GetOwnMan();
  if (!GroupManager || !GroupManager->ownGroup || !own || !MsgSender) return;
  // The group's leader sends nothing from here; a follower sends the move notice first and then
  // sets his position.
  if (GroupManager->ownGroup->leader == own) return;
  MsgSender->SendMoveNotice(kMoveNoticeFollower);
  MsgSender->SetPosition(own->GetX(), own->GetY(), own->facing);
}

}  // namespace

// The hand-over of a secondary connection is finished before the arrival test, so it happens even
// when no arrival is awaited. The rest runs once per awaited arrival: the first caller clears
// awaitingArrival, and a second one, be it the message or the fallback, returns early.
void RunPendingAction(const std::string&) {
  if (Commute && Commute->useSecondary) {
    Commute->handOverDone = true;
    if (LoginState) LoginState->transferring = false;
  }
  if (!SceneCtrl || !SceneCtrl->awaitingArrival) return;
  SceneCtrl->awaitingArrival = false;
  if (Cursor && Cursor->Kind == Twb_Cursor::kWaitingKind) Cursor->SetCursorKind(0);
  if (MsgSender) MsgSender->SendFlag36Five(1);
  // The groups are rebuilt before SendOwnPositionToGroup further down, which reads ownGroup and
  // its leader.
  if (SceneCtrl->groupsPending) {
    if (GroupManager) GroupManager->RebuildFromParties();
    SceneCtrl->groupsPending = false;
  }
  if (wb_Role1) {
    wb_Role1->arrivalReset = 0;
    // Mode 0 cuts the value to the cap, mode 1 sets it to zero whatever it was, and any other mode
    // leaves it alone.
    if (wb_Role1->capMode == 0 && wb_Role1->cappedValue > kArrivalCap) {
      wb_Role1->cappedValue = kArrivalCap;
    } else if (wb_Role1->capMode == 1) {
      wb_Role1->cappedValue = 0;
    }
  }
  // The scene's equipment rules apply here.
  if (MsgSender) {
    MsgSender->ForgetWalkTarget();
    MsgSender->SendPendingActionDone();
  }
  SendOwnPositionToGroup();
  // The resume comes last, so the commands it sends follow the pending-action message and the
  // role's values are already reset.
  if (ResumeCaptureLink) ResumeCaptureLink->ResumeOnArrival();
}

// CaptureKind decides first, because automatic work is saved only beside a captured kind. An owl
// that is out makes the result true by itself; a hired servant sets its flag but does not change
// the result.
bool Twb_PendingAction::CaptureResumableAction() {
  // The martial-art practice window's resume (kind 1) joins here.
  bool result = CaptureKind();
  AdvancedSkillState* skill = SkillObject().State();
  if (result && skill && skill->autoWorkStart != 0) {
    if (skill->autoWorkKind == 1) pendingFlags |= kAutoWork1;
    if (skill->autoWorkKind == 2) pendingFlags |= kAutoWork2;
    for (size_t i = 0; i < savedAutoItems.size(); ++i) {
      // Slots with item id 0 are not copied, here or in ResumeFlags, so an empty slot never
      // overwrites a filled one.
      if (skill->autoWorkItems[i].itemId != 0) savedAutoItems[i] = skill->autoWorkItems[i];
    }
  }
  if (skill && skill->servantHired) pendingFlags |= kServant;
  if (wb_Role1 && wb_Role1->owlOut) {
    pendingFlags |= kOwl;
    // Without a skill object the byte is 0, and ResumeFlags sends no owl for 0.
    owlByte = skill ? skill->owlByte : 0;
    result = true;
  }
  return result;
}

// Tries the sources in a fixed order and takes the first that fits: tool work, cursor work,
// training, gold stove. In the first two a man's state without tool work ends the search with
// false, even if a training or stove is active.
bool Twb_PendingAction::CaptureKind() {
  if (wb_Role1 && wb_Role1->workKind == kResumableWorkKind) {
    const uint8_t state = OwnWorkState();
    pendingKind = ToolWorkKind(state);
    if (state == 4) pendingShipOwner = GetOwnMan() && wb_Role1->shipId == GetOwnMan()->Id();
    // Step 0 means there was no cursor step, so ResumeKind loads no cursor for this work.
    pendingStep = 0;
    return pendingKind != kNone;
  }
  if (Cursor && Cursor->SkillWorkMode != 0) {
    pendingKind = ToolWorkKind(OwnWorkState());
    if (pendingKind == kNone) return false;
    pendingCursorKind = Cursor->SkillWorkKind;
    pendingMode = Cursor->SkillWorkValue;
    pendingStep = Cursor->SkillWorkMode;
    return true;
  }
  const AdvancedSkillState* skill = SkillObject().State();
  if (!skill) return false;
  if (skill->trainingStart != 0) {
    pendingMode = skill->trainingMode;
    if (skill->trainingMode == AdvancedSkillState::kBookTraining) {
      pendingKind = kBookTraining;
      // One field carries either a book id or the book byte; ResumeBookTraining tells them apart
      // by size, taking values below 256 as the byte.
      pendingValue = AdvancedSkillState::IsBook(skill->bookId) ? skill->bookId : skill->bookByte;
      pendingStep = skill->trainingLevel;
    } else {
      // The command panel's trained skill is kept here.
      pendingKind = kTraining;
    }
    if (wb_Role1 && wb_Role1->bookBoyHired) pendingFlags |= kBookBoy;
    return true;
  }
  if (skill->stoveLevel != 0) {
    pendingKind = kGoldStove;
    pendingValue = skill->stoveIndex;
    pendingStep = skill->stoveLevel;
    return true;
  }
  return false;
}

// With the kind at kNone and the flags at 0, a following ResumeOnArrival does nothing.
void Twb_PendingAction::ClearPendingAction() {
  pendingKind = kNone;
  pendingFlags = 0;
  pendingMode = 0;
  pendingValue = 0;
  pendingStep = 0;
  practiceResumed = 0;
  pendingCursorKind = 0;
  pendingShipOwner = false;
  savedAutoItems = {};
  owlByte = 0;
}

// Shortcuts come back only when a kind was captured, and before the work itself starts. When
// ResumeKind answers false the flags are not resumed. The captured fields stay set afterwards
// until ClearPendingAction empties them or a new capture changes them.
void Twb_PendingAction::ResumeOnArrival() {
  if (pendingKind != kNone) {
    RestoreShortcutPages();
    if (!ResumeKind()) return;
  }
  if (pendingFlags != 0) ResumeFlags();
}

void Twb_PendingAction::ResumeFlags() {
  AdvancedSkillState* skill = SkillObject().State();
  // Both flags are looked at in turn; if both are set, kind 2 comes last and is the one left in
  // autoWorkKind. Command 37 goes out even without a skill object.
  for (const uint8_t kind : {uint8_t(1), uint8_t(2)}) {
    if (!(pendingFlags & (kind == 1 ? kAutoWork1 : kAutoWork2))) continue;
    if (skill) {
      skill->autoWorkKind = kind;
      for (size_t i = 0; i < savedAutoItems.size(); ++i) {
        if (savedAutoItems[i].itemId != 0) skill->autoWorkItems[i] = savedAutoItems[i];
      }
      skill->autoWorkStart = wb_NowTime;
    }
    if (MsgSender) MsgSender->SendWorkCommand37();
  }
  // The owl is sent again for bytes other than 0 and 4; for those two neither message nor notice
  // appears.
  if (pendingFlags & kOwl && owlByte != 0 && owlByte != 4) {
    if (skill) skill->owlByte = owlByte;
    if (MsgSender) MsgSender->SendOwlReturn(owlByte);
    Link().AddNotice("枭出去罗", 0);
  }
}

bool Twb_PendingAction::ResumeBookTraining(AdvancedSkillState* skill) {
  if (wb_Role1) wb_Role1->trainMode = kWorkingTrainMode;
  AdvancedSkillState none;
  // A local state stands in for an absent skill object, so the messages below can still be built
  // from the captured values.
  AdvancedSkillState& state = skill ? *skill : none;
  state.trainingStart = wb_NowTime;
  // A value of 256 or more that is no book leaves both book fields as they were. A smaller one,
  // such as 12, becomes the book byte and clears an earlier book id before the test below reads
  // it.
  if (pendingValue >= 256) {
    if (AdvancedSkillState::IsBook(pendingValue)) state.bookId = uint16_t(pendingValue);
  } else {
    state.bookByte = uint8_t(pendingValue);
    state.bookId = 0;
  }
  state.trainingLevel = uint8_t(pendingStep);
  state.trainingMode = pendingMode;
  if (Cursor) Cursor->LoadCursorFile(kCursorCommand, kBookCursor, "cursor\\Cur29_02.ani");
  const bool book = AdvancedSkillState::IsBook(state.bookId);
  if (MsgSender) {
    if (book) {
      MsgSender->SendStudyBook(state.bookId);
    } else {
      MsgSender->SendTrainSkill(state.bookByte, state.trainingLevel);
    }
  }
  if (pendingFlags & kBookBoy) HireBookBoyAgain();
  // The study of a book ends the arrival here: the flags wait for the next one.
  return !book;
}

// Kind and value are stored after the cursor file is loaded and before StartSkillWork, so they are
// in place when the work starts.
void Twb_PendingAction::ResumeCursorWork(const char* cursorFile) {
  if (Cursor) {
    Cursor->LoadCursorFile(kCursorWorkPick, kWorkCursor, cursorFile);
    Cursor->SkillWorkKind = pendingCursorKind;
    Cursor->SkillWorkValue = pendingMode;
  }
  if (wb_Role1) wb_Role1->trainMode = kWorkingTrainMode;
  if (Cursor) {
    Cursor->SkillWorkMode = 1;
    Cursor->StartSkillWork(1);
  }
}

// False comes only from the study of a book and keeps ResumeFlags from running; every other kind
// that does not throw answers true.
bool Twb_PendingAction::ResumeKind() {
  AdvancedSkillState* skill = SkillObject().State();
  switch (pendingKind) {
    case 2: case 3: case 4: {
      // The saved tool state comes back here.
      if (wb_Role1) wb_Role1->trainMode = kWorkingTrainMode;
      static constexpr const char* kFiles[] = {"cursor\\cur08_03.ani", "cursor\\cur01_03.ani",
                                               "cursor\\cur43_01.ani"};
      const bool ownShip = pendingKind == 4 && pendingShipOwner;
      // An own ship gets no cursor work, even with a saved step.
      if (pendingStep != 0 && !ownShip) ResumeCursorWork(kFiles[pendingKind - 2]);
      // With no cursor step the automatic tool work starts again here.
      break;
    }
    case kToolWorkLast:
      if (pendingStep != 0) ResumeCursorWork("cursor\\cur12_02.ani");
      break;
    case kTraining:
      if (wb_Role1) wb_Role1->trainMode = kWorkingTrainMode;
      if (skill) {
        skill->trainingStart = wb_NowTime;
        skill->trainingMode = pendingMode;
      }
      if (pendingFlags & kBookBoy) HireBookBoyAgain();
      break;
    case kGoldStove:
      if (pendingFlags & kServant && MsgSender) MsgSender->SendHireServant();
      // The check stands before the stove fields are written, so a bad index leaves them
      // unchanged. The throw also leaves ResumeOnArrival before its flags, though the servant
      // request has already gone out.
      if (pendingValue < 1 || pendingValue > 65535) {
        throw RangeError("gold-stove index out of range");
      }
      if (skill) {
        skill->stoveLevel = pendingStep;
        skill->stoveIndex = pendingValue;
      }
      // The gold-stove window, its recipe request and cursor 89 join here.
      break;
    case kBookTraining:
      return ResumeBookTraining(skill);
    default:
      break;
  }
  return true;
}
