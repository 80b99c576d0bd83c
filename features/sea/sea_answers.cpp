#include "features/sea/sea_answers.h"

#include <memory>

#include "base/port.h"
#include "features/sea/sea_supply.h"
#include "features/sea/yard/ship_choice_form.h"
#include "ui/ports/sea_port.h"

namespace {

// Each group of answers sits in its own block, one per window or manager of the sea.
class SeaAnswers final : public SeaPort {
 public:
  // The ship choice and the sea supply window.
  bool ShipChoiceOpen() const override { return bool(SelReBuildShip); }
  void CloseShipChoice() override { ::CloseShipChoice(); }
  void FillShipChoice(uint8_t mode, const std::string& ships) override {
    ::FillShipChoice(mode, ships);
  }
  void FillSupply(const std::string& goods) override { OpenSeaSupply(2, goods); }
  int32_t* SeaSupplyCurrentEditor() override { return SeaSupply ? &SeaSupply->LastEdited : nullptr; }
  void SeaSupplyCommit(int32_t editor) override {
    if (SeaSupply) SeaSupply->Clamp(editor);
  }
};

}  // namespace

void InstallSeaAnswers() {
  AdoptAnswer<SeaPort>(std::make_unique<SeaAnswers>());
}
