#include "features/sea/sea_answers.h"

#include <memory>

#include "base/port.h"
#include "ui/ports/sea_port.h"

namespace {

// Each group of answers sits in its own block, one per window or manager of the sea.
class SeaAnswers final : public SeaPort {
 public:
};

}  // namespace

void InstallSeaAnswers() {
  AdoptAnswer<SeaPort>(std::make_unique<SeaAnswers>());
}
