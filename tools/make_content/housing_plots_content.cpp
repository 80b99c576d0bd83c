/*
 * Paints the ground of village map 21000 from the house plot table and writes it with the map's
 * scene entry. The scene is sized in 20-pixel cells, 160 x 120 for the 3200 x 2400 pixels of the
 * painting.
 */
#include "tools/make_content/housing_plots_content.h"

#include "tools/content_writer/mrg_writer.h"
#include "tools/content_writer/scene_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/output_folder.h"
#include "tools/make_content/picture_encoding.h"
#include "world/scene/services/house_plots.h"

namespace {

constexpr uint16_t kVillage = 21000;
constexpr int kCell = 20, kDoorSide = 16;
constexpr Rgb kGrass{96, 140, 70}, kPlotGround{170, 140, 95}, kPlotEdge{110, 80, 50},
    kDoor{70, 50, 40};

// Grass with the plots' areas as bare ground and a mark where each house's door stands.
Canvas VillageGround() {
  Canvas c(kVillageMap21000Width, kVillageMap21000Height, kGrass);
  // Grained before the plots are drawn, so their flat fill covers the grain.
  c.Grain(0, 0, c.Width(), c.Height(), 12, 21000);
  for (const HousePlotPlace& p : HousePlotTable()) {
    if (p.map != kVillage) continue;
    c.FillRect(p.left, p.top, p.right - p.left, p.bottom - p.top, kPlotGround);
    c.FrameRect(p.left, p.top, p.right - p.left, p.bottom - p.top, 2, kPlotEdge);
    PlotDoor door;
    if (DoorOfPlot(false, p.plot, door)) {
      // The door point is the middle of the mark's bottom edge: a door at (100, 200) fills x 92 to
      // 107 and y 184 to 199.
      c.FillRect(door.x - kDoorSide / 2, door.y - kDoorSide, kDoorSide, kDoorSide, kDoor);
    }
  }
  return c;
}

}  // namespace

void WriteHousingPlotsContent(const OutputFolder& data) {
  SceneEntryWriter scene(kVillageMap21000Width / kCell, kVillageMap21000Height / kCell);
  // Must equal the name the ground picture is stored under in SceneBG12.mrg below.
  scene.groundName = "21000";
  data.Write("dat\\WSG10.dat", MrgWriter().Add("21000", scene.Build()).Build());
  data.Write("Pic\\SceneBG12.mrg",
             MrgWriter().Add("21000", JpegData(VillageGround(), kJpegQuality)).Build());
}
