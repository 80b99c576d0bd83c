// The contest windows' tests: a window manager with the shared text prompt, the request builder
// over a connection that keeps the requests, an own man of a school, the notices kept, and the war
// port answered as the client answers it.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "battle/tournaments/contest_form.h"
#include "battle/war/war_answers.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "ui/kit_clock.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/war_port.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"

struct ContestNotices final : ChatPort {
  void AddNotice(const std::string& text, int32_t colour) override {
    notices.push_back(text + "/" + std::to_string(colour));
  }
  std::vector<std::string> notices;
};

class ContestTest : public ::testing::Test {
 protected:
  static constexpr int32_t kOwnId = 5001;

  void SetUp() override {
    MenuHandler.Create();
    Commute.Create();
    MsgSender.Create();
    MenuHandler->AddForm(&TextInputForm.Create());
    wb_Role1.Create();
    ManManager.Create(kOwnId).AddOwnMan();
    GetOwnMan()->player = &ownPlayer;
    notices = &LayerAnswer<ChatPort>(std::make_unique<ContestNotices>()).notices;
    InstallWarAnswers();
  }
  void TearDown() override {
    if (GetOwnMan()) GetOwnMan()->player = nullptr;
    FreeAllGlobals();
    MainLoopClock = 0;
  }

  static WarPort& War() { return Reach<WarPort>(); }
  // A press on menu line `line` of a window whose lines start `menuTop` below its top, inside
  // the line's first character.
  static void PressLine(ContestForm& window, int32_t menuTop, int32_t line) {
    PressAt(window, 61, menuTop + 20 * line + 1);
  }
  // A press at (dx, dy) of the window.
  static void PressAt(ContestForm& window, int32_t dx, int32_t dy) {
    MenuHandler->SetMousePos(window.Left + dx, window.Top + dy);
    window.MouseDown(kLeftButton, window.Left + dx, window.Top + dy);
  }
  // The shared prompt answered with OK and the text, or cancelled.
  static void Type(const std::string& text) {
    TextInputForm->TextEditor->RawText = text;
    TextInputForm->Confirm();
  }
  static void CancelPrompt() { TextInputForm->Cancel(); }
  static std::vector<std::string> Sent() { return TakeRawQueuedRequests(); }

  // Answer fields: a name after its length byte, a date-time, count bytes.
  static std::string Name(const std::string& text) {
    return Bytes().U8(uint8_t(text.size())).Raw(text).str();
  }
  static std::string Names(std::initializer_list<const char*> names) {
    std::string all;
    for (const char* n : names) all += Name(n);
    return all;
  }
  static std::string Time(double days) { return Bytes().U64(std::bit_cast<uint64_t>(days)).str(); }
  static std::string Counts(std::initializer_list<uint8_t> counts) {
    return std::string(counts.begin(), counts.end());
  }
  // A race request as sent: [155][sub-code][data].
  static std::string Race(uint8_t sub, const std::string& data) {
    return Bytes().U8(155).U8(sub).Raw(data).str();
  }

  Twb_Player ownPlayer;
  std::vector<std::string>* notices = nullptr;
};
