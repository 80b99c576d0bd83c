// The flower and sky-lantern windows over a small world: the own role 7 "我" and, on the map,
// 9 "Bob"; the name input with the friend list is registered; the love and wish chat lines and
// the log lines are recorded, requests read back from the connection's queues.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/society/name_input_form.h"
#include "features/society/society_answers.h"
#include "tests/support/port_layers.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_edit.h"
#include "windows/tests/store_fixture.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/scene/map/map_ctrl.h"

class GiftLines final : public ShellPort, public ChatPort {
 public:
  void TalkLove(const std::string& text) override { talk.push_back("love " + text); }
  void TalkWish(const std::string& text) override { talk.push_back("wish " + text); }
  void AddLogLine(const std::string& text, int32_t channel, int32_t flag,
                  int32_t speaker) override {
    log.push_back(text + " @" + std::to_string(channel) + "/" + std::to_string(flag) + "/" +
                  std::to_string(speaker));
  }
  std::vector<std::string> talk, log;
};

class GiftWindowsTest : public StoreWindowTest {
 protected:
  static constexpr int32_t kBob = 9;

  void SetUp() override {
    StoreWindowTest::SetUp();
    InstallSocietyAnswers();
    lines = &LayerAnswer<ShellPort, ChatPort>(std::make_unique<GiftLines>());
    PlayerManager.Create();
    for (const auto& [id, name] : {std::pair{7, "我"}, std::pair{kBob, "Bob"}}) {
      PlayerManager->GetPlayer(PlayerManager->AddPlayer(id))->name = name;
    }
    ManManager.Create(7).AddOwnMan();
    MapCtrl.Create();
    Cursor.Create();
    MenuHandler->AddForm(&FriendInputForm.Create());
    Twb_Man& bob = *ManManager->GetMan(ManManager->AddMan(kBob));
    bob.player = PlayerManager->GetPlayer(PlayerManager->GetIndexById(kBob));
    GetOwnMan()->player = PlayerManager->GetPlayer(PlayerManager->GetIndexById(7));
    MapCtrl->AddDrawItem(&bob, 0, 100, 100);
    MapCtrl->AddDrawItem(GetOwnMan(), 0, 50, 50);
  }

  Twb_Man& Bob() { return *ManManager->GetMan(ManManager->GetIndexById(kBob)); }
  // The click of the running target pick on the man, or on the ground for nullptr.
  static void ClickOn(Twb_Man* man) {
    ::MouseOver = man ? static_cast<MapDrawable*>(man) : nullptr;
    Cursor->PickTarget(0, 0, 0, 0);
  }
  // The name input answered with OK and the name.
  static void TypeIntoInput(const std::string& name) {
    ASSERT_TRUE(FriendInputForm && FriendInputForm->Visible);
    FriendInputForm->Editor->SetText(name);
    FriendInputForm->Ok();
  }
  // The id as the chat lines carry it.
  static std::string Id(int32_t id) { return Raw({id & 0xFF, id >> 8 & 0xFF, 0, 0}); }

  GiftLines* lines = nullptr;
};
