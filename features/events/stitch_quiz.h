// The timed quiz window of the seven quiz events: the questions come from the quiz type's
// question file, the right answer shown where the server expects it, one question at a time
// under a countdown; the result goes to the server, which decides the outcome.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "features/events/question_file.h"
#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;

class TVorn_StitchQA : public Twb_Form {
 public:
  static constexpr int8_t kNoAnswer = 10;

  TVorn_StitchQA();

  // Reads the server's data, loads the type's file and arranges the questions, then the window
  // is shown modal. A missing file or record, fewer than 60 records (type 1) or another number
  // of codes than the type takes refuses the quiz: logged, nothing sent, the window closed.
  bool StartQuiz(uint8_t type, std::string_view data);
  void Confirm();
  void GiveUp();
  // Unregistered, its modality ended and freed at the manager's next tick; the global empties.
  void CloseForm();

  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;


  Twb_Button* OkButton = nullptr;
  Twb_Button* GiveUpButton = nullptr;
  uint8_t Answered = 0;  // type 1: questions answered right, the shown question's index
  uint8_t SecondsLeft = 0;
  uint8_t Type = 0;
  uint32_t LastTick = 0;
  int32_t BoxPicture = -1, SelectedBoxPicture = -1;
  int8_t Selected = kNoAnswer;
  std::vector<uint8_t> Positions;           // 1 to 4 a question, where its right answer shows
  std::vector<QuestionRecord> Questions;    // answers already in display order

 private:
  bool SetUpQuestions(uint8_t type, std::string_view data);
  // [148][14] with one byte a question: the positions of the first `right` ones, then 0.
  void SendTypeOneResult(size_t right);
  // The type's answer request with the value (types 2 to 7).
  void SendAnswer(uint8_t value);
  const QuestionRecord* Shown() const;
};

inline FormGlobal<TVorn_StitchQA> StitchQA;

// What server messages 181 and 184 do: the window created and registered, then the quiz of the
// type started. `replace`: an open quiz is closed first (otherwise the caller tested that none
// is open).
void OpenStitchQuiz(uint8_t type, std::string_view data, bool replace);
