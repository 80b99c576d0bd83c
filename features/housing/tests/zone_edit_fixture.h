// A headquarters zone ready to be rearranged: model tables written to a temporary data folder
// (every model a one-cell object, the towers 12 and 13 of the unplaceable types 2 and 3, the
// carpets 14-28 two by two on the floor, the beds 3 and 35 two by two, the guardian beast 93
// three by two), the zone layout over them, the own man on a zone map and the housing answers
// installed.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "features/housing/housing_answers.h"
#include "features/housing/layout/zone_edit.h"
#include "features/housing/layout/zone_layout.h"
#include "features/housing/layout/zone_work_form.h"
#include "features/housing/tests/layout_table_bytes.h"
#include "gfx/wb_file.h"
#include "tests/support/queued_requests.h"
#include "tests/support/temp_dir.h"
#include "ui/ports/housing_port.h"
#include "windows/tests/choice_fixture.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/scene/scene_ctrl.h"

namespace zone_edit_fixture {

constexpr uint16_t kZoneModels = 163;  // 0..162

inline layout_bytes::Model ZoneModelOf(uint16_t number) {
  layout_bytes::Model m;
  m.type = 1;
  if (number == 12) m.type = 2;
  if (number == 13) m.type = 3;
  if (number == 42) m.type = 0;
  if (number >= 14 && number <= 28) m = {7, 2, 2, {}};
  if (number == 3 || number == 35) m.width = m.height = 2;
  if (number == 93) {
    m.width = 3;
    m.height = 2;
  }
  m.pieces.push_back({uint16_t(2000 + number), 0, 0});
  return m;
}

inline void WriteZoneTables(const TempDir& folder) {
  std::string pieces;
  for (uint16_t piece : {1, 2, 3, 4, 5, 6, 1006, 1007, 1008})
    pieces += layout_bytes::PieceRecord(piece, 0, 1, 0);
  for (uint16_t model = 0; model < kZoneModels; ++model)
    pieces += layout_bytes::PieceRecord(uint16_t(2000 + model), 0, 1, 0);
  folder.Write("pic/rusk_Kbjs.pkb", pieces);
  std::vector<layout_bytes::Model> models;
  for (uint16_t model = 0; model < kZoneModels; ++model) models.push_back(ZoneModelOf(model));
  folder.Write("pic/rusk_Kcbs.pkb", layout_bytes::ModelTable(models));
}

}  // namespace zone_edit_fixture

class ZoneEditTest : public ChoiceTest {
 protected:
  // Catalogue lines of the lists.
  static constexpr int32_t kDefenceStoneWall = 0, kDefenceTower = 2, kDefenceStoneTower = 3,
                           kDefenceStoneGate = 5, kDefenceBanner = 6;
  static constexpr int32_t kFortressWall = 0, kFortressPost = 1, kFortressStoneGate = 7,
                           kFortressPillar = 8;
  static constexpr int32_t kHallTigerRug = 6, kHallDoubleBed = 12, kHallOpenCabinet = 26,
                           kHallLockedCabinet = 27;

  void SetUp() override {
    ChoiceTest::SetUp();
    zone_edit_fixture::WriteZoneTables(data_);
    savedRoot_ = DataRoot;
    DataRoot = data_.Path();
    InstallHousingAnswers();
    ZoneLayout.Create();
    StandOn(9601);
  }
  void TearDown() override {
    ZoneWorkForm.Free();
    ZoneLayout.Free();
    DataRoot = savedRoot_;
    ChoiceTest::TearDown();
  }

  // The own man on a zone map with its rectangles, the scene in mode 6.
  void StandOn(uint16_t map) {
    GetOwnMan()->map = map;
    SceneCtrl->sceneMode = kHqSceneMode;
    TRusk_KDraw& layout = Layout();
    layout.gridW = layout.gridH = 9600;
    if (map / 100 == 97) {
      layout.placement = {62, 60, 77, 81};
      layout.freeRect = {62, 60, 79, 81};
    } else if (map < 9606) {
      layout.placement = {21, 45, 86, 84};
      layout.freeRect = {20, 45, 93, 84};
    }
  }
  // The server's grant as its handler passes it on: the window, the counts, the editing list
  // from the zone, scene mode 7, no model current.
  void Grant(const std::vector<std::pair<uint8_t, uint16_t>>& counts) {
    HousingPort& port = Reach<HousingPort>();
    port.OpenWorkWindow(OnFortressZone());
    for (const auto& [kind, count] : counts) port.SetAvailable(kind, count);
    port.BeginZoneArrangement();
    SceneCtrl->sceneMode = kHqEditingSceneMode;
    port.LoadLayoutModel(0);
  }
  // A line selected as a click on it does, then placed at a cell.
  void Select(int32_t line) {
    ZoneWorkForm->tool = TRusk_ZoneWorkForm::kPlace;
    ZoneWorkForm->SelectKind(line);
  }
  void Place(int32_t line, int32_t x, int32_t y) {
    Select(line);
    Layout().PlaceAt(x, y);
  }
  // The models of the editing list in record order, free records left out.
  std::vector<uint16_t> EditingModels() const {
    std::vector<uint16_t> models;
    for (const ZoneObjRd& record : ZoneLayout->building->editing)
      if (record.model != 0) models.push_back(record.model);
    return models;
  }
  // A record of the zone's slot, as a layout message leaves it.
  void PutInZone(uint16_t model, uint16_t x, uint16_t y) { Layout().SelectZoneModel(model, x, y); }
  uint16_t Available(ZoneList list, int32_t line) {
    return Layout().Catalogue(list)[size_t(line)].available;
  }
  std::vector<std::string> Requests() { return TakeQueuedRequests(); }

  TRusk_KDraw& Layout() { return *ZoneLayout; }

  TempDir data_;
  std::string savedRoot_;
};
