// The world around the account windows in their tests: a data folder of the test's own, the
// connection and the request builder (whose queued requests the test reads), the window manager
// with the shared boxes, and fakes of the game that record what the windows tell it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/links/account_link.h"
#include "tests/support/fake_clock.h"
#include "tests/support/temp_dir.h"

class FakeAccount : public AccountGameLink {
 public:
  uint32_t StoredValuePoints() const override { return points; }
  uint16_t TopUpChannels() const override { return channels; }
  uint16_t CardSwitches() const override { return cardSwitches; }
  int32_t ServerGroup() const override { return serverGroup; }
  bool HasPocketItems() const override { return pocketItems; }
  uint32_t OnlineUnits() const override { return onlineUnits; }
  std::string AccountText() const override { return account; }
  bool HasRememberedPassword() const override { return !rememberedPassword.empty(); }
  void RememberPassword(const std::string& scrambled) override { rememberedPassword = scrambled; }
  void SetResumeOption(bool on) override { resumeOption = on; }
  void BeginWaiting() override { Call("begin waiting"); }
  void EndWaiting() override { Call("end waiting"); }
  void QuitGame() override { Call("quit game"); }
  uint8_t TalkChannel() const override { return talkChannel; }
  void SetTalkChannel(uint8_t channel, const char* caption) override;
  void SetShortcutSlots(const std::array<int16_t, 8>& values) override { shortcuts = values; }
  ControlBarStates ControlBar() const override { return bar; }
  void RestoreControlBar(const ControlBarStates& inverted, int32_t sizeStep) override;
  void SetMessageLogShown(bool shown) override { logShown = shown; }
  void OpenChangePassword() override { Call("change password"); }
  void OpenNewInfo() override { Call("new info"); }
  void OpenChannels() override { Call("channels"); }
  void OpenMaterialPage() override { Call("material page"); }
  void OpenWebPage(const std::string& address) override { Call("web " + address); }
  uint8_t MusicKind() const override { return musicKind; }
  void CancelBattleCommand() override { Call("cancel battle command"); }
  std::vector<MapPerson> CharactersOnOwnMap() const override { return characters; }
  void ToggleGmDisplay(bool mapAndNpcs) override;
  void WatchBattle(int32_t playerId) override;

  void Call(const std::string& what) { calls.push_back(what); }
  std::vector<std::string> Take();

  uint32_t points = 0;
  uint16_t channels = 0, cardSwitches = 0;
  int32_t serverGroup = 0;
  bool pocketItems = false;
  uint32_t onlineUnits = 0;
  std::string account;
  std::string rememberedPassword;
  bool resumeOption = false;
  uint8_t talkChannel = 0;
  std::string talkCaption = "(none)";
  std::array<int16_t, 8> shortcuts{};
  ControlBarStates bar;
  ControlBarStates restoredBar;
  int32_t restoredSizeStep = -99;
  bool logShown = false;
  uint8_t musicKind = 0;
  std::vector<MapPerson> characters;
  std::vector<std::string> calls;
};

class FakeKit;
class FakeNet;

class AccountTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Every request queued so far, code first, and forgets them.
  std::vector<std::string> TakeSent();
  // One frame and tick of the window manager.
  void Frame();
  // The message box's text, or empty when it is not open.
  std::string MessageShown() const;

  FakeClock clock;
  TempDir dir;
  FakeAccount* account = nullptr;
  FakeKit* kit = nullptr;
  FakeNet* net = nullptr;

 private:
  std::string savedDataRoot_, savedMainRoot_;
};
