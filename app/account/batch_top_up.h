// The batch top-up window TForm4: the player enters many stored-value cards, a card number and
// its password per line, and the client sends them one after another, each after the answer to
// the one before. This is its control model; Twb_BatchTopUpForm shows it in the game's window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "base/stopwatch.h"

class TForm4 {
 public:
  static constexpr size_t kCardCapacity = 50;
  static constexpr uint32_t kStepMs = 300;
  static constexpr uint8_t kRunning = 1, kWaiting = 2, kIdle = 3;

  struct Card {
    std::string number, password;
  };

  // FormCreate: idle, captions set, both memos empty.
  TForm4();

  // Start: takes the cards from the input and begins with the first.
  void Button1Click();
  // Stop: the batch ends for good; an answer still awaited is shown as any other.
  void Button2Click();
  // Every main-loop tick in game.
  void Step();
  void SetState(uint8_t state) { State = state; }
  bool IsWaiting() const { return State == kWaiting; }
  // The answer to the card sent last: one result line, or the same card again after "too fast".
  void AddResult(const std::string& cardNumber, uint8_t result);

  bool Visible = false;
  std::string Caption = "批量冲";
  std::string Button1Caption = "冲卡";
  bool Button1Enabled = true;
  std::string Button2Caption = "中断";
  std::string Label1Caption = "成功";
  std::string Label2Caption = "每行一个，卡号与密码之间请保留空格";
  std::vector<std::string> Memo1;  // the input, one card per line
  std::vector<std::string> Memo2;  // the results

  uint8_t State = kIdle;
  NqvTime_New StepWatch;
  std::vector<Card> Cards;
  int32_t CurrentCard = 0;  // the slot (1..) sent last
};

inline Global<TForm4> BatchTopUp;

// The text of a result code in the result lines; nullptr for code 8 ("too fast"), which adds no
// line.
const char* BatchResultText(uint8_t result);
