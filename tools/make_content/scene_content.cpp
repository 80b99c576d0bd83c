#include "tools/make_content/scene_content.h"

#include <cstdlib>
#include <string>

#include "tools/content_writer/mrg_writer.h"
#include "tools/content_writer/scene_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/output_folder.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/sea_battle_scene.h"
#include "tools/make_content/war_field_content.h"

namespace {

constexpr int kColumns = 70, kRows = 50;

Canvas Block(int w, int h, Rgb colour) {
  Canvas c(w, h);
  c.FillRect(0, 0, w, h, colour);
  return c;
}

Canvas SceneGround() {
  Canvas c(kColumns * 20, kRows * 20);
  const Rgb a{kScene1001GroundA[0], kScene1001GroundA[1], kScene1001GroundA[2]};
  const Rgb b{kScene1001GroundB[0], kScene1001GroundB[1], kScene1001GroundB[2]};
  for (int y = 0; y < c.Height(); y += 100)
    for (int x = 0; x < c.Width(); x += 100)
      c.FillRect(x, y, 100, 100, (x / 100 + y / 100) % 2 ? b : a);
  return c;
}

SceneElementSpec Element(const char* picture, int w, int h, int x, int y, int depthRow) {
  SceneElementSpec e;
  e.picture = picture;
  e.frameWidth = uint16_t(w);
  e.frameHeight = uint16_t(h);
  e.x = uint16_t(x);
  e.y = uint16_t(y);
  e.depthRow = int16_t(depthRow);
  return e;
}

// Battle area 0: every cell walkable, each side's start cells in a band across the middle of the
// field's picture, where the fighters placed on them are seen.
ScenePlaceSpec BattleArea() {
  ScenePlaceSpec area;
  area.secondX = 1300;
  area.secondY = 900;
  area.side = kScene1001BattleSide;
  auto near = [](int value, int centre, int span) { return std::abs(value - centre) <= span; };
  for (int column = 0; column < area.side; ++column) {
    for (int row = 0; row < area.side; ++row) {
      const int sum = column + row;
      const bool middle = near(column - row, 0, 3);
      const uint8_t side = !middle                             ? 0
                           : near(sum, kScene1001StartSum1, 1) ? 1
                           : near(sum, kScene1001StartSum2, 1) ? 2
                                                               : 0;
      area.cells.push_back({1, side, uint8_t(side != 0), 1});
    }
  }
  return area;
}

}  // namespace

void WriteSceneContent(const OutputFolder& data) {
  SceneEntryWriter scene(kColumns, kRows);
  scene.groundName = "1001";
  for (int r = kScene1001WallFirstRow; r <= kScene1001WallLastRow; ++r)
    scene.Block(kScene1001WallColumn, r);
  scene.AddElement(2, Element("Pond", kScene1001PondWidth, kScene1001PondHeight, kScene1001PondX,
                              kScene1001PondY, 0));
  // The wall's stones stand in the depth layer, a roof over it and a sign over everything.
  for (int r = kScene1001WallFirstRow; r <= kScene1001WallLastRow; r += 4)
    scene.AddElement(3, Element("Stone", 20, 80, kScene1001WallColumn * 20, r * 20, r + 3));
  scene.AddElement(4, Element("Roof", 60, 20, kScene1001WallColumn * 20 - 20, 80, 0));
  scene.AddElement(5, Element("Sign", 40, 20, 1200, 400, 0));
  scene.AddPlace(BattleArea());
  // The battles fought on map 1001 (map numbers 1001xx) take their field from the battle scene
  // "g1001": the scene's ground and its battle area.
  SceneEntryWriter battleScene(kColumns, kRows);
  battleScene.groundName = "1001";
  battleScene.AddPlace(BattleArea());
  data.Write("dat\\WSG.dat", MrgWriter()
                                 .Add("1001", scene.Build())
                                 // The festival map of the wish lanterns, on the same field.
                                 .Add("2808", scene.Build())
                                 .Add("g1001", battleScene.Build())
                                 .Add("g9902", SeaBattleSceneEntry())
                                 .Add("g17001", WarFieldSceneEntry())
                                 .Build());
  data.Write("Pic\\SceneBG14.mrg",
             MrgWriter().Add("1001", JpegData(SceneGround(), kJpegQuality)).Build());

  MrgWriter pictures;
  pictures.Add("Pond",
               EightBitEntryOf(Block(kScene1001PondWidth, kScene1001PondHeight, {40, 90, 200})));
  pictures.Add("Stone", EightBitEntryOf(Block(20, 80, {120, 110, 100})));
  pictures.Add("Roof", EightBitEntryOf(Block(60, 20, {150, 40, 30})));
  pictures.Add("Sign", EightBitEntryOf(Block(40, 20, {220, 200, 60})));
  data.Write("pic\\Scene2.mrg", pictures.Build());

  const std::string empty = MrgWriter().Build();
  // The house interiors' step writes WSG7 and Scene6 (home_layout_content.cpp), the
  // headquarters zones' WSG8 (zone_layout_content.cpp).
  for (int n = 2; n <= 11; ++n)
    if (n != 7 && n != 8) data.Write("dat\\WSG" + std::to_string(n) + ".dat", empty);
  data.Write("dat\\WSG99.dat", empty);
  for (int n = 3; n <= 12; ++n)
    if (n != 6) data.Write("pic\\Scene" + std::to_string(n) + ".mrg", empty);
  data.Write("pic\\ScenePic.mrg", empty);
}
