#include "tools/make_content/war_field_content.h"

#include "tools/content_writer/scene_writer.h"

std::string WarFieldSceneEntry() {
  ScenePlaceSpec area;
  area.secondX = 1900;
  area.secondY = 1500;
  area.side = kWarFieldSide;
  area.cells.assign(size_t(kWarFieldSide) * kWarFieldSide, {1, 0, 0, 1});
  SceneEntryWriter scene(70, 50);
  scene.groundName = "1001";
  scene.AddPlace(area);
  return scene.Build();
}
