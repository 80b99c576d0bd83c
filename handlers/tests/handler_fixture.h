// The login handlers run against a connection, a request builder, the shared message box and a
// stage controller that only records what it is asked.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/globals.h"
#include "tests/support/temp_dir.h"
#include "ui/item_links.h"
#include "ui/ports/shell_port.h"

class RecordingHooks : public ShellPort {
 public:
  void SetNextStageGame() override { calls.push_back("SetNextStageGame"); }
  void QuitGame() override { calls.push_back("QuitGame"); }
  void SelectRole(uint8_t slot, const std::string& data) override;
  void KeepRefusalReason(uint8_t reason) override { refusalReason = reason; }
  void AfterLoginMessage() override { calls.push_back("AfterLoginMessage"); }
  void AskFirstSecrets() override { calls.push_back("AskFirstSecrets"); }
  void OpenRealNameForm() override { calls.push_back("OpenRealNameForm"); }
  void ReopenRealNameForm() override { calls.push_back("ReopenRealNameForm"); }
  void CloseRealNameForm() override { calls.push_back("CloseRealNameForm"); }
  void RoleNameRefused() override { calls.push_back("RoleNameRefused"); }
  void OpenRenewal() override { calls.push_back("OpenRenewal"); }
  uint8_t CurrentStage() const override { return stage; }
  std::optional<std::string> BuildRoleRecord() override { return record; }
  void KeepTransfer(int32_t ticket, const std::string& address) override;

  std::vector<std::string> calls;
  int refusalReason = -1;
  uint8_t stage = 3;  // in the game unless a test logs in
  std::optional<std::string> record;
  int32_t ticket = 0;
  std::string address;
};

class HandlerTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Every request queued so far, code first, in the order the pump sends them.
  std::vector<std::string> Queued() const;
  // Closes the shared message box: its continuation runs. The box's text before it closed.
  std::string CloseBox();
  bool BoxShown() const;

  RecordingHooks* hooks = nullptr;
  TempDir data;

 private:
  std::string savedDataRoot_;
};
