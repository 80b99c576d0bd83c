#include "battle/war/war_answers.h"

#include <memory>

#include "base/port.h"
#include "ui/ports/war_port.h"

namespace {

class WarAnswers final : public WarPort {
 public:
};

}  // namespace

void InstallWarAnswers() {
  AdoptAnswer<WarPort>(std::make_unique<WarAnswers>());
}
