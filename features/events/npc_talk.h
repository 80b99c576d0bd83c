// The NPC talk window: a scripted dialogue box whose talk kind (0..40, fixed at creation) decides
// its texts, speaker, answers, countdown and requests: the headquarters keeper (1), the siege
// side (2), the battlefield (3, 4), the travelling merchant (5), the roadside encounters (6..16)
// and the story chapters (17..40), which page through to the championship menu.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;

class TVorn_NpcTalk : public Twb_Form {
 public:
  static constexpr int32_t kLeft = 130, kTop = 70, kWidth = 591, kHeight = 375;
  static constexpr uint32_t kEncounterMs = 300000, kChapterMs = 180000;

  explicit TVorn_NpcTalk(uint8_t kind);

  // Keeps the data and value, fills the texts by kind, starts the countdown of kinds 6..40,
  // sets the speaker, and takes the focus and modality.
  void SetTalk(const std::string& data, uint8_t value);
  // The speaker's face, figure and name from the NPC table (a missing id: its first record).
  void SetSpeaker(uint16_t npcId);
  void SetSpeakerName(const std::string& text);
  void NextPage();
  // The OK/cancel box of the merchant's "buy" answer.
  void ConfirmCallMerchant(bool ok);
  void StartEncounterFight(uint8_t value, int32_t npcIndex);
  void CloseForm();
  // The holder of the current headquarters (1..8) is the own organisation.
  bool IsOwnHeadquarters() const;

  // The answer line (0-based) whose click rectangle holds the surface point, the first in list
  // order; -1 none.
  int32_t LineAt(int32_t x, int32_t y) const;
  // The answer line under the hover rectangle (300 wide); -1 none.
  int32_t HoveredLine(int32_t x, int32_t y) const;
  bool Chapter() const { return TalkKind >= 17; }
  bool Encounter() const { return TalkKind >= 6 && TalkKind <= 16; }
  // The countdown's whole seconds left at `now`, never below 0.
  int32_t SecondsLeft(uint32_t now) const;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  const uint8_t TalkKind;
  std::string Title;
  std::string Data;
  std::vector<std::string> Choices;  // answer lines, or the chapter's pages
  int32_t Selected = -1;
  int32_t FacePicture = -1;
  int32_t FigureNumber = -1;
  int32_t NameX = 0, NameY = 0;
  std::string SpeakerName;
  Twb_Button* NextButton = nullptr;  // kinds 4 and 6..40
  uint8_t Value = 0;  // encounters: the outcome 1..4; chapters: the page shown
  uint32_t StartTime = 0;
  uint8_t TimerRunning = 0;

 private:
  void ChooseKeeper();
  void ChooseSiegeSide();
  void ChooseBattlefield();
  void ChooseMerchant();
  void ChooseReaction();
  void EndChapter();
  // The countdown's line and its timeout, which frees the window through the manager.
  void RunCountdown();
  void PaintSpeaker() const;
};

// The open talk window; empty while none is open.
inline FormGlobal<TVorn_NpcTalk> NpcTalkWindow;

// The open window, or a new one of the kind, created and registered.
TVorn_NpcTalk& NpcTalkOf(uint8_t kind);
// An NPC's service 47: the talk of a battlefield keeper (kind 3 while the battlefield battle
// runs, else kind 4, or the dialogue battle at once for a holder of its pass).
void OpenBattlefieldTalk(uint16_t npc);
