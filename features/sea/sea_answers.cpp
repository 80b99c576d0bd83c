#include "features/sea/sea_answers.h"

#include <memory>

#include "base/port.h"
#include "features/sea/yard/shipyard_entry.h"
#include "ui/ports/sea_port.h"

namespace {

// Each group of answers sits in its own block, one per window or manager of the sea.
class SeaAnswers final : public SeaPort {
 public:
  // ---- The shipyard building screen ----
  bool ShipyardExists() const override { return ::ShipyardExists(); }
  void CreateShipyard() override { ::CreateShipyard(); }
  void HandleMessage(const std::string& payload) override { HandleShipyardMessage(payload); }
  void TickShipyard() override { ::TickShipyard(); }
  void DrawShipyard() override { ::DrawShipyard(); }
};

}  // namespace

void InstallSeaAnswers() {
  AdoptAnswer<SeaPort>(std::make_unique<SeaAnswers>());
}
