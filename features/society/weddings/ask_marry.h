// The answer to a marriage proposal: accept or decline, after the checks whether the own role
// may marry at all; five minutes without an answer decline by themselves.
#pragma once

#include <cstdint>
#include <string>

#include "ui/form_global.h"

class Twb_Button;

class TVorn_AskMarry : public Twb_Form {
 public:
  static constexpr uint32_t kTimeOutMs = 300000;

  TVorn_AskMarry();
  ~TVorn_AskMarry() override;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  void Open(const std::string& question);
  void AcceptClick();
  void AcceptConfirmed(bool confirmed);
  void DeclineClick();
  void CloseWindow();

  std::string Question;
  uint32_t OpenTime = 0;
  int32_t ProposerId = 0;
  // The school's question of the accept is on the shared OK/cancel box.
  bool SchoolQuestionOpen = false;
  Twb_Button* AcceptButton = nullptr;
  Twb_Button* DeclineButton = nullptr;

 private:
  void SendAnswer(uint8_t answer);
};

inline FormGlobal<TVorn_AskMarry> AskMarryForm;

// Message 174's proposal: the window made and registered when none is open, then asked.
void OpenAskMarry(int32_t proposerId, const std::string& question);
