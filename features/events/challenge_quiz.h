// The quiz challenge's quiz window: the activity messages put a question and its four answers
// in and show it; the player picks a box and the window sends the answer and hides until the
// next question. After the totals arrive ("finished") OK closes it; the close button leaves the
// activity.
#pragma once

#include <cstdint>

#include "features/events/question_file.h"
#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;

class Ttal_StitchQA : public Twb_Form {
 public:
  static constexpr uint8_t kNoAnswer = 10;

  Ttal_StitchQA();

  void Confirm();
  void Quit();
  void CloseForm();

  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // The mouse lies around the close button, where the leaving warning shows.
  bool NearClose(int32_t x, int32_t y) const;

  Twb_Button* OkButton = nullptr;
  Twb_Button* GiveUpButton = nullptr;
  Twb_Button* CloseButton = nullptr;
  int32_t SelectedBoxPicture = -1, BoxPicture = -1;
  uint8_t Selected = kNoAnswer;
  uint8_t Finished = 0;
  QuestionRecord Record;  // the question and answers 1 to 4 as the activity messages wrote them
};

inline FormGlobal<Ttal_StitchQA> ChallengeQuiz;
