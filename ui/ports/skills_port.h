// What Skills answers for the code below it. Each operation waits with a default body
// (log once, or answer "none") until the subsystem installs its answer.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/port.h"
#include "ui/ports/shell_port.h"

// One of the automatic work's items.
struct AutoWorkItem {
  uint16_t itemId = 0;
  uint16_t value = 0;
  uint8_t variant = 0;
};

struct BoxStoredItem;
class Twb_Form;
class Twb_GrBasic;
class TVorn_Form;

// A spare tool of a family found in bag 3.
struct SpareTool {
  uint16_t value = 0;
  uint8_t variant = 0;
};

// An art of the skill manager's teaching list.
struct TeachingArt {
  uint16_t id = 0;
  std::string name;
};

// An art a master offers, with his teaching level.
struct TeachOffer {
  uint16_t art = 0;  // 0 ends the list
  uint16_t level = 0;
  std::string name;  // at most 18 bytes
};

// The copy book of recorded arts (TVorn_StudyWugon) and the draw wheel (TVorn_Laba).
struct CopyBookEntry {
  std::string name;
  uint16_t id = 0;
};

// What the message window's progress line shows: the composition kind the role is busy with,
// and the advanced-skill controller's recent skill and work.
struct SkillWork {
  int32_t compositionKind = 0;
  uint8_t recentSkill = 0;
  uint32_t recentStamp = 0;
  bool working = false;
  uint8_t workMode = 0;
  int32_t currentSkill = 0;
  int16_t toolCode = 0;
  uint8_t skillByte = 0;
  SkillEntry special;  // the role's special skill
};

// The martial-art practice window as the practice request reads it.
struct DrillWindowState {
  bool offline = false;  // offline practice: the request leaves the game
  uint16_t refill = 0;
};

// One record of the point-spending window's cap table: how far the art may be raised.
struct DrillCap {
  uint16_t art = 0;
  uint16_t level = 0;
  uint32_t points = 0;
};
inline constexpr size_t kDrillCaps = 50;

// The advanced-skill controller's flags that keep satiety and hydration from falling.
struct Sustain {
  bool satiety = false;
  bool hydration = false;
};

inline constexpr int32_t kPills = 17;

// The martial-art practice window of a resumable practice: it exists with its resume mark and
// an unfinished practice; the mark is set for the resume.
struct PracticeState {
  bool exists = false;
  bool resumeMark = false;
  bool finished = true;
};

// A light preview of message 182 sub-code 9: the creator and partner of a joint art, the four
// lights in order and the sound's entry name.
struct LightPreview {
  int32_t creatorId = 0, partnerId = 0;
  std::array<uint8_t, 4> lights{};
  std::string soundName;
};

// What the creation wizard hands to the light builder: the reference art and its level, the
// category's basic-skill level, the typed name, the category, the kind (1 general, 2 combined)
// and the partner's reference art of a combined art.
struct LightBuildStart {
  uint16_t referenceId = 0, referenceLevel = 0, weaponLevel = 0;
  std::string name;
  uint8_t category = 0, kind = 0;
  uint16_t partnerReferenceId = 0;
};

// The object's state that map entry cancels and the resume captures and restores; times are
// frame-clock values, 0 none.
struct AdvancedSkillState {
  static constexpr uint16_t kFirstBook = 63182, kLastBook = 63511;
  static constexpr uint8_t kBookTraining = 2;

  uint32_t trainingStart = 0;
  uint8_t trainingMode = 0;  // 2 book training
  // The porter job: its storage manner (0 none, 1 the bank, 2 the strongbox), the tick of its
  // last hand-over (0 no job) and the three goods handed to it.
  uint8_t autoWorkKind = 0;
  uint32_t autoWorkStart = 0;
  std::array<AutoWorkItem, 3> autoWorkItems{};
  int32_t stoveRemaining = 0;  // not 0: gold-stove work
  int32_t stoveProduct = 0;
  uint8_t bookByte = 0;
  uint16_t bookId = 0;
  uint8_t trainingLevel = 0;
  uint8_t owlByte = 0;
  uint8_t servantHired = 0;

  static bool IsBook(int32_t id) { return id >= kFirstBook && id <= kLastBook; }
  bool PorterHired() const { return autoWorkKind != 0 || autoWorkStart != 0; }
  void EndPorterJob() {
    autoWorkKind = 0;
    autoWorkStart = 0;
    autoWorkItems = {};
  }
};

class SkillsPort {
 public:
  virtual ~SkillsPort() = default;
  // The advanced-skill controller's step, and the gold stove's while its window exists, in the
  // scene's tick.
  virtual void TickAdvancedSkill() { NotBuilt("TickAdvancedSkill"); }
  virtual void TickGoldStove() {}
  // The character sheets (Twb_InfoForm, Twb_InfoForm2), made on entering the game stage, freed
  // on leaving it.
  virtual void CreateSheetWindows() { NotBuilt("CreateSheetWindows"); }
  virtual void FreeSheetWindows() {}
  // Both sheets hidden, each keeping its page (the besieged-city maps).
  virtual void HideSheetWindows() { NotBuilt("HideSheetWindows"); }
  // The attribute-pill window: made, registered and shown anew; its seven values (shown and
  // starting alike), its mode and its option; hidden, unregistered and freed.
  virtual void OpenPillWindow() { NotBuilt("OpenPillWindow"); }
  virtual void SetPillValue(int32_t /*index*/, uint8_t /*value*/) { NotBuilt("SetPillValue"); }
  virtual void SetPillMode(uint8_t /*mode*/) { NotBuilt("SetPillMode"); }
  virtual void SetPillOption(uint8_t /*option*/) { NotBuilt("SetPillOption"); }
  virtual void ClosePillWindow() { NotBuilt("ClosePillWindow"); }

  // The gold-stove window closes (cursor reset, command mode off); the stall's windows close.
  virtual void CloseStoveWindow() {}
  // The activities of the old place that a cancel ends: the practice window closes, the command
  // panel ends the own man's command, the flower, lantern, list, mercenary and face-off windows
  // hide and the auction house closes.
  virtual void ClosePracticeWindow() {}
  virtual PracticeState Practice() const { return {}; }
  virtual void MarkPracticeResumed() {}
  // The gold-stove window shown with the recipe index (1..65535); the stove table's recipe
  // number of the index (0 none).
  virtual void ShowGoldStove(int32_t /*index*/) { NotBuilt("ShowGoldStove"); }
  virtual uint16_t StoveRecipe(int32_t /*index*/) const {
    NotBuilt("StoveRecipe");
    return 0;
  }

  // ---- TVorn_MainWugon, the martial-art creation window ----
  virtual bool CreationWindowOpen() const { return false; }
  // Creates a creation window of the kind (1 a set's creation, 3 after the challenge, 4 the
  // co-creation) for the side (-1 none, 1 the own man challenged, 2 the partner), registers and
  // shows it.
  virtual void OpenCreationWindow(uint8_t /*kind*/, int32_t /*side*/) {}
  // ShowPartners: the co-creation window takes both men's ids and shows their names.
  virtual void ShowPartners(int32_t /*manId*/, int32_t /*otherId*/) {}
  // ContinueAfterChallenge: the first stage closes into a kind-3 window with the same set byte;
  // the second hides, gives the panel its set byte and asks "请邀请合体技对象".
  virtual void ContinueAfterChallenge() {}
  // SetArtText: the window takes the art number, the art's name and its text.
  virtual void SetArtText(uint16_t /*artNo*/, const std::string& /*name*/,
                          const std::string& /*text*/) {}
  // The shared OK/cancel box asks "请邀请合体技对象" (tag 0) with the window's invite continuation.
  virtual void AskInvitePartner() {}
  // CloseForm of the creation window alone; the light builder's cancel (TVorn_LightForm
  // .CancelClicked: a creation is cancelled on the server, the builder closes).
  virtual void CloseCreationWindow() {}
  virtual void CloseLightWindow() {}
  // The creation's end: the creation window, the light builder and its bar go; with a light
  // preview the demonstration window closes (TTAL_KFDemo.Close).
  virtual void CloseCreationWindows() {}
  // The light bar and builder made for a finished choice, and the scene in light building.
  virtual void BeginLightBuilding(const LightBuildStart& /*start*/) {
    NotBuilt("BeginLightBuilding");
  }
  // ---- Light effects of created arts ----
  // TVorn_BuildLight.StartLightChange: the builder opened for a change of the lights of the art
  // the command panel holds, its sounds offered, the scene in light building.
  virtual void StartLightChange() { NotBuilt("StartLightChange"); }
  virtual bool LightEditorExists() const { return false; }
  // Before a preview of the own man's light: the light choice window hidden and the creation
  // window not modal; of another man's: the creation window hidden and not modal.
  virtual void HideLightChoiceForPreview() {}
  virtual void HideCreationForPreview() {}
  // TTAL_EditLight made when absent, and its preview started (mode 1 first, 2 again).
  virtual void StartLightPreview(const LightPreview& /*preview*/, uint8_t /*mode*/) {}
  // The scene in light editing (10) or light building (11): the stage drawn onto the frame
  // picture, its texts after the shading, its step in the scene's tick.
  virtual void DrawLightStage(uint8_t /*mode*/) { NotBuilt("DrawLightStage"); }
  virtual void DrawLightStageTexts(uint8_t /*mode*/) { NotBuilt("DrawLightStageTexts"); }
  virtual void TickLightStage(uint8_t /*mode*/) { NotBuilt("TickLightStage"); }
  // ---- TVorn_DrillWugon, the drill window ----
  virtual bool DrillWindowOpen() const { return false; }
  // Created, registered, its list filled and shown, its jing refill restored.
  virtual void RestoreDrillWindow(uint8_t /*refillByte*/, int32_t /*refillSkill*/) {}
  // Ttal_DrillWugon, the point-spending window: while it exists its cap table takes the records
  // from entry 0 on (at most kDrillCaps).
  virtual void StoreDrillCaps(const std::vector<DrillCap>& /*caps*/) { NotBuilt("StoreDrillCaps"); }
  // The art's row of the window's lists takes the level and experience.
  virtual void SetDrillProgress(uint16_t /*art*/, uint16_t /*level*/, int32_t /*experience*/) {}
  // The window's stopped flag (drilling cannot go on) or the cursor's display mode 1: the drill
  // cursor is not shown again.
  virtual bool DrillCursorHeld() const { return false; }
  // ---- The other martial-art windows ----
  // TVorn_StudyWugon.LoadTeachList: the master's teaching list.
  virtual void LoadTeachList(const std::string& /*text*/) { NotBuilt("LoadTeachList"); }
  // Twb_WugonForm.RefreshSkills.
  virtual void RefreshMartialArts() {}
  // NQV_DelSKillForm, when open, is marked done and refreshed.
  virtual void SkillDeletionDone() {}

  // TVorn_DrillWugon.CloseForm, the two-person practice window.
  virtual void CloseDrillWindow() {}

  virtual bool CopyBookOpen() const { return false; }
  // Created and registered, its lists filled (name, id, 100), master text set, mode 2.
  virtual void OpenCopyBook(const std::vector<CopyBookEntry>& /*entries*/,
                            const std::string& /*masterText*/) {}
  virtual void ShowOwnSkills() {}

  // The object's state; nothing while the object does not exist.
  virtual AdvancedSkillState* State() { return nullptr; }

  // The stove's state byte cleared, when the window exists.
  virtual void ClearGoldStoveState() {}
  // Both refining timers set to the tick, when the window exists.
  virtual void StartStoneMakerTimers(uint32_t /*tick*/) {}

  // TVorn_StudyWugon made anew in mode 1 with the master's list, then ShowOwnSkills(1).
  virtual void OpenStudyWindow(const std::vector<TeachOffer>& /*entries*/,
                               const std::string& /*master*/) {
    NotBuilt("OpenStudyWindow");
  }
  // Tmev_WuGonTrainInfo, the teaching offer window: created and registered when absent; its
  // text, and its list's count as the scroll range.
  virtual void ShowOfferText(const std::string& /*text*/) { NotBuilt("ShowOfferText"); }
  virtual void SetOfferCount(int32_t /*count*/) { NotBuilt("SetOfferCount"); }
  // Tmev_WuGonTrain, the master's own teaching window: created when absent; its scroll range.
  virtual void SetTeachingCount(int32_t /*count*/) { NotBuilt("SetTeachingCount"); }

  // TVorn_RecordWugon: the recorded-arts window, created, registered and filled.
  virtual bool RecordedArtsOpen() const { return false; }
  virtual void OpenRecordedArts(const std::string& /*body*/) { NotBuilt("OpenRecordedArts"); }

  // ---- Busy windows the summons checks ----
  virtual bool DrillWugonOpen() const { return false; }

  // Tmev_Radar: created and registered when absent, its start times now, then Start.
  virtual void StartRadar(uint8_t /*state*/, uint16_t /*resource*/, uint8_t /*startValue*/) {
    NotBuilt("StartRadar");
  }
  virtual void SetRadarState(uint8_t /*state*/) { NotBuilt("SetRadarState"); }
  // Tmev_PermitWorkerForm: created and registered when absent, the names appended, shown.
  virtual void ShowPermitWorkers(uint16_t /*zone*/, const std::vector<std::string>& /*names*/) {
    NotBuilt("ShowPermitWorkers");
  }
  // Tmev_HighLevelSkill.HandleServer6 and HandleServer19.
  virtual void HandleServer6(const std::string& /*body*/) { NotBuilt("HandleServer6"); }
  virtual void HandleServer19(const std::string& /*body*/) { NotBuilt("HandleServer19"); }
  // Tmev_HighLevelSkillRepair: opened (created and registered when absent); grids 1-3 show or
  // remove an item (grid 1 also copies the item's component record); the price; closed
  // (modality released, unregistered and freed).
  virtual void OpenRepair() { NotBuilt("OpenRepair"); }
  virtual void ShowInRepairGrid(uint8_t /*grid*/, uint16_t /*id*/, uint16_t /*value*/,
                                uint8_t /*kind*/) {
    NotBuilt("ShowInRepairGrid");
  }
  virtual void RemoveFromRepairGrid(uint8_t /*grid*/, uint16_t /*id*/, uint16_t /*value*/,
                                    uint8_t /*kind*/) {
    NotBuilt("RemoveFromRepairGrid");
  }
  virtual void SetRepairPrice(int32_t /*price*/) { NotBuilt("SetRepairPrice"); }
  virtual void CloseRepair() { NotBuilt("CloseRepair"); }
  // Tmev_GoldStoveForm: its start time now; stopped (start 0, cursor shape 0, command mode off);
  // the next piece composed; the done flag.
  virtual void StartStove() { NotBuilt("StartStove"); }
  virtual void StopStove() { NotBuilt("StopStove"); }
  virtual void ComposeNext() { NotBuilt("ComposeNext"); }
  virtual void SetStoveDone() { NotBuilt("SetStoveDone"); }
  // The study window: whether it exists; its waiting flag cleared; closed (modality released,
  // unregistered and freed).
  virtual bool StudyWindowExists() const { return false; }
  virtual void ClearStudyWaiting() { NotBuilt("ClearStudyWaiting"); }
  virtual void CloseStudyWindow() { NotBuilt("CloseStudyWindow"); }

  // The flag byte the skill data fixes for the skills 5500..5532.
  virtual uint8_t SkillFlag(uint16_t /*skill*/, uint8_t flag) const { return flag; }
  virtual DrillWindowState DrillWindow() const { return {}; }
  // Takes the practice window from the window manager, frees it and clears its global.
  virtual void FreeDrillWindow() {}
  virtual bool StudyWindowOpen() const { return false; }

  // Run when a window is made modal: while the shared OK/cancel box holds a non-zero number
  // equal to the command panel's current command, a new modal window other than the message box
  // and the amusement hall's window and pop-up menu closes the open practice window.
  virtual void ApplyPracticeRule(const Twb_Form* /*newModal*/) {}
  virtual bool AdvancedSkillAwaitsTarget() const { return false; }
  virtual bool HasAdvancedSkill() const { return false; }
  // Completes the pending advanced-skill action at the role's work spot and tool; its work mode
  // becomes 1 and the scene's work pick ends.
  virtual void CompleteAdvancedSkill() {}
  virtual void ClearAdvancedSkillPending() {}
  virtual bool AdvancedSkillHasEnergy() const { return false; }
  // The alchemy stove in cursor kind 89: interrupts a running composition; true when it did.
  virtual bool InterruptStove() { return false; }
  virtual void ClearStovePending() {}
  virtual void CombineSkillInviteAnswer(bool /*confirmed*/, int32_t /*number*/) {}
  // The practice window's cycle runs (a request was sent and no stop came); the stored click
  // pressed again; the cycle stopped (the player clicked the map under the practice cursor).
  virtual bool PracticeRunning() const { return false; }
  virtual void PressPracticeWindow() {}
  virtual void SetPracticeBusy() {}
  // The advanced-skill authorisation: its mode (1 authorise, 2 cancel) and its five names.
  virtual uint8_t AuthorisationMode() const { return 0; }
  virtual std::array<std::string, 5> AuthorisedNames() const { return {}; }

  virtual SkillWork SkillProgress() const { return {}; }
  virtual void ClearRecentSkill() {}

  virtual void SetServantHired(bool /*hired*/) {}
  virtual void ClearPorter() {}
  virtual void SetPorterState(uint8_t /*state*/) {}
  // The martial-art study window: its modality cleared, unregistered and freed, and the running
  // event effect finished; nothing when it is not open.
  virtual void CloseMartialStudyWindow() {}

  // The art's weapon type and name in the skill data; false when the art is unknown.
  virtual bool FindArt(uint16_t /*art*/, int32_t& /*weaponType*/, std::string& /*name*/) const {
    return false;
  }
  // The advanced-skill controller's book data: the book ids of the list and its mode (1 manuals,
  // 2 treasure books), the fragments carried and how many of a manual are carried.
  virtual void KeepBookList(int32_t /*mode*/, const uint16_t* /*ids*/, size_t /*count*/) {}
  virtual int32_t BookFragments() const { return 0; }
  virtual int32_t ManualsHeld(uint16_t /*manual*/) const { return 0; }

  virtual std::string SkillName(uint16_t /*skill*/) const { return {}; }

  // The martial-arts window (Twb_WugonForm) or a character sheet (Twb_InfoForm, the merchants'
  // Twb_InfoForm2) takes the focus with its lists or values rebuilt; a sheet keeps its page.
  virtual void OpenSkillsWindow(SysWindow /*which*/) { NotBuilt("OpenSkillsWindow"); }
  virtual bool AdvancedWorkRunning() const { return false; }
  // The advanced-skill controller's figures panel over the window.
  virtual void DrawFiguresPanel(int32_t /*left*/, int32_t /*top*/, bool /*pouchButton*/,
                                int32_t /*layout*/) {}

  // Storage record n of the advanced-skill storage data (bank and logistics lists): its name and
  // count; false when there is none.
  virtual bool StorageRecord(int32_t /*n*/, std::string& /*name*/, int32_t& /*count*/) const {
    return false;
  }
  // The advanced-skill storage data's bank store continuation for the pending line.
  virtual void BankStoreAnswered(bool /*ok*/, int32_t /*number*/, int32_t /*line*/) {}
  // Its logistics store continuation for the pending line of another's logistics centre.
  virtual void LogisticsStoreAnswered(bool /*ok*/, int32_t /*number*/, int32_t /*line*/) {
    NotBuilt("LogisticsStoreAnswered");
  }
  // The owl's errand (the line it was sent out or called back with).
  virtual void KeepOwlErrand(int32_t /*line*/) {}

  // ---- Skills ----
  virtual void OpenDrillWugon(uint8_t /*mode*/) {}  // Ttal_DrillWugon, created once
  virtual void FillLogoutStudy() {}                 // TWex_LogoutStudy.FillSkillList
  virtual void OpenStoneMaker() {}                  // Tmev_StoneMaker, created once
  virtual void OpenExplainForm() {}                 // Tmev_ExplainForm, created once
  // TClrLearnPt opened; true when its confirmed flag is set.
  virtual bool OpenLearnPointReset() { return false; }
  virtual void LearnPointResetStep2() {}
  // The art name table's entry (0..21) of the secret manuals.
  virtual std::string ManualArtName(int32_t /*index*/) const { return {}; }
  // The advanced-skill object's named effect of items 58372-58383; empty when none runs.
  virtual std::string RunningNamedEffect(uint16_t /*id*/) const { return {}; }

  virtual bool TeachingSet() const { return false; }
  // The teaching list in its order, at most 31 arts.
  virtual std::vector<TeachingArt> TeachingArts() const { return {}; }
  // Tmev_WuGonTrain, created and registered when missing.
  virtual void OpenTeachingWindow() {}
  // Tmev_LearnRestriction for the art, created and registered when missing.
  virtual void OpenLearnRestriction(uint16_t /*art*/, const std::string& /*name*/) {}

  // Pill n (0..16) runs while its 32-bit running value is not 0; storing writes the piece into
  // its record; the running value of pills 15 and 16 is set by item use.
  virtual bool PillRunning(int32_t /*n*/) const { return false; }
  virtual void StorePill(int32_t /*n*/, uint16_t /*id*/, uint16_t /*value*/, uint8_t /*count*/) {}
  virtual void SetPillRunning(int32_t /*n*/, uint32_t /*value*/) {}
  // Bonus k (0..3) runs; the pill count of tonic k (0..2, items 28219-28221); any of the three
  // tonic effects runs.
  virtual bool BonusRunning(int32_t /*k*/) const { return false; }
  virtual uint8_t TonicCount(int32_t /*k*/) const { return 0; }
  virtual bool TonicEffectRunning() const { return false; }
  // The proficiency-doubling byte (0 none, 1-4 grade) and the two bonus bytes (0, 1).
  virtual uint8_t DoublingByte() const { return 0; }
  virtual void SetDoublingByte(uint8_t /*grade*/) {}
  virtual void SetBonusByte(int32_t /*k*/, uint8_t /*value*/) {}
  // Pending-item slot k (0, 1) is free; filling it takes the piece.
  virtual bool PendingSlotFree(int32_t /*k*/) const { return true; }
  virtual void FillPendingSlot(int32_t /*k*/, uint16_t /*id*/, uint16_t /*value*/,
                               uint8_t /*count*/) {}
  virtual int32_t WorkMode() const { return 0; }
  virtual void SetWorkMode(int32_t /*mode*/) {}
  // The advanced-skill work a worn-out tool interrupts: its kind byte and word, the work flag,
  // a spare tool of the family in bag 3 and the work started again with it.
  virtual uint8_t WorkKindByte() const { return 0; }
  virtual uint16_t WorkKindWord() const { return 0; }
  virtual void SetWorkFlag(uint8_t /*flag*/) {}
  virtual std::optional<SpareTool> FindSpareTool(uint16_t /*family*/) const { return std::nullopt; }
  virtual void StartAdvancedWork(uint8_t /*kindByte*/, uint16_t /*kindWord*/, uint8_t /*variant*/,
                                 uint16_t /*value*/, uint16_t /*heldItem*/) {}
  // The working cursor's repeat: the scene's work timer restarts and the advanced work goes on
  // with the held tool.
  virtual void ContinueAdvancedWork() { NotBuilt("ContinueAdvancedWork"); }
  // The role has the advanced skill a work tool needs (the two tool families).
  virtual bool CanUseWorkTool(uint16_t /*id*/) const { return false; }
  virtual bool CanUseWorkTool2(uint16_t /*id*/) const { return false; }
  // The practice window takes the item id and shows its skill list.
  virtual void OpenDrillWindow(uint16_t /*item*/) {}
  // The life-skill training: its state (0, 1 or 2) and 4-byte value.
  virtual uint8_t TrainingState() const { return 0; }
  virtual uint32_t TrainingValue() const { return 0; }
  virtual void SetTraining(uint8_t /*state*/, uint32_t /*value*/) {}
  // The hunt flag of the advanced life skill: while it is set the roaming monsters rest 600 ms
  // less and may meet the own man every 300 ms.
  virtual bool HuntFlag() const { return false; }
  // The counter tied to a bonus item (58396, 58397, 58398, 37147) raised or lowered.
  virtual void AddItemBonus(uint16_t /*item*/, int32_t /*delta*/) {}
  // ---- Composition and the advanced tools ----
  // The role has practised work skill `skill` (1..11) of tier `tier` up to `level`.
  virtual bool HasPracticeLevel(int32_t /*tier*/, int32_t /*skill*/, int32_t /*level*/) const {
    return false;
  }
  // The advanced work controller's work-active byte goes to 0.
  virtual void ClearWorkActive() {}
  // The prospecting tools choose their resource and grade.
  virtual void ChooseProspecting(int32_t /*resource*/, int32_t /*grade*/) {}
  // A seed (1..30 of its run) may be planted with the farming skill at the grade.
  virtual bool CanPlant(int32_t /*seed*/, int32_t /*skill*/, int32_t /*grade*/) const {
    return false;
  }
  virtual void ShowRestoreList(uint16_t /*id*/, uint16_t /*value*/, uint8_t /*count*/) {}
  // The practice items: the practice timer set (frame clock), then the practice of an advanced
  // skill book (58679-58900) or of a life-skill manual or third-rank book.
  virtual void SetStartTime(uint32_t /*ms*/) {}
  virtual void PractiseWithBook(uint16_t /*id*/) { NotBuilt("PractiseWithBook"); }
  virtual void PractiseLifeSkill(uint16_t /*id*/) { NotBuilt("PractiseLifeSkill"); }
  // The continuation of the invitation's target pick.
  virtual void InviteToWork() {}

  // The advanced-skill controller recomputes the bonus sums of the worn items.
  virtual void CalcGearBonuses(uint8_t /*flag*/) {}
  virtual void CalcGearAttackDefence(uint8_t /*flag*/) {}
  // The weapon class chosen in the martial-art creation panel.
  virtual int32_t CreationWeaponClass() const { return 0; }
  // The martial-arts window rebuilds its lists from the role.
  virtual void RefreshSkillsWindow() {}
  // The name of a martial art or skill as the martial-arts manager gives it; empty before it
  // exists.
  virtual std::string ArtName(uint16_t /*id*/) const { return {}; }
  // The kind value of the art's row of the martial-art attribute table (a light-body art's
  // class 0-5 as a real number); none when the art has no row.
  virtual std::optional<float> ArtKindValue(uint16_t /*art*/) const {
    NotBuilt("ArtKindValue");
    return std::nullopt;
  }
  virtual Sustain HighLevelSustain() const { return {}; }

  // ---- The own role's later parts ----
  virtual bool PorterHired() {
    NotBuilt("PorterHired");
    return false;
  }
  virtual void CancelPorter() { NotBuilt("CancelPorter"); }
  virtual std::string GetKFName(int32_t /*art*/) {
    NotBuilt("GetKFName");
    return std::string();
  }
  // The martial-arts window's hot-key table: the art bound to function key k (0..49) in the
  // list of category `row` (0..16, 16 the unique arts); 0 none.
  virtual int32_t ArtHotkey(int32_t /*row*/, int32_t /*k*/) {
    NotBuilt("ArtHotkey");
    return 0;
  }
  // An NPC teacher's study window: his number, name and what he teaches up to which level.
  virtual void ShowStudyWindow(int32_t /*npc*/, const std::string& /*name*/,
                               const std::vector<TeachOffer>& /*taught*/) {
    NotBuilt("ShowStudyWindow");
  }
  // The advanced-skill controller's porter order kind.
  virtual void SetPorterOrderKind(int32_t /*kind*/) { NotBuilt("SetPorterOrderKind"); }
  virtual void ShowSkillDeletion() { NotBuilt("ShowSkillDeletion"); }
  virtual void OpenPointExchange() { NotBuilt("OpenPointExchange"); }
  virtual void FillOfflineStudyList() { NotBuilt("FillOfflineStudyList"); }
  virtual void ShowPracticeWindow() { NotBuilt("ShowPracticeWindow"); }
  virtual void ShowGoldStoveWindow() { NotBuilt("ShowGoldStoveWindow"); }
  // The system window's help: the help topics window (Twb_NewInfoForm), made when absent.
  virtual void OpenNewInfo() { NotBuilt("OpenNewInfo"); }
  // Ends the practice window's pick and hides the gold-stove window, before the amusement hall.
  virtual void EndSkillToolModes() { NotBuilt("EndSkillToolModes"); }
  // The skill in training, kept across a resume.
  virtual int32_t TrainedSkill() {
    NotBuilt("TrainedSkill");
    return 0;
  }
  virtual void SetTrainedSkill(int32_t /*skill*/) { NotBuilt("SetTrainedSkill"); }
  // Quick point spending begins (the panel's state is on): a new stopwatch, the item and the
  // spending step the point-spending drill reads.
  virtual void StartQuickSpending(uint16_t /*id*/, int32_t /*step*/) {
    NotBuilt("StartQuickSpending");
  }
  // A new stopwatch for the proficiency doubling.
  virtual void StartDoublingStopwatch() { NotBuilt("StartDoublingStopwatch"); }
  // Finds a work spot for the role's tool and stores it in the role.
  virtual bool FindRoleWorkSpot() { return false; }
  // The info window's two state texts, joined by a blank.
  virtual std::string InfoStateTexts() const { return {}; }
  virtual SkillEntry SkillTableEntry(int32_t /*table*/, int32_t /*index*/) const { return {}; }
  // Levels of the third life-skill tier, skills 1..11.
  virtual std::array<uint8_t, 11> ThirdTierLevels() const { return {}; }
};
