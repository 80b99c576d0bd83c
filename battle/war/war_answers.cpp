#include "battle/war/war_answers.h"

#include <memory>

#include "base/port.h"
#include "battle/war/war_shop.h"
#include "ui/ports/war_port.h"

namespace {

class WarAnswers final : public WarPort {
 public:
  // NPC service 156 on map 17011: the shop of kind 0.
  void OpenDotaStore() override { OpenWarShop(0); }
  void CloseWarShop() override { ::CloseWarShop(); }
};

}  // namespace

void InstallWarAnswers() {
  AdoptAnswer<WarPort>(std::make_unique<WarAnswers>());
}
