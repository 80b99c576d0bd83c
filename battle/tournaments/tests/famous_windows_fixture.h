// The famous-family windows as the game has them: the window manager and the drawing kit, the
// connection whose queue shows the requests, the own role with its war-loot money, the notice
// line and the shortcut pages, and the war port's answers that open the windows.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/now_time.h"
#include "battle/war/war_answers.h"
#include "net/commute.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "ui/tests/kit_fixture.h"
#include "world/role/own_role.h"
#include "world/role/quick_slot.h"

class FamousWindowsFakes final : public ChatPort, public ShellPort {
 public:
  void AddNotice(const std::string& text, int32_t colour) override {
    notices.push_back(text + "/" + std::to_string(colour));
  }
  // Keeps how many requests were queued when the shortcut pages were reached last.
  ShortcutStore* Shortcuts() override {
    queuedAtShortcuts = Commute ? Commute->normalQueue.size() : 0;
    return &store;
  }
  std::vector<std::string> notices;
  ShortcutStore store;
  size_t queuedAtShortcuts = 0;
};

class FamousWindowsTest : public KitDrawTest {
 protected:
  void SetUp() override {
    KitDrawTest::SetUp();
    InstallWarAnswers();
    fakes = &LayerAnswer<ChatPort, ShellPort>(std::make_unique<FamousWindowsFakes>());
    Commute.Create();
    wb_Role1.Create();
    wb_NowTime = 50000;
  }
  void TearDown() override {
    wb_NowTime = 0;
    KitDrawTest::TearDown();
  }
  static std::vector<std::string> Sent() { return TakeRawQueuedRequests(); }
  std::vector<std::string> Notices() { return std::exchange(fakes->notices, {}); }

  FamousWindowsFakes* fakes = nullptr;
};
