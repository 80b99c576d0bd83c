// The game around the ship choice and the sea supply window for their tests: the choice
// fixture's role, boxes and request queue, the sea's answers, and a sailing panel that answers
// what the supply window reads of it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/sea/sea_answers.h"
#include "tests/support/port_layers.h"
#include "ui/ports/sea_port.h"
#include "windows/tests/choice_fixture.h"

class FakeSailingPanel : public SeaPort {
 public:
  bool PanelExists() const override { return exists; }
  int32_t PanelShipKind() const override { return type; }
  int32_t PanelSupplyCount(uint8_t kind) const override { return counts[kind - 1]; }
  int32_t PanelPartRoom(uint8_t category) const override {
    return category == 3 ? foodRoom : category == 8 ? sailorRoom : ammunitionRoom;
  }
  std::string PanelPartsText() const override { return partsText; }
  void OpenInvitationAboard() override { ++invitations; }

  bool exists = false;
  int32_t type = 0;
  std::array<int32_t, 8> counts{};
  int32_t foodRoom = 0, sailorRoom = 0, ammunitionRoom = 0;
  std::string partsText;
  int32_t invitations = 0;
};

class SeaYardTest : public ChoiceTest {
 protected:
  void SetUp() override {
    ChoiceTest::SetUp();
    InstallSeaAnswers();
    panel_ = &LayerAnswer<SeaPort>(std::make_unique<FakeSailingPanel>());
  }

  FakeSailingPanel* panel_ = nullptr;
};
