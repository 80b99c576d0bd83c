#include "features/sea/sea_answers.h"

#include <memory>

#include "base/port.h"
#include "features/sea/sea_geometry.h"
#include "features/sea/yard/build_stock.h"
#include "features/sea/yard/shipyard_entry.h"
#include "ui/ports/sea_port.h"

namespace {

// Each group of answers sits in its own block, one per window or manager of the sea.
class SeaAnswers final : public SeaPort {
 public:
  // The harbour maps' safe areas, which the cursor tests before a throw.
  bool SafeZone(uint16_t map, int32_t& left, int32_t& top, int32_t& right,
                int32_t& bottom) const override {
    const std::optional<Rect> area = SafeArea(map);
    if (!area) return false;
    left = area->left, top = area->top, right = area->right, bottom = area->bottom;
    return true;
  }
  // ---- The shipyard's hold strip: the whisper partner's name and the chat channel ----
  bool ShipHoldTakesName(const std::string& name) override {
    if (!BuildStock) return false;
    BuildStock->SetWhisperTarget(name);
    return true;
  }
  bool SelectShipChannel(int32_t channel, bool quiet) override {
    if (!BuildStock || channel == 8) return false;
    if (quiet) {
      BuildStock->SetChannel(channel);
    } else {
      BuildStock->SelectChannel(channel);
    }
    return true;
  }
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
