// The store windows over the own role, the shared question boxes and a kit link that records
// notices and item pop-ups; requests are read back from the connection's queues.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "windows/tests/item_side_fakes.h"
#include "world/role/own_role.h"

class StoreWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Requests queued since the last call, code first.
  std::vector<std::string> TakeRequests();
  std::vector<std::string> NoticeTexts() const;
  // An item of a kind (bag 3 by default) with class, weight and maxCount, named "item<id>".
  static void DefineItem(uint16_t id, uint8_t kind = 20, uint8_t itemClass = 0, uint8_t weight = 0,
                         uint8_t maxCount = 0);
  static std::string Raw(std::initializer_list<int> bytes);
  // Answers the open number prompt with the number (OK), or cancels it.
  static void AnswerNumber(int32_t n);
  static void CancelNumber();
  // Answers the open OK/cancel question.
  static void AnswerQuestion(bool ok);

  Twb_Role& role() { return *wb_Role1; }
  RecordingKitLink* kit = nullptr;
};
