// The explanation pages, TVorn_Simulate: a question with up to five numbered answers; an answer
// leads to another page or ends the walk with its text in the school message window, whose OK
// runs the command panel's remembered school action. The example button pops up a worked example
// (TVorn_SimulatePop); the trainee button shows, while hovered, what a trainee may do.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/society/schools/simulate_records.h"
#include "ui/form_global.h"
#include "ui/wb_menu.h"

class TVorn_SimulatePop : public Twb_PopForm {
 public:
  TVorn_SimulatePop();
  void Draw(Twb_MenuHandler& handler) override;

  std::array<ExamplePart, kExampleParts> Parts{};
  int32_t Background = -1;
};

class TVorn_Simulate : public Twb_Form {
 public:
  TVorn_Simulate();
  ~TVorn_Simulate() override;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The command panel's opening: made and registered when none is open, then shown; a missing
  // file or one without records opens nothing.
  static void Open(const std::string& path);
  // The records given, the current one laid out, focused and modal.
  void ShowPages(std::vector<SimulateRd> records);
  void LayoutRecord();
  void CloseWindow();

  // The answer (0..4) at a point in window coordinates, -1 for none.
  int32_t AnswerAt(int32_t x, int32_t y) const;
  void ChooseAnswer(int32_t answer);
  void Back();
  void ShowExample();

  std::vector<SimulateRd> Records;
  int32_t Current = 0;
  std::vector<int32_t> History{0};
  std::array<AnswerPlace, SimulateRd::kAnswers> Answers{};
  std::unique_ptr<TVorn_SimulatePop> Pop;
  int32_t Background = -1, ButtonStrip = -1;

 private:
  bool closed_ = false;
};

inline FormGlobal<TVorn_Simulate> SimulateForm;
