// The contest choice windows under test (prizes, hero choice, sign-up result): the window
// manager and the headless display with fixture pictures under the windows' names, the request
// builder queueing without a socket, the war port's real answers, and the notices and item
// pop-ups the windows ask for recorded.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/file_log.h"
#include "battle/war/war_answers.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "platform/files.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "tests/support/temp_dir.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/war_port.h"
#include "ui/tests/kit_fixture.h"

class ContestChoiceRecorder final : public ChatPort, public ItemsPort {
 public:
  void AddNotice(const std::string& text, int32_t colour) override {
    notices.push_back(text + "/" + std::to_string(colour));
  }
  void ShowItemInfo(uint16_t item, uint16_t value, int32_t price, int32_t x, int32_t y,
                    uint8_t count) override {
    popups.push_back({item, value, price, x, y, count});
  }
  struct Popup {
    uint16_t item, value;
    int32_t price, x, y;
    uint8_t count;
    bool operator==(const Popup&) const = default;
  };
  std::vector<std::string> notices;
  std::vector<Popup> popups;
};

// The game runs its stage 3, so the window manager routes presses to the windows.
class ContestChoiceInGame final : public ShellPort {
 public:
  KitStage Stage() const override { return {.exists = true, .stage = 3}; }
};

class ContestChoiceTest : public KitDrawTest {
 protected:
  void SetUp() override {
    KitDrawTest::SetUp();
    OpenPictures({{"gif001s", 511, 413, 0x2104},
                  {"gif002", 3 * 97, 30, 0x0400},
                  {"gif003", 3 * 97, 30, 0x0401},
                  {"gif004", 3 * 16, 18, 0x0402},
                  {"gif005", 3 * 16, 18, 0x0403},
                  {"scr003", 24, 20, 0x0404},
                  {"merc02", 599, 422, 0x2945},
                  {"saf001", 3 * 56, 30, 0x0405},
                  {"saf002", 3 * 56, 30, 0x0406},
                  {"map013", 75, 25, 0x0407},
                  {"map014", 75, 25, 0x0408},
                  {"add004", 196, 144, 0x6B4D},
                  {"yes001", 3 * 48, 20, 0x0409}});
    Commute.Create();
    MsgSender.Create();
    InstallWarAnswers();
    recorder = &LayerAnswer<ChatPort, ItemsPort>(std::make_unique<ContestChoiceRecorder>());
    LayerAnswer<ShellPort>(std::make_unique<ContestChoiceInGame>());
  }

  static std::vector<std::string> Sent() { return TakeRawQueuedRequests(); }
  std::vector<std::string> TakeNotices() { return std::exchange(recorder->notices, {}); }
  // One frame after the manager's tick, as the main loop runs them.
  void TickAndFrame() {
    Handler().Tick();
    Frame();
  }
  // A left press and release at a screen point, routed by the window manager after a frame has
  // put the mouse over what lies there.
  void Click(int32_t x, int32_t y) {
    MoveMouse(x, y);
    Frame();
    Handler().MouseDown(0, kLeftButton, x, y);
    Handler().MouseUp(0, kLeftButton, x, y);
  }
  // What the client log holds after the action.
  static std::string LoggedBy(const std::function<void()>& action) {
    TempDir logs;
    OpenClientLogs(logs.Path());
    action();
    const std::string file = ClientLogFile->FileName();
    CloseClientLogs();
    std::string text;
    platform::ReadWholeFile(file, text);
    return text;
  }

  ContestChoiceRecorder* recorder = nullptr;
};
