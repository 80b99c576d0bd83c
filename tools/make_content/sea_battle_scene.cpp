/*
 * Builds the entry for a battle area with the same walk flag in every cell and start cells for
 * side 2 alone.
 */
#include "tools/make_content/sea_battle_scene.h"

#include "tools/content_writer/scene_writer.h"

std::string SeaBattleSceneEntry() {
  ScenePlaceSpec area;
  area.secondX = 1900;
  area.secondY = 1500;
  area.side = kSeaBattleSide;
  auto enemyStart = [](int n) { return n >= kSeaEnemyStartFirst && n <= kSeaEnemyStartLast; };
  // The row loop is the inner one, so cell (column, row) lands at index column * 80 + row.
  for (int column = 0; column < area.side; ++column) {
    for (int row = 0; row < area.side; ++row) {
      const uint8_t side = enemyStart(row) && enemyStart(column) ? 2 : 0;
      area.cells.push_back({1, side, 0, 1});
    }
  }
  SceneEntryWriter scene(70, 50);
  scene.groundName = "1001";
  scene.AddPlace(area);
  return scene.Build();
}
