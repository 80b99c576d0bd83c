#include "features/sea/sea_answers.h"

#include <memory>

#include "base/port.h"
#include "features/sea/ammu_manager.h"
#include "features/sea/sea_geometry.h"
#include "net/msg_fields.h"
#include "net/requests_recreation.h"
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

  // The global projectile manager: created on demand, stepped and drawn on maps with men,
  // freed with the map.
  void TickAmmu() override {
    if (AmmuManager) AmmuManager->StepShots();
  }
  bool AmmuExists() const override { return bool(AmmuManager); }
  void CreateAmmu() override { EnsureAmmuManager(); }
  void FireAmmu(uint8_t kind, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) override {
    EnsureAmmuManager().Fire(kSeaBaseShotId, kind, kStraightThrowClass, fromX, fromY, toX, toY,
                             kSeaBaseElevation, true, false);
  }
  void AddAmmuEffect(uint8_t kind, int32_t x, int32_t y) override {
    EnsureAmmuManager().AddEffect(kSeaBaseShotId, kind, x, y, 0, 0);
  }
  void DrawAmmu(int32_t viewX, int32_t viewY) override {
    if (!AmmuManager) return;
    AmmuManager->DrawShots(viewX, viewY);
    AmmuManager->DrawEffects(viewX, viewY);
  }
  void HandleThrow(const std::string& body) override { EnsureAmmuManager().HandleThrow(body); }
  void HandleImpact(const std::string& body) override { EnsureAmmuManager().HandleImpact(body); }
  void ThrowAmmunition(int32_t mapX, int32_t mapY) override {
    EnsureAmmuManager();
    if (auto* sender = RecreationSender()) {
      sender->SendGameTableCommand(kThrowSub, MsgPackWord(uint16_t(mapX)) +
                                                  MsgPackWord(uint16_t(mapY)));
    }
  }
  void ClearProjectiles() override { ClearAmmuManager(); }

 private:
  static constexpr int32_t kSeaBaseShotId = 1;
  static constexpr uint8_t kStraightThrowClass = 5, kSeaBaseElevation = 45, kThrowSub = 160;
};

}  // namespace

void InstallSeaAnswers() {
  AdoptAnswer<SeaPort>(std::make_unique<SeaAnswers>());
}
