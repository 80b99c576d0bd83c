#include "battle/war/war_answers.h"

#include <memory>

#include "base/port.h"
#include "battle/war/war_hud_form.h"
#include "ui/ports/war_port.h"

namespace {

class WarAnswers final : public WarPort {
 public:
  void ShowWarHud() override { ::ShowWarHud(); }
  void FreeWarHud() override { ::FreeWarHud(); }
  bool WarHudExists() const override { return bool(WarHudForm); }
};

}  // namespace

void InstallWarAnswers() {
  AdoptAnswer<WarPort>(std::make_unique<WarAnswers>());
}
