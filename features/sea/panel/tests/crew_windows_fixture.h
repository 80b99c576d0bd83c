// The sea around the crew windows' tests: the ship tests' sea and own role (the captain 5000 on
// his own ship), a window manager with the OK/cancel box, a sailing panel whose crew, parts and
// post lists the tests fill, and a scene that answers the calendar and the coordinate offsets.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "features/sea/panel/ctrl_boat.h"
#include "features/sea/tests/ships_fixture.h"
#include "ui/ports/scene_port.h"
#include "ui/wb_dialogs.h"

struct CrewSceneFake final : public ScenePort {
  std::array<int32_t, 2> CoordinateOffsets() const override { return offsets; }
  GameCalendarPoint Calendar() const override { return calendar; }

  std::array<int32_t, 2> offsets{};
  GameCalendarPoint calendar;
};

class CrewWindowsTest : public ShipsTest {
 protected:
  void SetUp() override {
    ShipsTest::SetUp();
    MenuHandler.Create();
    MenuHandler->AddForm(&OKCancelForm.Create());
    scene_ = &LayerAnswer<ScenePort>(std::make_unique<CrewSceneFake>());
    PutBoat(0, kOwnId, 3, 1000, 1200).name = "海龙";
    panel_ = &CtrlBoat.Create();
  }

  // Crew entry (2..7) holds the man at the post.
  void Crew(int32_t entry, int32_t man, uint8_t post, const std::string& name = "") {
    panel_->Crew[size_t(entry - 1)] = CrewEntry{man, name, post};
  }
  // The panel's sorted part list, and the cannon parts among them.
  void Parts(const std::vector<std::string>& parts) {
    panel_->PartList = parts;
    panel_->CannonParts.clear();
    for (const std::string& part : parts) {
      if (part.size() == 2 && part[0] == '2') panel_->CannonParts.push_back(uint8_t(std::stoi(part)));
    }
  }

  CrewSceneFake* scene_ = nullptr;
  TVorn_CtrlBoat* panel_ = nullptr;
};
