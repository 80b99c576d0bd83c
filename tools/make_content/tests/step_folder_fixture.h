// A fresh folder holding what one content step writes, the client's data root for the test.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/globals.h"
#include "tests/support/temp_dir.h"
#include "tools/make_content/output_folder.h"

template <void (*Step)(const OutputFolder&)>
class StepFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Step(OutputFolder(dir_.Path()));
    saved_ = DataRoot;
    DataRoot = dir_.Path();
  }
  void TearDown() override {
    FreeAllGlobals();
    DataRoot = saved_;
  }
  TempDir dir_;
  std::string saved_;
};
