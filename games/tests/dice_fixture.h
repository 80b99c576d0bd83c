// What the dice tables' tests share: a window manager with the shared boxes, a fake clock, the
// own role with its money, a connection that keeps the requests and the notices shown.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/support/fake_clock.h"
#include "ui/tests/kit_fixture.h"

class DiceTableTest : public KitTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The requests sent since the last call, as hexadecimal bytes.
  std::vector<std::string> Sent();
  std::vector<std::string> TakeNotices();

  std::unique_ptr<FakeClock> clock_;
  std::vector<std::string> notices_;
};
