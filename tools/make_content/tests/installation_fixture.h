#pragma once
// A generated installation shared by one suite's tests: the client's roots point into it and its
// logs are open while a test runs.
#include <gtest/gtest.h>

#include <string>

#include "base/file_log.h"
#include "base/globals.h"
#include "gfx/wb_file.h"
#include "tests/support/temp_dir.h"
#include "tools/make_content/make_content.h"

class GeneratedInstallationTest : public testing::Test {
 protected:
  // Generation takes seconds: once for all tests of a suite.
  static void SetUpTestSuite() {
    root_ = new TempDir;
    MakeContent(root_->Path());
  }
  static void TearDownTestSuite() {
    delete root_;
    root_ = nullptr;
  }

  void SetUp() override {
    savedData_ = DataRoot;
    savedMain_ = MainRoot;
    DataRoot = Data();
    MainRoot = Program();
    OpenClientLogs(logs_.Path());
  }
  void TearDown() override {
    CloseClientLogs();
    FreeAllGlobals();
    DataRoot = savedData_;
    MainRoot = savedMain_;
  }

  static std::string Data() { return root_->Path() + kDataFolder + "/"; }
  static std::string Program() { return root_->Path() + kProgramFolder + "/"; }

  static inline TempDir* root_ = nullptr;
  TempDir logs_;

 private:
  std::string savedData_, savedMain_;
};
