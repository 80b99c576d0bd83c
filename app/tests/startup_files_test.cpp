/*
 * Runs the startup steps against a ShellFolder: a test writes or removes program and data files,
 * calls the step, then looks at its answer, the files left behind or the error thrown. GoogleTest
 * builds the fixture anew for each test, so files written by one test are not shared through
 * `folder` with the next. The last test checks memory budgets, which land in two global objects
 * and not in files.
 */
#include "app/startup_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/surface_life.h"
#include "app/tests/shell_fixture.h"
#include "base/item_table.h"
#include "gfx/machine_class.h"
#include "gfx/pic_cache.h"
#include "gfx/sprites/mainrole.h"
#include "platform/files.h"
#include "tools/content_writer/mrg_writer.h"

namespace {

class StartupFilesTest : public ::testing::Test {
 protected:
  ShellFolder folder;
};

const char* const kUpdaterPictures[] = {"BISP", "BUpdate", "ConD", "ConU", "FUD", "FUU",
                                        "LGD",  "LGU",     "SGD",  "SGU",  "SUD", "SUU"};

TEST_F(StartupFilesTest, TheNewUpdaterReplacesTheOldOneOnlyWithAllTwelvePictures) {
  for (const char* picture : kUpdaterPictures) {
    // Leaves eleven of the twelve pictures in place, so the first swap must be refused although
    // both updater files exist.
    if (std::string(picture) != "SUU")
      folder.WriteProgramFile(std::string("ftp/") + picture + ".bmp", "");
  }
  folder.WriteProgramFile("Update.b97", "new");
  folder.WriteProgramFile("Update.exe", "old");
  EXPECT_FALSE(SwapUpdater());
  EXPECT_EQ(folder.dir.Read("zazor/Update.exe"), "old");
  EXPECT_TRUE(platform::FileExists(folder.Program() + "Update.b97"));

  // Only the missing picture is added between the two calls, so it alone turns the refusal into a
  // swap.
  folder.WriteProgramFile("ftp/SUU.bmp", "");
  EXPECT_TRUE(SwapUpdater());
  EXPECT_EQ(folder.dir.Read("zazor/Update.exe"), "new");
  EXPECT_FALSE(platform::FileExists(folder.Program() + "Update.b97"));
}

TEST_F(StartupFilesTest, TheExpansionArchivesMustReachTheirSizes) {
  EXPECT_FALSE(CheckExpansionFiles());
  folder.WriteStartupFiles();
  EXPECT_TRUE(CheckExpansionFiles());
}

TEST_F(StartupFilesTest, AMissingOrDamagedRequiredFileIsNamedToThePlayer) {
  const struct {
    const char* file;
    std::string bytes;  // "-" removes it
    const char* message;
  } cases[] = {
      {"dat/Item3.dat", "-", "找不到资料档 Dat\\Item3.dat，游戏即将结束"},
      {"dat/Item3.dat", "", "资料档 Dat\\Item3.dat 已损坏，游戏即将结束"},
      {"dat/Item3.dat", std::string(kItemDefSize + 1, '\0'),
       "资料档 Dat\\Item3.dat 已损坏，游戏即将结束"},
      {"pic/menu.mrg", "-", "找不到资料档 pic\\menu.mrg，游戏即将结束"},
      // The empty archive the reader makes for a missing one holds no pictures.
      {"pic/menu.mrg", std::string(8, '\0'), "资料档 pic\\menu.mrg 已损坏，游戏即将结束"},
      {"pic/menu.mrg", MrgWriter().Add("a", "picture").Build().substr(0, 20),
       "资料档 pic\\menu.mrg 已损坏，游戏即将结束"},
  };
  for (const auto& c : cases) {
    // Rewrites the startup files in each round, which undoes the damage of the case before; the
    // check that follows shows that the set is accepted until this case changes its one file.
    folder.WriteStartupFiles();
    EXPECT_NO_THROW(CheckRequiredFiles());
    if (c.bytes == "-") {
      std::filesystem::remove(folder.Data() + c.file);
    } else {
      folder.WriteDataFile(c.file, c.bytes);
    }
    try {
      CheckRequiredFiles();
      // Reached only when nothing was thrown; without it a damaged file that passed the check
      // would go unnoticed.
      ADD_FAILURE() << c.message;
    } catch (const DataFileError& error) {
      EXPECT_EQ(DataFileMessage(error), c.message);
    }
  }
}

TEST_F(StartupFilesTest, OtherDatOfOneByteMeansAsking) {
  EXPECT_FALSE(ReadOtherDat().has_value());
  folder.WriteProgramFile("Other.dat", std::string("\x01", 1));
  ASSERT_TRUE(ReadOtherDat().has_value());
  EXPECT_TRUE(ReadOtherDat()->fullScreen);
  EXPECT_FALSE(ReadOtherDat()->silentSwitch);
}

TEST_F(StartupFilesTest, A80000KiBMachineGetsTheClassOneBudgets) {
  folder.WriteStartupFiles();
  // The budgets are read back from these two globals, so both are created before SetMemoryBudgets
  // runs.
  MainRole.Create();
  CreateCachePictures(0);
  SetMemoryBudgets(MemoryClassOf(80000));
  EXPECT_EQ(MainRole->BodyBudget, 5242880);
  EXPECT_EQ(MainRole->CostumeBudget, 5242880);
  EXPECT_EQ(MainRole->NpcBudget, 4194304);
  EXPECT_EQ(CachePictures->Budget, 10485760);
  // A second call replaces the budgets already set: the NPC budget goes from 4 MiB to 10 MiB and
  // the picture cache from 10 MiB to 30 MiB.
  SetMemoryBudgets(MemoryClassOf(150001));
  EXPECT_EQ(MainRole->NpcBudget, 10485760);
  EXPECT_EQ(CachePictures->Budget, 31457280);
}

}  // namespace
