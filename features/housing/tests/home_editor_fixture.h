// A house interior ready to be rearranged: model tables written to a temporary data folder
// (every home model a one-cell piece of furniture, beds and tables two by two, rugs two by two
// on the floor), the home layout over them, the own man on a ground floor and the housing
// answers installed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/housing/housing_answers.h"
#include "features/housing/layout/home_arrangement_window.h"
#include "features/housing/layout/home_editor.h"
#include "features/housing/layout/home_layout.h"
#include "features/housing/layout/layout_model_format.h"
#include "gfx/wb_file.h"
#include "tests/support/bytes.h"
#include "tests/support/queued_requests.h"
#include "tests/support/temp_dir.h"
#include "ui/ports/housing_port.h"
#include "windows/tests/choice_fixture.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/services/home_handle.h"

namespace home_editor_fixture {

namespace fmt = layout_model_format;

constexpr uint16_t kModels = 78;  // 0..77
constexpr uint8_t kFloorType = 7, kFurnitureType = 1;

struct ModelShape {
  uint8_t type, width, height;
};

inline ModelShape ShapeOf(uint16_t model) {
  if (model >= 69 && model <= 74) return {kFloorType, 2, 2};
  if ((model >= 25 && model <= 32) || (model >= 49 && model <= 56)) return {kFurnitureType, 2, 2};
  return {kFurnitureType, 1, 1};
}

inline std::string ModelRecord(uint16_t model) {
  const ModelShape shape = ShapeOf(model);
  Bytes record;
  record.U8(shape.type ^ fmt::kTypeMask)
      .Zeros(20)
      .U32(fmt::kField21Mask)
      .U32(fmt::kField25Mask)
      .U8(shape.width ^ fmt::kWidthMask)
      .U8(shape.height ^ fmt::kHeightMask)
      .U8(0)
      .U8(1);
  record.U16(uint16_t(100 + model)).I32(0).I32(0).U8(0);  // one piece on the anchor cell
  return record.str();
}

inline void WriteHomeTables(const TempDir& folder) {
  Bytes pieces;
  for (uint16_t model = 0; model < kModels; ++model) {
    pieces.U16(uint16_t(100 + model)).U8(0).U8(1).U8(0).Zeros(4);
  }
  folder.Write("pic/Tal_Kbjs.pkb", pieces.str());
  Bytes table;
  table.U16(kModels);
  std::string models;
  for (uint16_t model = 0; model < kModels; ++model) {
    const std::string record = ModelRecord(model);
    table.U32(uint32_t(record.size()));
    models += record;
  }
  folder.Write("pic/Tal_Kcbs.pkb", table.str() + models);
}

}  // namespace home_editor_fixture

class HomeEditorTest : public ChoiceTest {
 protected:
  static constexpr uint16_t kGroundFloor = 23001, kUpperFloor = 23002;

  void SetUp() override;
  void TearDown() override;

  // The own man moves to the map; the placement rectangle is the 23xxx ground floor's.
  void StandOn(uint16_t map);
  // The server's grant as its handler passes it on: the window, the counts, the stored pieces
  // and the editing list from the shown slot.
  void Grant(const std::vector<std::pair<uint8_t, uint16_t>>& stored);
  // Kind `kind` (0..21) selected as a click on its line does, and placed at a cell.
  void Select(int32_t kind);
  void Place(int32_t kind, int32_t x, int32_t y);
  // The models of the editing list in record order, free records left out.
  std::vector<uint16_t> EditingModels() const;
  uint16_t Available(int32_t kind) const;
  // The requests queued, as hexadecimal bytes.
  std::vector<std::string> Requests();

  TTAL_KDraw& Layout() { return *HomeLayout; }

  TempDir data_;
  std::string savedRoot_;
};

inline void HomeEditorTest::SetUp() {
  ChoiceTest::SetUp();
  home_editor_fixture::WriteHomeTables(data_);
  savedRoot_ = DataRoot;
  DataRoot = data_.Path();
  InstallHousingAnswers();
  HomeHandle.Create();
  HomeLayout.Create();
  SceneCtrl->sceneMode = kHouseEditingSceneMode;
  StandOn(kGroundFloor);
}

inline void HomeEditorTest::TearDown() {
  DataRoot = savedRoot_;
  ChoiceTest::TearDown();
}

inline void HomeEditorTest::StandOn(uint16_t map) {
  GetOwnMan()->map = map;
  Layout().placement = {17, 18, 23, 25};
  Layout().gridW = 960;
  Layout().gridH = 640;
  Layout().building->shownSlot = TTAL_KDraw::SlotOfMap(map);
}

inline void HomeEditorTest::Grant(const std::vector<std::pair<uint8_t, uint16_t>>& stored) {
  HousingPort& editor = Reach<HousingPort>();
  editor.CountPlacedKinds();
  for (const auto& [kind, count] : stored) editor.AddStoredCount(kind, count);
  editor.ClearListEntries();
  editor.BeginHomeArrangement();
  editor.SaveLayoutCopy();
}

inline void HomeEditorTest::Select(int32_t kind) {
  HomeWorkForm->tool = TTAL_HomeWorkForm::kPlace;
  HomeWorkForm->SelectKind(kind);
}

inline void HomeEditorTest::Place(int32_t kind, int32_t x, int32_t y) {
  Select(kind);
  Layout().PlaceAt(x, y);
}

inline std::vector<uint16_t> HomeEditorTest::EditingModels() const {
  std::vector<uint16_t> models;
  for (const PlacedItemRecord& record : HomeLayout->building->editing) {
    if (record.model != 0) models.push_back(record.model);
  }
  return models;
}

inline uint16_t HomeEditorTest::Available(int32_t kind) const {
  return HomeLayout->catalogue.kinds[size_t(kind)].available;
}

inline std::vector<std::string> HomeEditorTest::Requests() {
  return TakeQueuedRequests();
}
