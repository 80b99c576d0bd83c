// The message window, the control bar and the chat windows as the game creates them, over fake
// links that record what the windows send and tell, with a clock the tests move.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/shell_port.h"

class FakeChat : public RolePort,
                 public ScenePort,
                 public MenPort,
                 public ShellPort,
                 public ChatPort,
                 public BattlePort {
 public:
  ChatRole OwnRoleState() const override { return role; }
  void SpendWater(int32_t amount) override { role.attributes[54] -= amount; }
  std::string PassengerList() const override { return passengers; }
  void ShowOwnTalkBubble(const std::string& text) override { bubble = text; }
  bool ShowSystemMessages() const override { return systemShown; }
  bool WhisperOpen() const override { return whisperOpen; }
  // "BAD" is the forbidden word; masking finds it in the copy and dashes it out of the text.
  bool HasDirtyWord(std::string_view text) const override;
  std::string MaskDirtyWords(const std::string& text, const std::string& upper) const override;
  void TalkWorld(const std::string& text) override { sent.push_back("world " + text); }
  void TalkChannel2(const std::string& text) override { sent.push_back("fairy " + text); }
  void TalkSect(const std::string& text) override { sent.push_back("sect " + text); }
  void TalkOrganisation(const std::string& text) override { sent.push_back("org " + text); }
  void TalkParty(const std::string& text) override { sent.push_back("party " + text); }
  void TalkPrivate(int32_t id, const std::string& text) override {
    sent.push_back("whisper " + std::to_string(id) + " " + text);
  }
  void TalkSpecial(const std::string& text) override { sent.push_back("service " + text); }
  void SendTalkToIds(const std::vector<int32_t>& ids, const std::string& text) override {
    nearIds = ids;
    sent.push_back("near " + text);
  }
  int32_t CommandIcon(int32_t group, int32_t index) const override {
    return group == 6 && index == 3 ? 77 : -1;
  }
  std::string CommandName(int32_t number) const override {
    return number == 8003 ? "command 8003" : std::string();
  }
  void RunCommand(int32_t number) override { commands.push_back(number); }
  BattleGauges BattleGaugeValues() const override { return battle; }

  ChatRole role;
  BattleGauges battle;
  std::string passengers;
  bool systemShown = true;
  bool whisperOpen = true;
  std::vector<std::string> sent;
  std::vector<int32_t> nearIds;
  std::vector<int32_t> commands;
  std::string bubble;
};

class FakeKit;
class FakeNet;

class ChatTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Puts the mouse at a screen point.
  void MoveMouse(int32_t x, int32_t y);
  // Types the line and presses Enter `ms` milliseconds after the last send attempt.
  void SendAfter(uint32_t ms, const std::string& line);
  // The notice texts queued on the strip, oldest first.
  std::vector<std::string> Notices() const;
  // The shown texts of the log's display lines.
  std::vector<std::string> LogTexts() const;
  // Adds an item with that id and name to the item table.
  static void AddItem(uint16_t id, const std::string& name);
  // An item link as a text carries it.
  static std::string Link(uint16_t item, uint16_t value = 0, uint8_t count = 0);

  FakeChat* chat = nullptr;
  FakeKit* kit = nullptr;
  FakeNet* net = nullptr;
};

// Adds drawing: an 800 x 600 back surface and a picture database over the pictures given, the
// message window and the control bar made anew over them.
class ChatDrawTest : public ChatTest {
 protected:
  struct Picture {
    std::string name;
    int32_t width, height;
    uint16_t colour;
  };
  void OpenPictures(const std::vector<Picture>& pictures);
  uint16_t Pixel(int32_t x, int32_t y) const;
  void TearDown() override;

  TempDir dir_;
  std::string savedDataRoot_;
};
