// The horse, costume, little-ghost and look windows as the game stage has them: the window
// manager with the shared dialogs, the message window, the connection whose queue shows what
// was sent, the own role and the own man, and the frame clock the tests move.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

class Twb_GrBasic;

class LookWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The requests queued since the last call, code byte first.
  std::vector<std::string> Sent();
  std::vector<std::string> Notices() const;
  // Moves the mouse to the screen point and presses the window there.
  void ClickAt(Twb_GrBasic& window, int32_t x, int32_t y);
  // Answers the open text question or OK/cancel question.
  void AnswerText(bool ok, const std::string& text);
  void AnswerQuestion(bool ok);
  // Adds a piece to the own role's bag.
  void GivePiece(int32_t bag, uint16_t id, uint16_t value, uint8_t kind);
};
