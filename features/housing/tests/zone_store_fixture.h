// A headquarters zone for the storage window, the cabinet menu and the saved plans: the zone
// layout with its catalogue (no model tables), the housing answers installed, the data folder a
// temporary one and the own man on a zone map.
#pragma once

#include <cstdint>
#include <string>

#include "features/housing/housing_answers.h"
#include "features/housing/layout/zone_layout.h"
#include "gfx/wb_file.h"
#include "tests/support/queued_requests.h"
#include "tests/support/temp_dir.h"
#include "windows/tests/choice_fixture.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"

class ZoneStoreTest : public ChoiceTest {
 protected:
  static constexpr uint16_t kFortress = 9606, kOuterZone = 9601, kHall = 9701;

  void SetUp() override {
    ChoiceTest::SetUp();
    savedRoot_ = DataRoot;
    DataRoot = data_.Path();
    InstallHousingAnswers();
    ZoneLayout.Create();
    StandOn(kFortress);
  }
  void TearDown() override {
    DataRoot = savedRoot_;
    ChoiceTest::TearDown();
  }

  void StandOn(uint16_t map) { GetOwnMan()->map = map; }
  TRusk_KDraw& Layout() { return *ZoneLayout; }
  TRusk_KBuildingNPC& Buildings() { return *ZoneLayout->building; }
  // The requests queued, as hexadecimal bytes.
  std::vector<std::string> Requests() { return TakeQueuedRequests(); }

  TempDir data_;
  std::string savedRoot_;
};
