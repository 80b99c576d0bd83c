/*
 * Turns the server's quiz messages into window contents, notices and role state. The handlers take
 * fields from the body in wire order, so their reads cannot be reordered. Questions and closing
 * totals share one window, reached through ShownQuiz, which creates it when needed; the score form
 * is filled only if it already exists. Sign-up and participation change the own role and leave it
 * alone while none is loaded.
 */
#include "handlers/families/activity_quiz.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "base/globals.h"
#include "features/events/challenge_quiz.h"
#include "features/events/quiz_score_form.h"
#include "handlers/core/role_activities.h"
#include "handlers/core/social/held_players.h"
#include "net/msg_sender.h"
#include "ui/form_drop.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"

namespace {

constexpr size_t kQuestionWidth = 100, kAnswerWidth = 30;
constexpr uint8_t kRight = 1, kWrong = 2, kFollowUp = 3;
// The follow-up the server asks for after an answer: [17][8184321][4].
constexpr char kFollowUpRequest[] = {0x11, 0x01, char(0xE2), 0x7C, 0x00, 0x04};
constexpr size_t kTallyEntries = 6;
constexpr size_t kExchangeNameCut = 78;  // the notice up to and with the item's name
constexpr uint8_t kSignedUp = 1, kNotSignUpTime = 2, kAlreadySignedUp = 3;
constexpr uint8_t kJoin = 1, kLeave = 2;
constexpr uint16_t kQuizMaps[] = {1300, 2800, 3300, 8100};

// The width counts bytes, not characters; text that fits passes through unchanged.
std::string Cut(std::string text, size_t width) {
  if (text.size() > width) text.resize(width);
  return text;
}

// The quiz window, made and registered when absent, in front of the player.
Ttal_StitchQA& ShownQuiz() {
  Ttal_StitchQA& quiz = RegisteredForm(ChallengeQuiz);
  ShowModalForm(&quiz);
  return quiz;
}

std::string Counted(const char* before, int32_t count, const char* after) {
  char text[64];
  std::snprintf(text, sizeof text, "%s%d%s", before, int(count), after);
  return text;
}

}  // namespace

void QuizQuestion(uint8_t, FamilyBody& body) {
  QuestionRecord record;
  record.question = Cut(body.TextL1(), kQuestionWidth);
  for (std::string& answer : record.answers) answer = Cut(body.TextL1(), kAnswerWidth);
  // The own man is halted before the modal window comes up; without an own man the question is
  // still shown.
  if (Twb_Man* own = GetOwnMan()) own->StopAtCurrentPosition();
  ShownQuiz().Record = std::move(record);
}

void QuizAnswerResult(uint8_t, FamilyBody& body) {
  switch (body.Byte()) {
    case kRight:
      return Notice("答对了");
    case kWrong:
      return Notice("答错了");
    case kFollowUp:
      // The length is passed explicitly because the request holds a zero byte: built from the
      // pointer alone, the string would end after four of the six bytes.
      if (MsgSender) MsgSender->SendRaw(std::string(kFollowUpRequest, sizeof kFollowUpRequest));
      return;
    default:
      return;
  }
}

void QuizTotals(uint8_t, FamilyBody& body) {
  const uint16_t correct = body.Word();
  const uint16_t wrong = body.Word();
  const int32_t accumulated = body.Int();
  body.Skip(4);
  // With no answers at all the divisor becomes 1, so the rate comes out as 0 instead of dividing
  // by zero. Otherwise integer division rounds down: 7 correct and 2 wrong give 700 / 9 = 77.
  const int32_t total = correct + wrong == 0 ? 1 : correct + wrong;
  Ttal_StitchQA& quiz = ShownQuiz();
  quiz.Finished = 1;
  quiz.Record.question = "「智力大挑战活动结束」";
  quiz.Record.answers = {Cut(Counted("累计答对", accumulated, "题"), kAnswerWidth),
                         Cut(Counted("本次活动一共答对", correct, "题"), kAnswerWidth),
                         Cut(Counted("本次活动一共答错", wrong, "题"), kAnswerWidth),
                         Cut(Counted("本次活动答对率", correct * 100 / total, "_"), kAnswerWidth)};
}

void QuizScoreValues(uint8_t, FamilyBody& body) {
  const int32_t correct = body.Int();
  const int32_t points = body.Int();
  // Both values are taken from the body before this check, so they are consumed whether or not the
  // form exists.
  if (!QuizScoreForm) return;
  QuizScoreForm->Correct = correct;
  QuizScoreForm->Points = points;
}

// Counts of the same item add up; a seventh item finds no entry and is not told.
void QuizExchangeResults(uint8_t, FamilyBody& body) {
  struct Entry {
    uint16_t item = 0;
    int32_t count = 0;
  };
  std::array<Entry, kTallyEntries> tally{};
  while (!body.AtEnd()) {
    const uint16_t item = body.Word();
    body.Skip(3);
    const uint8_t count = body.Byte();
    if (item == 0) continue;  // no item: it would look like an empty entry
    // Entries fill from the front without gaps, so the first hit is either the item's own entry or
    // the first empty one. Items 5, 9, 5 with counts 2, 1, 3 end as 5 with 5 in the first entry
    // and 9 with 1 in the second.
    auto entry = std::find_if(tally.begin(), tally.end(),
                              [item](const Entry& e) { return e.item == item || e.item == 0; });
    if (entry == tally.end()) continue;
    entry->item = item;
    entry->count += count;
  }
  std::vector<std::string> notices;  // every name is looked up before anything is told
  for (const Entry& entry : tally) {
    // The first empty entry ends the list, since none behind it can be filled.
    if (entry.item == 0) break;
    char count[24];
    std::snprintf(count, sizeof count, " X%d』！", int(entry.count));
    // The cut is made before the count is appended, so a long item name never costs the notice its
    // number.
    notices.push_back(Cut("恭喜你兑换到『" + TabledItemName(entry.item), kExchangeNameCut) + count);
  }
  for (const std::string& notice : notices) Notice(notice);
}

void QuizSignUp(uint8_t, FamilyBody& body) {
  switch (body.Byte()) {
    case kSignedUp:
      Notice("「智力大挑战活动」，报名成功");
      break;
    case kNotSignUpTime:
      Notice("非报名时间！");
      break;
    case kAlreadySignedUp:
      Notice("已经报名...");
      break;
    default:
      break;
  }
  // The result is told before the money is read: a money value cut short drops only itself.
  if (body.AtEnd()) return;
  const int32_t money = body.Int();
  if (wb_Role1) wb_Role1->money = uint32_t(money);  // the fee already taken
}

void QuizParticipation(uint8_t, FamilyBody& body) {
  const uint8_t state = body.Byte();
  if (!wb_Role1) return;
  if (state == kJoin) {
    const uint16_t map = OwnManMap();
    // Joining counts only on one of the quiz maps; elsewhere the flag and the running activities
    // stay as they are. Leaving clears the flag on any map.
    if (std::find(std::begin(kQuizMaps), std::end(kQuizMaps), map) == std::end(kQuizMaps)) return;
    wb_Role1->itemUse.quizFlag = 1;
    CancelRoleActivities();
  } else if (state == kLeave) {
    wb_Role1->itemUse.quizFlag = 0;
  }
}
