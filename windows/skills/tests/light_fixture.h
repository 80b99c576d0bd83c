// The game round the light builder and the light preview: a data folder whose light archive
// holds lights of one colour each (light n is coloured n), the 800 x 600 frame picture, the
// scene controller, the own role (id 4000) and the connection, question box and notices of the
// list procedures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "base/now_time.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_file.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/eight_bit_writer.h"
#include "tools/content_writer/mrg_writer.h"
#include "windows/tests/list_procedure_fixture.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"

class LightTest : public ListProcedureTest {
 protected:
  static constexpr int32_t kOwnId = 4000;
  static constexpr int32_t kLights = 144;

  void SetUp() override {
    ListProcedureTest::SetUp();
    savedRoot_ = DataRoot;
    DataRoot = dir_.Path();
    MrgWriter lights;
    lights.Add("cwugon", Solid(800, 600, 0x0841));
    for (int32_t n = 1; n <= kLights; ++n) {
      char name[8];
      std::snprintf(name, sizeof name, "L%.2d", n);
      lights.Add(name, Solid(80, 480, uint16_t(n)));
    }
    dir_.Write("pic/VornGame4.mrg", lights.Build());
    FramePic.Create().SetSize(kFramePicWidth, kFramePicHeight);
    SceneCtrl.Create();
    role = &wb_Role1.Create();
    role->SetRoleId(kOwnId);
    wb_NowTime = 100000;
  }
  void TearDown() override {
    FreeAllGlobals();
    wb_NowTime = 0;
    DataRoot = savedRoot_;
    ListProcedureTest::TearDown();
  }

  static std::string Solid(int32_t w, int32_t h, uint16_t colour) {
    return EightBitEntry(w, h, {0, colour}, std::vector<uint8_t>(size_t(w) * size_t(h), 1));
  }
  static uint16_t ScreenPixel(int32_t x, int32_t y) {
    return FramePic->Pixels[size_t(y) * size_t(kFramePicWidth) + size_t(x)];
  }
  // The role holds the art at the level.
  void HoldArt(uint16_t art, uint16_t level) {
    role->skills[role->skillCount] = {0, level, 0, art};
    ++role->skillCount;
  }

  TempDir dir_;
  Twb_Role* role = nullptr;

 private:
  std::string savedRoot_;
};
