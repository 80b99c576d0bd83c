#include "features/sea/sea_answers.h"

#include <memory>

#include "base/port.h"
#include "features/sea/yard/main_sel_form.h"
#include "ui/ports/sea_port.h"

namespace {

// Each group of answers sits in its own block, one per window or manager of the sea.
class SeaAnswers final : public SeaPort {
 public:
  // The shipyard and harbour desks and the ship market.
  void OpenMainSelection(int32_t kind, int32_t placeCode) override {
    ::OpenMainSelection(uint8_t(kind), uint8_t(placeCode));
  }
  bool ChoiceWindowExists() const override { return bool(MainSelForm); }
  void FillChoices(const std::string& records) override { OpenShipMarket(records); }
  void AddShip(const std::string& record) override {
    if (MainSelForm) MainSelForm->AddShip(record);
  }
  void RemoveShip(uint8_t shipId) override {
    if (MainSelForm) MainSelForm->RemoveShip(shipId);
  }
  bool ShipyardOfferStands() const override { return MainSelForm && MainSelForm->OfferStands(); }
  void NameBoughtShip(bool ok, const std::string& name) override {
    if (MainSelForm) MainSelForm->OnBoughtShipNamed(ok, name);
  }
  void ShipyardModal() override {
    if (MainSelForm && MenuHandler) MenuHandler->SetModal(1, MainSelForm.get());
  }
  std::string ShipEquipmentName(uint8_t number) const override {
    return MainSelForm ? MainSelForm->PartName(number) : std::string();
  }
};

}  // namespace

void InstallSeaAnswers() {
  AdoptAnswer<SeaPort>(std::make_unique<SeaAnswers>());
}
