// The windows and objects that messages 57, 181 and 190 feed and that are not built yet: the
// talk, schedule and booking windows, quizzes and lantern riddles, the auction windows, the
// rankings, the top-ten board, the practice window, the copy book, the draw wheel, the pairing
// of lovers, and what the command panel keeps for these messages. Operations keep the names they
// stand for and do nothing by default (see family_seams.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "handlers/families/family_seams.h"

// The windows of message 181 and the top-ten board of message 57. An operation that opens a
// single window first asks whether it is open.
class VornFormsSeam {
 public:
  virtual ~VornFormsSeam() = default;
  // TVorn_DrillWugon.CloseForm, the two-person practice window.
  virtual void CloseDrillWindow() {}
  // TVorn_NpcTalk of talk kind 1 or 2, created and registered, then SetTalk.
  virtual bool TalkWindowOpen() const { return false; }
  virtual void OpenTalk(uint8_t /*kind*/, const std::string& /*data*/) {}
  // TVorn_ViewOrgFightDay.ShowSchedule and TVorn_SetOrgFightDay.LoadSlots.
  virtual bool ScheduleWindowOpen() const { return false; }
  virtual void ShowSchedule(const std::string& /*data*/) {}
  virtual bool BookingWindowOpen() const { return false; }
  virtual void LoadBookingSlots(const std::string& /*data*/) {}
  // TVorn_StitchQA: StartQuiz of kind 1 (quiz) or 2 (a lantern's riddle), CloseQuiz.
  virtual bool QuizOpen() const { return false; }
  virtual void StartQuiz(uint8_t /*kind*/, const std::string& /*data*/) {}
  virtual void CloseQuiz() {}
  // TVorn_GuessLightHandler, the lantern-riddle event object.
  virtual bool LanternsExist() const { return false; }
  virtual void CreateLanterns() {}
  // ClearLights, then the object is freed.
  virtual void EndLanterns() {}
  virtual void SetLanterns(const std::string& /*data*/) {}
  virtual void PutOutLantern(uint8_t /*lantern*/) {}
  virtual void SetLanternRiddle(uint8_t /*lantern*/, uint16_t /*riddle*/) {}
  virtual uint8_t CurrentLantern() const { return 0; }
  virtual void ShowAnswered(uint8_t /*lantern*/, int32_t /*winner*/, uint16_t /*prize*/) {}
  // NQV_SellsMainForm: its four offer lists and the fifth cleared, then refilled and refreshed.
  virtual bool AuctionWindowOpen() const { return false; }
  virtual void FillAuctionOffers(const std::vector<std::vector<std::string>>& /*lists*/) {}
  // TVorn_IntegrationRankOrg, a new one every time.
  virtual void ShowRanking(const std::string& /*data*/) {}
  // TVorn_TenBoard for a board kind, shown with its ten rows.
  virtual bool TenBoardOpen() const { return false; }
  virtual void ShowTenBoard(uint8_t /*kind*/, const std::vector<std::string>& /*names*/,
                            const std::vector<int64_t>& /*values*/) {}
};
inline Global<VornFormsSeam> VornFormsLink;
inline VornFormsSeam& VornForms() {
  return SeamOf(VornFormsLink);
}

// A gun record of the command panel.
struct GunRecord {
  uint16_t item = 0;
  uint16_t value = 0;
  uint8_t variant = 0;
  uint8_t capacity = 0;
  uint8_t remaining = 0;
  uint8_t freeShots = 0;
};

// What the command panel keeps for messages 181, 186 and 190 and its continuations of their
// questions.
class PanelRecordsSeam {
 public:
  virtual ~PanelRecordsSeam() = default;
  // The record of the selected gun; nullptr when none is selected.
  virtual GunRecord* SelectedGun() { return nullptr; }
  // The variant byte of the item removed by message 190 sub-code 19.
  virtual uint8_t VariantByte() const { return 0; }
  virtual void SetPendingInviter(int32_t /*id*/) {}
  // AnswerPracticeInvite: [148][2][inviter:4][1 OK / 2 cancel].
  virtual void AnswerPracticeInvite(bool /*confirmed*/, int32_t /*inviterId*/) {}
  // LoveTargetPicked, the continuation of the love target pick.
  virtual void LoveTargetPicked(int32_t /*button*/, uint32_t /*shift*/) {}
  // The sea-zone equipment text, and ShowSeaZoneEquipment, which shows it.
  virtual bool HasSeaZoneText() const { return false; }
  virtual void ShowSeaZoneEquipment() {}
};
inline Global<PanelRecordsSeam> PanelRecordsLink;
inline PanelRecordsSeam& PanelRecords() {
  return SeamOf(PanelRecordsLink);
}

// The copy book of recorded arts (TVorn_StudyWugon) and the draw wheel (TVorn_Laba).
struct CopyBookEntry {
  std::string name;
  uint16_t id = 0;
};
class StudyFormsSeam {
 public:
  virtual ~StudyFormsSeam() = default;
  virtual bool CopyBookOpen() const { return false; }
  // Created and registered, its lists filled (name, id, 100), master text set, mode 2.
  virtual void OpenCopyBook(const std::vector<CopyBookEntry>& /*entries*/,
                            const std::string& /*masterText*/) {}
  virtual void ShowOwnSkills() {}
  virtual bool DrawWheelOpen() const { return false; }
  virtual void ShowWheelResult(uint16_t /*value*/) {}
};
inline Global<StudyFormsSeam> StudyFormsLink;
inline StudyFormsSeam& StudyForms() {
  return SeamOf(StudyFormsLink);
}

// The man manager's lovers: the heart over a man, pairing and parting, and the cursor's love
// flag.
class LoversSeam {
 public:
  virtual ~LoversSeam() = default;
  virtual void ShowHeart(int32_t /*man*/) {}
  virtual void JoinLovers(int32_t /*a*/, int32_t /*b*/) {}
  virtual void PartLovers(int32_t /*a*/, int32_t /*b*/) {}
  virtual void SetLoveFlag(bool /*on*/) {}
};
inline Global<LoversSeam> LoversLink;
inline LoversSeam& Lovers() {
  return SeamOf(LoversLink);
}
