#include "features/housing/housing_answers.h"

#include <memory>
#include <string>
#include <utility>

#include "base/port.h"
#include "features/housing/work_areas.h"
#include "ui/ports/housing_port.h"
#include "world/men/man_manager.h"
#include "world/role/work_results.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/services/home_handle.h"
#include "world/scene/services/placed_objects.h"

namespace {

constexpr uint8_t kResourceZoneKind = 21;

class HousingAnswers final : public HousingPort {
 public:
  // Until the work areas are built a work step's yield goes straight to the own role.
  void ApplyWorkResult(uint16_t item, uint8_t count, uint8_t lifeSkill, uint8_t level,
                       int32_t experience) override {
    ApplyWorkResultToRole(item, count, lifeSkill, level, experience);
  }
  void UpdateWorkAreas(const std::string& body) override { ApplyWorkAreas(body); }
  // Only the resource zones answer a press so far.
  void ClickPlacedObject(int32_t slot, int32_t x, int32_t y) override {
    if (!ItemNpcManager || slot < 0 || slot >= TVorn_ItemNpcManager::kSlots) return;
    if (ItemNpcManager->Slot(slot).kind == kResourceZoneKind) return ClickWorkArea(slot, x, y);
    HousingPort::ClickPlacedObject(slot, x, y);
  }
  bool SpotKeptClear() const override {
    const Twb_Man* own = GetOwnMan();
    return own && ItemNpcManager && ItemNpcManager->IsNearObject(own->GetX(), own->GetY());
  }

  // ---- Houses and plots ----
  // A press that hits a plot of the village or town map goes no further.
  bool HomeClick(uint8_t /*shift*/, int32_t x, int32_t y) override {
    if (!HomeHandle || !SceneCtrl) return false;
    HomeHandle->ClickPlot(SceneCtrl->mapNumber, x, y);
    return std::exchange(HomeHandle->PlotClicked, false);
  }
  // ---- end of houses and plots ----

  // ---- Home layout grid and records ----
  // ---- end of home layout grid and records ----

  // ---- Home pictures and drawing ----
  // ---- end of home pictures and drawing ----

  // ---- Home layout editor and its windows ----
  // ---- end of home layout editor and its windows ----
};

}  // namespace

void InstallHousingAnswers() {
  AdoptAnswer<HousingPort>(std::make_unique<HousingAnswers>());
}
