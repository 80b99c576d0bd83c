/*
 * Runs one quiz from the server's bytes to the reply. StartQuiz checks the type and has
 * SetUpQuestions fill Positions and Questions, two lists that share an index; Confirm, GiveUp and
 * the countdown in Paint then end the quiz by sending a result and closing the window. Type 1 asks
 * ten questions in a row and compares each choice here, while the other types send the chosen
 * number of their single question unjudged. Results have to go out before CloseForm, which empties
 * Positions.
 */
#include "features/events/stitch_quiz.h"

#include <cstdio>
#include <string>

#include "base/now_time.h"
#include "features/events/guess_light_handler.h"
#include "features/events/question_file_format.h"
#include "features/events/quiz_answer_boxes.h"
#include "features/events/quiz_questions.h"
#include "net/requests_recreation.h"
#include "net/requests_services.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "windows/items/picture_button.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role_id.h"
#include "world/scene/events/event_log.h"

namespace {

constexpr uint8_t kTypeOneQuestions = 10;
constexpr uint8_t kLanternType = 2;
// The game-table sub-codes of types 3 to 7's answers.
constexpr uint8_t kAnswerSubs[] = {93, 171, 172, 178, 180};
constexpr uint8_t kGiveUpValue = 5;

// `type` counts from 1, so it must have passed StartQuiz's range test; 0 would index far past the
// table.
const QuizFileKind& KindOf(uint8_t type) {
  return kQuizFileKinds[size_t(type - 1)];
}

// While a lantern's riddle is asked, clicks on the lanterns send nothing.
void MarkLanternsBusy(uint8_t busy) {
  if (GuessLightHandler) GuessLightHandler->busy = busy;
}

// The riddle record of the lantern last asked for; 0 when there is none.
uint16_t CurrentLanternRiddle() {
  if (!GuessLightHandler) return 0;
  const TVorn_GuessLight* light = GuessLightHandler->Light(GuessLightHandler->currentLight);
  return light ? uint16_t(light->questionNumber) : 0;
}

uint8_t PositionOf(uint8_t code) {
  const Twb_Man* own = GetOwnMan();
  return QuizAnswerPosition(code, OwnRoleId(), own ? own->Id() : 0);
}

}  // namespace

TVorn_StitchQA::TVorn_StitchQA() {
  SetBounds(180, 60, 500, 400);
  SetBorderWidth(8);
  UseFrameSet3();
  Picture = FindKitPicture("ash006");
  OkButton =
      MakePictureButton(this, FindKitPicture("Buy002"), 110, 315, 56, 30, [this] { Confirm(); });
  GiveUpButton =
      MakePictureButton(this, FindKitPicture("Buy003"), 300, 315, 56, 30, [this] { GiveUp(); });
  SelectedBoxPicture = FindKitPicture("ash010");
  BoxPicture = FindKitPicture("ash009");
}

bool TVorn_StitchQA::StartQuiz(uint8_t type, std::string_view data) {
  if (type < 1 || type > kQuizFileKinds.size()) {
    LogEventLine("TVorn_StitchQA.StartQuiz(type=%d): no such quiz! account=%s", int(type));
    CloseForm();
    return false;
  }
  Type = type;
  // Type is set before this and before the set-up can fail, because CloseForm looks at it to free
  // the lanterns again.
  if (type == kLanternType) MarkLanternsBusy(1);
  if (!SetUpQuestions(type, data)) {
    CloseForm();
    return false;
  }
  if (MenuHandler) {
    MenuHandler->SetFocus(OkButton);
    MenuHandler->SetModal(1, this);
  }
  return true;
}

bool TVorn_StitchQA::SetUpQuestions(uint8_t type, std::string_view data) {
  const QuizFileKind& kind = KindOf(type);
  const bool codesOnly = type <= kLanternType;
  // Type 1 takes ten position codes and type 2 one; types 3 to 7 take a record number in two
  // bytes, low byte first, then the position.
  const size_t expected = type == 1 ? kTypeOneQuestions : codesOnly ? 1 : 3;
  if (data.size() != expected) {
    LogEventLine("TVorn_StitchQA.StartQuiz(type=%d): %d data bytes, %d wanted! account=%s",
                 int(type), int(data.size()), int(expected));
    return false;
  }
  std::vector<QuestionRecord> records;
  if (!LoadQuestionFile(kind.file, kind.key, records)) {
    LogEventLine("TVorn_StitchQA.StartQuiz(type=%d): no file %s! account=%s", int(type), kind.file);
    return false;
  }
  std::vector<size_t> picked;
  if (codesOnly) {
    for (const char code : data) Positions.push_back(PositionOf(uint8_t(code)));
  } else {
    const uint8_t third = uint8_t(data[2]);
    // Type 5 sends the position itself, the others a code that PositionOf decodes with the
    // player's ids.
    Positions.push_back(type == 5 ? third : PositionOf(third));
  }
  if (type == 1) {
    const auto chosen = ChooseQuizQuestions(records, Positions);
    if (!chosen) {
      LogEventLine("TVorn_StitchQA.StartQuiz(type=1): %d records, no ten questions! account=%s",
                   int(records.size()));
      return false;
    }
    picked = *chosen;
  } else {
    const uint16_t number = type == kLanternType
                                ? CurrentLanternRiddle()
                                : uint16_t(uint8_t(data[0]) | uint8_t(data[1]) << 8);
    // Record numbers start at 1: bytes 44 and 1 give 44 + 256 = 300, stored at index 299. A 0,
    // which also stands for a missing lantern, is refused here.
    if (number < 1 || number > records.size()) {
      LogEventLine("TVorn_StitchQA.StartQuiz(type=%d): no question %d in %d! account=%s", int(type),
                   int(number), int(records.size()));
      return false;
    }
    picked.push_back(size_t(number - 1));
  }
  for (size_t i = 0; i < picked.size(); ++i) {
    Questions.push_back(ArrangeAnswers(records[picked[i]], Positions[i], type));
  }
  SecondsLeft = kind.seconds;
  LastTick = wb_NowTime;
  return true;
}

const QuestionRecord* TVorn_StitchQA::Shown() const {
  return Answered < Questions.size() ? &Questions[Answered] : nullptr;
}

void TVorn_StitchQA::SendTypeOneResult(size_t right) {
  // The reply keeps one byte a question however many were right: with three right, the first three
  // bytes hold their positions and the other seven stay 0.
  std::string result(Positions.size(), '\0');
  for (size_t i = 0; i < right && i < Positions.size(); ++i) result[i] = char(Positions[i]);
  if (ServiceRequests* sender = ServiceSender()) sender->SendServiceRequest(14, 0, 0, result);
}

void TVorn_StitchQA::SendAnswer(uint8_t value) {
  if (Type == kLanternType) {
    const uint8_t lantern = GuessLightHandler ? GuessLightHandler->currentLight : 0;
    if (ServiceRequests* sender = ServiceSender())
      sender->SendServiceRequest(16, 0, lantern, std::string(1, char(value)));
    return;
  }
  if (RecreationRequests* sender = RecreationSender())
    sender->SendGameTableCommand(kAnswerSubs[Type - 3], std::string(1, char(value)));
}

void TVorn_StitchQA::Confirm() {
  const uint8_t chosen = uint8_t(Selected + 1);  // 11 with no box chosen
  if (Type != 1) {
    SendAnswer(chosen);
    return CloseForm();
  }
  // With no box chosen 11 matches no position, so a bare confirm in type 1 counts as a wrong
  // answer.
  if (Answered < Positions.size() && Positions[Answered] == chosen) {
    ++Answered;
    Selected = kNoAnswer;
    SecondsLeft = KindOf(1).seconds;
    if (Answered < Positions.size()) return;
    SendTypeOneResult(Positions.size());
    return CloseForm();
  }
  // The first wrong answer ends the quiz, but the questions answered before it still count in the
  // reply.
  SendTypeOneResult(Answered);
  CloseForm();
}

void TVorn_StitchQA::GiveUp() {
  if (Type == 1) {
    // Giving up, or running out of time, forfeits the earlier right answers too: all ten bytes are
    // 0.
    SendTypeOneResult(0);
  } else {
    SendAnswer(Type == kLanternType ? 0 : kGiveUpValue);
  }
  CloseForm();
}

void TVorn_StitchQA::CloseForm() {
  if (Type == kLanternType) MarkLanternsBusy(0);
  Positions.clear();
  if (StitchQA.get() == this) DropForm(StitchQA);
}

void TVorn_StitchQA::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t box = QuizAnswerBoxAt(Left, Top, x, y);
  // A press outside the boxes keeps the earlier choice.
  if (box >= 0) Selected = int8_t(box);
}

void TVorn_StitchQA::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  for (int32_t i = 0; i < 4; ++i) {
    DrawKitPicture(i == Selected ? SelectedBoxPicture : BoxPicture, Left + kQuizBoxX,
                   Top + kQuizBoxPictureY + kQuizBoxStep * i, true);
  }
  if (const QuestionRecord* shown = Shown()) {
    char number[8];
    std::snprintf(number, sizeof number, "%d.", Answered + 1);
    DrawKitText(2, Left + 25, Top + 40, 1, number + shown->question, 32, 476, 0, 0x0841, 0);
    for (size_t i = 0; i < 4; ++i) {
      DrawKitText(2, Left + 76, Top + kQuizAnswerTextY[i], 1, shown->answers[i], 18, 476, 0, 0x0841,
                  0);
    }
  }
  // At most one second goes per paint, and the excess is lost: after a pause of 3500 in wb_NowTime
  // the count drops by 1, not 3.
  if (wb_NowTime - LastTick > 1000 && SecondsLeft > 0) {
    --SecondsLeft;
    LastTick = wb_NowTime;
  }
  if (SecondsLeft == 0) {
    // This closes the window in the middle of its own painting; the lines below still read its
    // members, which works because the form is freed only at the manager's next tick.
    GiveUp();
    Reach<ChatPort>().AddNotice("时间到！请多加练习...", 0);
  }
  char seconds[8];
  std::snprintf(seconds, sizeof seconds, "%d", SecondsLeft);
  DrawKitText(0, Left + 430, Top + 20, 1, seconds, 18, 348, 0, 0xF800, 0);
}

void TVorn_StitchQA::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawChildren(handler);
}

void OpenStitchQuiz(uint8_t type, std::string_view data, bool replace) {
  if (StitchQA && replace) StitchQA->CloseForm();
  // After a replace the global is empty again; without it an open quiz goes on and the new data is
  // dropped.
  if (StitchQA) return;
  RegisteredForm(StitchQA).StartQuiz(type, data);
}
