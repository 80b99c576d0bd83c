// The light builder and preview in the running client: in scene mode 11 the window manager's
// mouse routing reaches the builder through the shell, the scene drawing draws it and the scene
// tick steps it; in mode 10 a press reaches the preview's stage.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/stage_ctrl.h"
#include "app/tests/shell_run.h"
#include "gfx/mouse_over.h"
#include "gfx/sprites/frame_pics.h"
#include "handlers/core/goods/wugon_creation.h"
#include "net/msg_fields.h"
#include "tools/content_writer/eight_bit_writer.h"
#include "tools/content_writer/mrg_writer.h"
#include "ui/kit_records.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_menu.h"
#include "windows/skills/kf_demo.h"
#include "windows/skills/light_builder.h"
#include "windows/skills/light_form.h"
#include "windows/skills/light_preview.h"
#include "windows/skills/light_stage.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/role/rules/created_arts.h"
#include "world/scene/scene_ctrl.h"
#include "world/skills/show_state.h"

namespace {

constexpr uint16_t kBackground = 0x0841, kLight = 0x07E0;

std::string Solid(int32_t w, int32_t h, uint16_t colour) {
  return EightBitEntry(w, h, {0, colour}, std::vector<uint8_t>(size_t(w) * size_t(h), 1));
}

class LightLinksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 3; ++i) run.LeaveStage();
    ASSERT_EQ(StageCtrl->CurrentStage, 3);
    MrgWriter lights;
    lights.Add("cwugon", Solid(800, 600, kBackground));
    for (const char* name : {"L01", "L02", "L03", "L04", "L05", "L06", "L07", "L08", "L09", "L10",
                             "L11", "L12", "L13", "L14", "L15", "L16"})
      lights.Add(name, Solid(80, 480, kLight));
    run.folder.dir.Write("share/pic/VornGame4.mrg", lights.Build());
  }
  static uint16_t ScreenPixel(int32_t x, int32_t y) {
    return FramePic->Pixels[size_t(y) * size_t(kFramePicWidth) + size_t(x)];
  }
  ShellRun run;
};

class LightStageLinksTest : public LightLinksTest {
 protected:
  void SetUp() override {
    LightLinksTest::SetUp();
    StartLightBuilder({1040, 65, 100, "飞龙剑", 2, 1, 0});
    ASSERT_EQ(SceneCtrl->sceneMode, kLightBuildingMode);
  }
};

// Message 182 sub-code 12 opens the builder for the art the command panel holds; sub-code 11
// (the creation ended) closes it and the scene returns to the map.
TEST_F(LightLinksTest, TheServersLightChangeOpensTheBuilderAndItsEndClosesIt) {
  const uint8_t mapMode = SceneCtrl->sceneMode;
  wb_Role1->skills[0] = {0, 70, 0, 1060};
  wb_Role1->skillCount = 1;
  Creation().lightChangeArt = 1060;
  HandleWugonCreation(std::string("\x0c\x01", 2));
  ASSERT_TRUE(LightBuilder);
  EXPECT_EQ(LightBuilder->kind, TVorn_BuildLight::kLightChange);
  EXPECT_EQ(SceneCtrl->sceneMode, kLightBuildingMode);
  HandleWugonCreation(std::string("\x0b\x01", 2));
  EXPECT_FALSE(LightBuilder);
  EXPECT_FALSE(LightBar);
  EXPECT_EQ(SceneCtrl->sceneMode, mapMode);
}

// Message 182 sub-code 9 shows a joint art's preview to the partner, who cannot close it; the
// joint creation's result (sub-code 10) closes it and the partner is back on his map.
TEST_F(LightLinksTest, TheJointPreviewShowsToThePartnerUntilTheResult) {
  const uint8_t mapMode = SceneCtrl->sceneMode;
  wb_Role1->SetRoleId(4000);  // the partner of the joint art
  std::string preview = "\x09";
  preview += MsgPackInt(5000) + MsgPackInt(OwnRoleId()) + std::string("\x01\x02\x03\x04\x07");
  HandleWugonCreation(preview);
  ASSERT_TRUE(LightEditor);
  EXPECT_EQ(LightEditor->soundName, SelfArtSoundNames[7]);
  EXPECT_EQ(SceneCtrl->sceneMode, kLightEditingMode);
  ASSERT_TRUE(DemoWindow);
  DemoWindow->CloseClicked();
  EXPECT_TRUE(LightEditor) << "the partner's close does nothing";
  HandleWugonCreation(std::string("\x0a\x01", 2));
  EXPECT_FALSE(LightEditor);
  EXPECT_FALSE(DemoWindow);
  EXPECT_EQ(SceneCtrl->sceneMode, mapMode);
}

TEST_F(LightStageLinksTest, TheMouseRoutingDropsALightOnASlot) {
  const Rect cell = TVorn_BuildLight::CellSquare(3);
  const Rect slot = TVorn_BuildLight::SlotSquare(2);
  ::MouseOver = nullptr;
  MenuHandler->MouseDown(0, 0, cell.left + 40, cell.top + 40);
  MenuHandler->MouseMove(0, slot.left + 40, slot.top + 40);
  MenuHandler->MouseUp(0, 0, slot.left + 40, slot.top + 40);
  EXPECT_EQ(LightBuilder->chosen, (std::array<uint8_t, 4>{0, 3, 0, 0}));
  EXPECT_TRUE(Reach<ShellPort>().Forward(InputTarget::kLightBuilder, KitInput{}));
}

// In scene mode 10 the demonstration window exists and a press on the stage reaches it: the
// light moves to centre on the press.
TEST_F(LightStageLinksTest, APressOnThePreviewsStageMovesTheLight) {
  for (int32_t slot = 0; slot < 4; ++slot) LightBuilder->chosen[size_t(slot)] = uint8_t(slot + 1);
  LightBar->ChooseSound(0);
  LightBar->PreviewClicked();
  ASSERT_EQ(SceneCtrl->sceneMode, kLightEditingMode);
  ::MouseOver = nullptr;
  MenuHandler->MouseDown(0, 0, 400, 300);
  ASSERT_TRUE(LightEditor);
  EXPECT_EQ(LightEditor->lightX, 225);
  EXPECT_EQ(LightEditor->lightY, 125);
}

TEST_F(LightStageLinksTest, TheSceneDrawsAndStepsTheBuilder) {
  run.TickAfter(300);
  EXPECT_EQ(LightBuilder->frame, 1) << "the scene tick steps the lights";
  SceneCtrl->Draw();
  EXPECT_EQ(ScreenPixel(10, 10), kBackground);
  const Rect cell = TVorn_BuildLight::CellSquare(16);
  EXPECT_EQ(ScreenPixel(cell.left + 5, cell.top + 5), kLight);
}

}  // namespace
