// The arrival on a map (message 49, or the scene's fallback after 20 s) and the capture of the
// work that the automatic re-login takes up again at the arrival.
#include "handlers/core/pending_action.h"

#include <array>
#include <cstdint>
#include <string>

#include "base/errors.h"
#include "base/globals.h"
#include "base/now_time.h"
#include "handlers/core/login_handlers.h"
#include "handlers/core/login_state.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "net/requests_advanced_work.h"
#include "net/requests_facilities.h"
#include "net/requests_home.h"
#include "net/requests_role.h"
#include "net/requests_services.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_cursor.h"
#include "world/men/man_manager.h"
#include "world/men/managers/group_manager.h"
#include "world/role/own_role.h"
#include "world/role/quick_slot.h"
#include "world/role/rules/item_rules.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr float kArrivalCap = 750;
constexpr uint8_t kWorkingTrainMode = 2;
constexpr uint8_t kResumableWorkKind = 5;
constexpr uint32_t kBookBoyPrice = 1000;
constexpr int32_t kWorkCursor = 22, kBookCursor = 88, kStoveCursor = 89;
// The cursor's command mode with the scene's work pick.
constexpr int32_t kCursorWorkPick = 2, kCursorCommand = 1;
constexpr uint8_t kMoveNoticeFollower = 3;

// The tool-work kind of the own man's work state; kNone for a state without tool work.
uint8_t ToolWorkKind(uint8_t state) {
  // The kinds do not follow the state's numbers: state 5 gives kind 2, while state 6 gives kind 5.
  switch (state) {
    case 5:
      return 2;
    case 3:
      return 3;
    case 4:
      return 4;
    case 6:
      return 5;
    default:
      return Twb_PendingAction::kNone;
  }
}

uint8_t OwnWorkState() {
  // Without an own man the state is 0, which ToolWorkKind turns into kNone.
  const Twb_Man* own = GetOwnMan();
  return own ? own->status : 0;
}

// The book boy comes back when the role can pay him.
void HireBookBoyAgain() {
  if (!wb_Role1) return;
  // The price is only compared here, not deducted: 1000 passes, 999 gets the notice. The hired
  // mark is set at once, without waiting for an answer.
  if (wb_Role1->money >= kBookBoyPrice) {
    if (MsgSender) FacilitySender()->SendHireBookBoy(1);
    wb_Role1->bookBoyHired = 1;
  } else {
    Reach<ChatPort>().AddNotice("金钱不足 无法雇用书僮", 0);
  }
}

// Sends the own position as a group follower. The group's leader, and a role without a group, send
// nothing here.
void SendOwnPositionToGroup() {
  const Twb_Man* own = GetOwnMan();
  if (!GroupManager || !GroupManager->ownGroup || !own || !MsgSender) return;
  if (GroupManager->ownGroup->leader == own) return;
  MsgSender->SendMoveNotice(kMoveNoticeFollower);
  MsgSender->SetPosition(own->GetX(), own->GetY(), own->facing);
}

}  // namespace

Twb_PendingAction* PendingAction() {
  // The cast gives null when the installed capture is of another class, so a caller has to test
  // the result.
  return ResumeCaptureLink ? dynamic_cast<Twb_PendingAction*>(ResumeCaptureLink.get()) : nullptr;
}

void RestoreQuickSlotItem(uint16_t id, uint16_t value, uint8_t variant) {
  if (!wb_Role1) return;
  const int32_t bag = ItemBagOf(id);
  // A number outside 1 to 4 ends here, before it is used as an index into the bags.
  if (bag < 1 || bag > 4) return;
  const ItemSlot* first = wb_Role1->bags[size_t(bag)].data();
  for (int32_t slot = 0; slot < wb_Role1->bagLen[size_t(bag)]; ++slot) {
    const ItemSlot& piece = first[slot];
    // Id, value and variant must all agree and the state be 0. The first such piece ends the
    // search, so one stored entry fills at most one quick slot; without a match nothing changes.
    if (piece.id == id && piece.value == value && piece.variant == variant && piece.state == 0) {
      wb_Role1->PutInQuickSlot(bag, slot);
      return;
    }
  }
}

void RestoreShortcutPages() {
  const ShortcutStore* store = Reach<ShellPort>().Shortcuts();
  if (!store) return;
  for (const QuickSlotRow& row : store->ExtendedRows) {
    for (const QuickSlot& entry : row) {
      if (entry.id != 0) RestoreQuickSlotItem(entry.id, entry.value, entry.variant);
    }
  }
}

void RunPendingAction(const std::string&) {
  // This stands before the arrival test, so the hand-over is marked as done even when no arrival
  // is awaited.
  if (Commute && Commute->useSecondary) {
    Commute->handOverDone = true;
    if (LoginState) LoginState->transferring = false;
  }
  // The mark is cleared before the steps run, so of message 49 and the fallback only the first to
  // come does the arrival; the second returns here.
  if (!SceneCtrl || !SceneCtrl->awaitingArrival) return;
  SceneCtrl->awaitingArrival = false;
  if (Cursor && Cursor->Kind == Twb_Cursor::kWaitingKind) Cursor->SetCursorKind(0);
  if (MsgSender) ServiceSender()->SendFlag36Five(1);
  // The rebuild comes before SendOwnPositionToGroup, which reads the own group and its leader.
  if (SceneCtrl->groupsPending) {
    if (GroupManager) GroupManager->RebuildFromParties();
    SceneCtrl->groupsPending = false;
  }
  if (wb_Role1) {
    wb_Role1->arrivalReset = 0;
    // In mode 0 a value of 900 comes down to 750 and 600 stays as it is; mode 1 sets it to 0
    // whatever it was. Other modes leave it alone.
    if (wb_Role1->capMode == 0 && wb_Role1->cappedValue > kArrivalCap) {
      wb_Role1->cappedValue = kArrivalCap;
    } else if (wb_Role1->capMode == 1) {
      wb_Role1->cappedValue = 0;
    }
  }
  if (wb_Role1) wb_Role1->ApplySceneEquipRules();
  if (MsgSender) {
    MsgSender->ForgetWalkTarget();
    RoleSender()->SendPendingActionDone();
  }
  SendOwnPositionToGroup();
  // The resume runs last, so its requests go out after SendPendingActionDone and its work starts
  // on the role values reset above.
  if (ResumeCaptureLink) ResumeCaptureLink->ResumeOnArrival();
}

// A marked practice is taken first; only without one does CaptureKind look at the other work.
// Flags are only added here, so bits from an earlier capture stay until ClearPendingAction.
bool Twb_PendingAction::CaptureResumableAction() {
  const PracticeState practice = Reach<SkillsPort>().Practice();
  bool result = false;
  if (practice.exists && practice.resumeMark && !practice.finished) {
    pendingKind = kPractice;
    pendingMode = 1;  // the refill switch the practice window takes back
    result = true;
  } else {
    result = CaptureKind();
  }
  const bool bookBoy = wb_Role1 && wb_Role1->bookBoyHired;
  // With the book boy hired, an unfinished practice replaces any kind found above, whether it had
  // the resume mark or not.
  if (practice.exists && bookBoy && !practice.finished) {
    pendingKind = kPractice;
    Reach<SkillsPort>().MarkPracticeResumed();
    practiceResumed = 1;
    pendingFlags |= kBookBoy;
    result = true;
  }
  AdvancedSkillState* skill = Reach<SkillsPort>().State();
  // Automatic work is kept only beside something found above. An empty item slot leaves the saved
  // entry as it was.
  if (result && skill && skill->autoWorkStart != 0) {
    if (skill->autoWorkKind == 1) pendingFlags |= kAutoWork1;
    if (skill->autoWorkKind == 2) pendingFlags |= kAutoWork2;
    for (size_t i = 0; i < savedAutoItems.size(); ++i) {
      if (skill->autoWorkItems[i].itemId != 0) savedAutoItems[i] = skill->autoWorkItems[i];
    }
  }
  // The servant alone does not ask for a resume; his flag is read by ResumeGoldStove. The owl
  // does: it makes the result true even with no kind found.
  if (skill && skill->servantHired) pendingFlags |= kServant;
  if (wb_Role1 && wb_Role1->owlOut) {
    pendingFlags |= kOwl;
    owlByte = skill ? skill->owlByte : 0;
    result = true;
  }
  return result;
}

// The first source that applies decides, in this order: the role's work kind, the cursor's step,
// training, the gold stove. The first branch returns even when the state names no tool work, and
// the later ones are then not tried.
bool Twb_PendingAction::CaptureKind() {
  if (wb_Role1 && wb_Role1->workKind == kResumableWorkKind) {
    const uint8_t state = OwnWorkState();
    pendingKind = ToolWorkKind(state);
    // A ship id equal to the own man's id means the role is on its own ship, where ResumeToolWork
    // restarts nothing.
    if (state == 4) pendingShipOwner = GetOwnMan() && wb_Role1->shipId == GetOwnMan()->Id();
    // Step 0 sends the resume down the automatic-work path; the cursor branch below stores a step
    // other than 0 and so leads to ResumeCursorWork.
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
  const AdvancedSkillState* skill = Reach<SkillsPort>().State();
  if (!skill) return false;
  if (skill->trainingStart != 0) {
    pendingMode = skill->trainingMode;
    if (skill->trainingMode == AdvancedSkillState::kBookTraining) {
      pendingKind = kBookTraining;
      // One field carries either a book's id or the plain byte; ResumeBookTraining tells them
      // apart at 256.
      pendingValue = AdvancedSkillState::IsBook(skill->bookId) ? skill->bookId : skill->bookByte;
      pendingStep = skill->trainingLevel;
    } else {
      pendingKind = kTraining;
      // For this kind heldItemId carries the trained skill, not a held item; ResumeKind hands it
      // to SetTrainedSkill and does not call RestoreToolState.
      savedTool.heldItemId = Reach<SkillsPort>().TrainedSkill();
    }
    if (wb_Role1 && wb_Role1->bookBoyHired) pendingFlags |= kBookBoy;
    return true;
  }
  if (skill->stoveRemaining != 0) {
    pendingKind = kGoldStove;
    pendingValue = skill->stoveProduct;
    pendingStep = skill->stoveRemaining;
    return true;
  }
  return false;
}

// This drops savedTool as well, so a tool to be kept has to be given to KeepSavedTool afterwards.
// pendingAdvancedTool is not touched.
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
  savedTool = {};
}

void Twb_PendingAction::RestoreToolState() const {
  if (!wb_Role1) return;
  wb_Role1->workState = savedTool.workState;
  wb_Role1->workX = savedTool.workX;
  wb_Role1->workY = savedTool.workY;
  wb_Role1->workFacing = savedTool.workFacing;
  wb_Role1->workValue = savedTool.workValue;
  wb_Role1->trainMode = savedTool.trainMode;
  wb_Role1->heldItemId = savedTool.heldItemId;
}

void Twb_PendingAction::ResumeOnArrival() {
  // A capture with flags alone skips the quick slots and goes straight to ResumeFlags.
  if (pendingKind != kNone) {
    RestoreShortcutPages();
    if (!ResumeKind()) return;
  }
  if (pendingFlags != 0) ResumeFlags();
}

void Twb_PendingAction::ResumeFlags() {
  AdvancedSkillState* skill = Reach<SkillsPort>().State();
  // If both flags are set, the command goes out twice and kind 2, written last, is the one that
  // stays.
  for (const uint8_t kind : {uint8_t(1), uint8_t(2)}) {
    if (!(pendingFlags & (kind == 1 ? kAutoWork1 : kAutoWork2))) continue;
    if (skill) {
      skill->autoWorkKind = kind;
      for (size_t i = 0; i < savedAutoItems.size(); ++i) {
        if (savedAutoItems[i].itemId != 0) skill->autoWorkItems[i] = savedAutoItems[i];
      }
      skill->autoWorkStart = wb_NowTime;
    }
    if (MsgSender) HomeSender()->SendWorkCommand37();
  }
  // An owl byte of 0 or 4 sends nothing and shows no notice.
  if (pendingFlags & kOwl && owlByte != 0 && owlByte != 4) {
    if (skill) skill->owlByte = owlByte;
    if (MsgSender) FacilitySender()->SendOwlReturn(owlByte);
    Reach<ChatPort>().AddNotice("枭出去罗", 0);
  }
}

bool Twb_PendingAction::ResumeBookTraining(AdvancedSkillState* skill) {
  if (wb_Role1) wb_Role1->trainMode = kWorkingTrainMode;
  AdvancedSkillState none;
  // Without a skill state the values go into a local one, so the requests below can still be
  // filled.
  AdvancedSkillState& state = skill ? *skill : none;
  state.trainingStart = wb_NowTime;
  // Undoes the packing of CaptureKind: 300 is tried as a book id, while 12 becomes the byte and
  // clears the book id, so that the test below does not take it for a book.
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
      FacilitySender()->SendStudyBookResumed(state.bookId);
    } else {
      FacilitySender()->SendTrainSkill(state.bookByte, state.trainingLevel);
    }
  }
  // The book boy is hired here because ResumeFlags does not look at his flag.
  if (pendingFlags & kBookBoy) HireBookBoyAgain();
  // The study of a book ends the arrival here: the flags wait for the next one.
  return !book;
}

void Twb_PendingAction::ResumeCursorWork(const char* cursorFile) {
  if (Cursor) {
    Cursor->LoadCursorFile(kCursorWorkPick, kWorkCursor, cursorFile);
    Cursor->SkillWorkKind = pendingCursorKind;
    Cursor->SkillWorkValue = pendingMode;
  }
  if (wb_Role1) wb_Role1->trainMode = kWorkingTrainMode;
  if (Cursor) {
    // The work starts again at step 1 whatever step was saved. Kind and value are set before
    // StartSkillWork is called.
    Cursor->SkillWorkMode = 1;
    Cursor->StartSkillWork(1);
  }
}

void Twb_PendingAction::ResumeAutoWork(int32_t cycle, const char* cursorFile) {
  if (wb_Role1) wb_Role1->StartAutoWork(cycle);
  if (Cursor) Cursor->LoadCursorFile(kCursorCommand, kWorkCursor, cursorFile);
}

// Kinds 2-4: the saved tool comes back; a cursor step resumes the advanced-skill work, none the
// automatic tool work; on the role's own ship neither restarts.
void Twb_PendingAction::ResumeToolWork() {
  // The restore has to come first: it writes trainMode too and would otherwise put the saved mode
  // over the working one.
  RestoreToolState();
  if (wb_Role1) wb_Role1->trainMode = kWorkingTrainMode;
  static constexpr const char* kFiles[] = {"cursor\\cur08_03.ani", "cursor\\cur01_03.ani",
                                           "cursor\\cur43_01.ani"};
  const int32_t held = wb_Role1 ? wb_Role1->heldItemId : 0;
  const bool wideTool = held == 45002 || held == 45405 || held == 45425;
  // Kinds 2, 3 and 4 index the files at 0, 1 and 2; kind 5 would run past the end and has its own
  // case in ResumeKind. Kind 4 holding 45002 takes cur14_02, with another tool cur43_01.
  const char* file =
      pendingKind == 4 && wideTool ? "cursor\\cur14_02.ani" : kFiles[pendingKind - kToolWorkFirst];
  const bool ownShip = pendingKind == 4 && pendingShipOwner;
  if (pendingStep != 0) {
    if (!ownShip) ResumeCursorWork(file);
    return;
  }
  if (pendingKind == kToolWorkFirst) Reach<HousingPort>().SetWorkResumeFlag();
  if (!ownShip) ResumeAutoWork(2, file);
}

void Twb_PendingAction::ResumeGoldStove(AdvancedSkillState* skill) {
  if (pendingFlags & kServant && MsgSender) FacilitySender()->SendHireServant();
  // The stove takes its remaining quantity and product from the object's state.
  if (skill) {
    skill->stoveRemaining = pendingStep;
    skill->stoveProduct = pendingValue;
  }
  Reach<SkillsPort>().ShowGoldStove(pendingValue);
  // A product of 0 or 65536 throws after the stove was shown but before its request is sent. The
  // exception also leaves ResumeOnArrival, so the flags are not resumed.
  if (pendingValue < 1 || pendingValue > 65535) {
    throw RangeError("gold-stove index out of range");
  }
  if (MsgSender) AdvancedWorkSender()->SendGoldStove(Reach<SkillsPort>().StoveRecipe(pendingValue));
  if (Cursor) Cursor->LoadCursorFile(kCursorCommand, kStoveCursor, "cursor\\Cur64_02.ani");
}

bool Twb_PendingAction::ResumeKind() {
  AdvancedSkillState* skill = Reach<SkillsPort>().State();
  switch (pendingKind) {
    case 2:
    case 3:
    case 4:
      ResumeToolWork();
      break;
    case kToolWorkLast:
      RestoreToolState();
      if (pendingStep != 0) {
        ResumeCursorWork("cursor\\cur12_02.ani");
      } else {
        if (wb_Role1) wb_Role1->trainMode = kWorkingTrainMode;
        // This kind starts automatic work with cycle 1, where kinds 2 to 4 use 2.
        ResumeAutoWork(1, "cursor\\cur12_02.ani");
      }
      break;
    case kTraining:
      if (wb_Role1) wb_Role1->trainMode = kWorkingTrainMode;
      if (skill) {
        skill->trainingStart = wb_NowTime;
        skill->trainingMode = pendingMode;
      }
      Reach<SkillsPort>().SetTrainedSkill(savedTool.heldItemId);
      if (pendingFlags & kBookBoy) HireBookBoyAgain();
      break;
    case kGoldStove:
      ResumeGoldStove(skill);
      break;
    case kBookTraining:
      return ResumeBookTraining(skill);
    // kPractice lands here: nothing is restarted, and the true result lets the flags follow.
    default:
      break;
  }
  return true;
}
