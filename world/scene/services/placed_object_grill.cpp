// The grill of a campfire among the placed objects: which food it takes and the request that
// puts a piece on it.
#include <array>
#include <string>

#include "base/byte_order.h"
#include "base/port.h"
#include "net/requests_recreation.h"
#include "ui/ports/chat_port.h"
#include "world/scene/services/placed_objects.h"

namespace {

constexpr uint8_t kGrillSubCode = 20;

struct GrillFood {
  uint16_t first, last;
};
constexpr std::array<GrillFood, 5> kGrillFood = {{
    {44051, 44067},
    {44252, 44269},
    {44212, 44212},
    {44270, 44270},
    {44354, 44355},
}};

}  // namespace

bool TVorn_ItemNpcManager::IsGrillable(uint16_t item) {
  for (const GrillFood& food : kGrillFood)
    if (item >= food.first && item <= food.last) return true;
  return false;
}

void TVorn_ItemNpcManager::SendGrill(int32_t campfire, uint16_t item, uint16_t value,
                                     uint8_t kind) {
  if (!IsGrillable(item)) {
    Reach<ChatPort>().AddNotice("此物品不能烤", 0);
    return;
  }
  std::string data;
  AppendLe32(data, uint32_t(campfire));
  AppendLe16(data, item);
  AppendLe16(data, value);
  data.push_back(char(kind));
  if (RecreationRequests* sender = RecreationSender()) sender->SendGameTableCommand(kGrillSubCode, data);
}
