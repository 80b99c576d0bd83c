/*
 * Checks that LoadStartupTables stops at the first problem and reports it in message, by adding
 * the missing tables one at a time.
 */
#include "app/module_startup.h"

#include <gtest/gtest.h>

#include "base/day_login_table.h"
#include "base/dirty_word.h"
#include "base/effect_table.h"
#include "base/globals.h"
#include "gfx/wb_file.h"
#include "platform/files.h"
#include "platform/sysinfo.h"
#include "tests/support/bytes.h"
#include "tests/support/temp_dir.h"

namespace {

class StartupTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DataRoot = dir.Path();
    DirtyWords.Create();  // the module start-up creates it before the tables load
  }
  void TearDown() override {
    // The override outlives the fixture object, so it is cleared here or later tests would still
    // see the empty version.
    platform::SetProgramVersionOverride(std::nullopt);
    FreeAllGlobals();
  }
  TempDir dir;
  std::string message;
};

TEST_F(StartupTablesTest, StopsWithTheMissingTableNamed) {
  EXPECT_FALSE(LoadStartupTables(message));
  EXPECT_EQ(message, "do not find <dat\\Effect.dat>");

  // A lone zero is enough for Effect.dat: the next call gets past it and names DayLoginItem.dat.
  dir.Write("dat/Effect.dat", Bytes().I32(0));
  EXPECT_FALSE(LoadStartupTables(message));
  EXPECT_EQ(message, "do not find <dat\\DayLoginItem.dat>");

  dir.Write("dat/DayLoginItem.dat", Bytes().I32(1).I32(1).U16(100).U16(2).Zeros(8));
  EXPECT_TRUE(LoadStartupTables(message));
  EXPECT_EQ(DayLoginItemTable->MaxDay(), 1);
}

TEST_F(StartupTablesTest, AnEmptyProgramVersionStopsTheStart) {
  // No table is written here, so the version text also shows that this check precedes the tables.
  platform::SetProgramVersionOverride("");
  EXPECT_FALSE(LoadStartupTables(message));
  EXPECT_EQ(message, "请仔细查验执行文件的版本信息！");
}

}  // namespace
