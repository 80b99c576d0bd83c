// The war of battle kind 19 on map 1,700,100 finds its field and its effect pictures in the
// generated data: scene "g17001"'s battle area 0 is an open field of 80 x 80 cells without start
// cells, and the war start's picture loading fills the auras, the centre overlay and the halo.
#include "tools/make_content/war_field_content.h"

#include <gtest/gtest.h>

#include <string>

#include "base/globals.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_files.h"
#include "battle/stage/battle_screen.h"
#include "tests/support/temp_dir.h"
#include "tools/make_content/output_folder.h"
#include "tools/make_content/scene_content.h"
#include "world/scene/scene_handle.h"

namespace {

class WarFieldContentTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    root_ = new TempDir;
    const OutputFolder data(root_->Path());
    WriteSceneContent(data);
    WriteWarFieldPictures(data);
  }
  static void TearDownTestSuite() {
    delete root_;
    root_ = nullptr;
  }
  void SetUp() override {
    saved_ = DataRoot;
    DataRoot = Data();
  }
  void TearDown() override {
    FreeAllGlobals();
    DataRoot = saved_;
  }
  static std::string Data() { return root_->Path() + "/"; }
  static inline TempDir* root_ = nullptr;
  std::string saved_;
};

TEST_F(WarFieldContentTest, TheWarMapsSceneHoldsAnOpenFieldWithoutStartCells) {
  NQV_SceneHandle& scene = SceneHandle.Create();
  ASSERT_TRUE(scene.LoadScene("g17001"));
  ASSERT_GE(scene.placeCount, 1);
  TLUMEK_Fight& field = BattleState.Create();
  ASSERT_TRUE(TakeBattleArea(field, scene.Place(0)));
  EXPECT_EQ(field.GridSize, kWarFieldSide - 1);
  for (const int32_t cell : {0, 40, kWarFieldSide - 1}) {
    EXPECT_EQ(field.CellFlagsAt(cell, cell).Exists, 1) << cell;
    EXPECT_EQ(field.CellFlagsAt(cell, cell).StartSide, 0) << cell;
  }
}

TEST_F(WarFieldContentTest, TheWarStartsPicturesLoad) {
  TLUMEK& screen = BattleScreen.Create();
  screen.SetDataFolder(Data());
  BattleState.Create().BattleKind = 19;
  screen.LoadWarPictures();
  const struct {
    int number;
    int width, height;
  } kAuras[] = {{51, 2900, 290}, {52, 2900, 290}, {53, 2900, 290}, {62, 2000, 400}};
  for (const auto& a : kAuras) {
    const auto& picture = screen.TwelveLarge[size_t(a.number - 31)];
    ASSERT_TRUE(picture && picture->Pixels) << a.number;
    EXPECT_EQ(picture->Width, a.width) << a.number;
    EXPECT_EQ(picture->Height, a.height) << a.number;
  }
  ASSERT_TRUE(screen.Vaskerod[0] && screen.Vaskerod[0]->Pixels);
}

}  // namespace
