// The small multi-mode form: the referral menu (mode 1) and its bonus bundles (2), the
// check-in code the server sends (3), the item action menu of the inventory's selection (4) and
// the prize lists of three exchange events (5-7). It also holds the continuations of the
// referral prompts and of the action menu's count prompts: the discard and the system recycle.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;

// One recycle group: a kind of piece and how many of it go.
struct RecycleGroup {
  uint16_t id = 0;
  uint16_t value = 0;
  uint8_t count = 0;
  uint16_t pieces = 0;
  bool operator==(const RecycleGroup&) const = default;
};

class TVorn_Bonus : public Twb_Form {
 public:
  static constexpr size_t kCodeBytes = 10, kPhraseBytes = 20;
  static constexpr int32_t kMostDropped = 50;

  TVorn_Bonus();

  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Lays the window out for the mode (the text: mode 3 the code and phrase, mode 4 the item's
  // name, "#@#" and the offered range); focused and modal. False (nothing laid out) for mode-3
  // data shorter than code and phrase.
  bool SetMode(uint8_t mode, std::string_view text);
  void Close();
  // The line (0-based) under the screen point, or -1.
  int32_t LineAt(int32_t x, int32_t y) const;
  // The clicked 1-based line becomes Choice and its action runs.
  void BonusLineChosen(int32_t line);
  int32_t LineCount() const;

  // ---- Referral prompts ----
  void ReferrerCodeEntered(bool ok, const std::string& text);
  void ReferrerNameEntered(bool ok, const std::string& name);
  void ReferrerConfirmed(bool ok, const std::string& name);
  void GiveUpAnswered(bool ok);
  void AskReferrerName();

  // ---- The item action menu (mode 4) ----
  void CountEntered(bool ok, int32_t number);
  // Drops up to count free pieces of the selection in one request.
  void DropItems(int32_t count);

  uint8_t BonusMode = 0;
  int32_t Choice = 0;
  std::string CheckInCode;
  std::string PassPhrase;
  std::string PinPrompt;
  std::string DropPrompt;
  std::string RecyclePrompt;
  std::string HeldCountText;
  std::vector<std::string> BonusLines;
  Twb_Button* CloseButton = nullptr;

 private:
  void ChooseActionLine(int32_t line);
  // The discard and recycle checks; false when one refused (the window may be closed).
  bool PassDiscardChecks();
  void ExchangeConfirmed(bool ok);
  void PrizeConfirmed(bool ok);
};

inline FormGlobal<TVorn_Bonus> BonusForm;

// Makes, registers and lays out the form when none is open; false when one is (or the layout
// refused its text, logged).
bool OpenBonusForm(uint8_t mode, std::string_view text);
// The referral holder of the server's prompts: made in mode 1 and hidden.
bool OpenReferralHolder();

// The recycle groups of the inventory's selection: at most n candidates of the selection's bag
// (in the order of their sorted key texts), equal neighbours joined.
std::vector<RecycleGroup> BuildRecycleList(int32_t n);
// Recycles the offered count of the selection: [153][35] + groups, the pieces taken from the
// bags, the skill object's bonus counters lowered for the bonus items no longer held.
void RecycleConfirmed(bool ok);
