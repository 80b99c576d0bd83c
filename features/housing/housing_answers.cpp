#include "features/housing/housing_answers.h"

#include <memory>
#include <string>

#include "base/port.h"
#include "features/housing/work_areas.h"
#include "ui/ports/housing_port.h"
#include "world/men/man_manager.h"
#include "world/role/work_results.h"
#include "world/scene/services/placed_objects.h"

namespace {

class HousingAnswers final : public HousingPort {
 public:
  // Until the work areas are built a work step's yield goes straight to the own role.
  void ApplyWorkResult(uint16_t item, uint8_t count, uint8_t lifeSkill, uint8_t level,
                       int32_t experience) override {
    ApplyWorkResultToRole(item, count, lifeSkill, level, experience);
  }
  void UpdateWorkAreas(const std::string& body) override { ApplyWorkAreas(body); }
  bool SpotKeptClear() const override {
    const Twb_Man* own = GetOwnMan();
    return own && ItemNpcManager && ItemNpcManager->IsNearObject(own->GetX(), own->GetY());
  }
};

}  // namespace

void InstallHousingAnswers() {
  AdoptAnswer<HousingPort>(std::make_unique<HousingAnswers>());
}
