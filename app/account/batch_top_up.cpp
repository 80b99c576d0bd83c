/*
 * Turns the typed lines into a card list and works through it one card at a time. Button1Click
 * fills Cards and sets kRunning; Step sends the next card and sets kWaiting, after which nothing
 * goes out until SetState brings back kRunning. AddResult records the answer but leaves State
 * alone, so the batch goes on only if the caller sets it as well.
 */
#include "app/account/batch_top_up.h"

#include <algorithm>

#include "base/text_utils.h"
#include "net/extension_requests.h"

namespace {

constexpr uint8_t kTooFast = 8;
constexpr uint8_t kBatchRequest = 1;  // the top-up request's byte for cards of a batch

bool CardFieldFits(const std::string& text) {
  return text.size() >= 10 && text.size() <= 20;
}

}  // namespace

const char* BatchResultText(uint8_t result) {
  switch (result) {
    case 0:
      return "成功";
    case 1:
    case 4:
      return "卡片资料错误";
    case 2:
      return "卡号或密码错误";
    case 3:
      return "卡已使用过";
    case 5:
      return "充值失败";
    case 6:
      return "非指定卡号";
    case 7:
      return "卡号类别错误";
    case kTooFast:
      return nullptr;
    default:
      return "";
  }
}

TForm4::TForm4() {
  StepWatch.Start();
}

void TForm4::Button1Click() {
  Cards.clear();
  CurrentCard = 0;
  size_t valid = 0;
  for (const std::string& line : Memo1) {
    const std::string number = NthField(line, 1, " ");
    const std::string password = NthField(line, 2, " ");
    if (!CardFieldFits(number) || !CardFieldFits(password)) continue;
    const bool repeated = std::any_of(
        Cards.begin(), Cards.end(), [&number](const Card& card) { return card.number == number; });
    if (repeated) continue;
    // Counts on past the capacity, so 53 usable lines keep 50 cards and still bring up the notice
    // below.
    ++valid;
    if (Cards.size() < kCardCapacity) Cards.push_back({number, password});
  }
  Memo2.clear();
  if (Cards.empty()) {
    Memo2.push_back("无卡号信息");
    return;
  }
  StepWatch.Start();
  Button1Caption = "正在冲卡";
  Button1Enabled = false;
  Memo2.push_back("冲卡开始");
  if (valid > kCardCapacity) Memo2.push_back("一次最多冲50张卡，只取前50张");
  State = kRunning;
}

void TForm4::Button2Click() {
  Memo2.push_back("冲卡中断！");
  State = kIdle;
  Cards.clear();
  CurrentCard = 0;
}

void TForm4::Step() {
  // An answer that comes after the stop finds nothing left to send.
  if (State == kRunning && Cards.empty()) State = kIdle;
  // The start button comes back here after a stop as well as after a finished list.
  if (State == kIdle && !Button1Enabled) {
    Button1Enabled = true;
    Button1Caption = "冲卡";
  }
  if (State != kRunning || !StepWatch.Passed(kStepMs)) return;
  StepWatch.Start();
  // Slots count from 1, so the increment comes before the use: with three cards the fourth pass
  // finds 4 > 3 and ends the batch.
  ++CurrentCard;
  if (CurrentCard > int32_t(Cards.size())) {
    Memo2.push_back("冲卡完毕！");
    State = kIdle;
    return;
  }
  const Card& card = Cards[size_t(CurrentCard - 1)];
  SendUsePointCard(card.number, card.password, kBatchRequest);
  State = kWaiting;
}

void TForm4::AddResult(const std::string& cardNumber, uint8_t result) {
  const char* text = BatchResultText(result);
  if (!text) {
    // Stepping back makes the next send pick the same slot: 3 becomes 2, then 3 again. After a
    // stop the slot is 0 and stays there.
    CurrentCard = std::max(CurrentCard - 1, 0);
    return;
  }
  Memo2.push_back(cardNumber + " " + text);
}
