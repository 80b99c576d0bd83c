#include "features/trade/trade_answers.h"

#include <memory>

#include "base/port.h"
#include "world/ports/trade_port.h"

namespace {

class TradeAnswers final : public TradePort {
 public:
};

}  // namespace

void InstallTradeAnswers() {
  AdoptAnswer<TradePort>(std::make_unique<TradeAnswers>());
}
