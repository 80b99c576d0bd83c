// The maps that share another map's scene entry.
#include <algorithm>
#include <iterator>

#include "world/scene/scene_handle.h"

namespace {

struct AliasRange {
  int32_t from, to, scene;
};

// Ranges of consecutive map numbers with one scene, in ascending order.
constexpr AliasRange kSceneAliases[] = {
    {15319, 15320, 15028}, {15355, 15355, 1601},  {15433, 15433, 15028}, {15451, 15451, 15028},
    {17012, 17090, 2410},  {17176, 17195, 17152}, {17196, 17215, 17153}, {17216, 17235, 17154},
    {17236, 17255, 17155}, {17256, 17275, 17156}, {17276, 17295, 17157}, {17296, 17315, 17158},
    {21001, 21009, 21000}, {22001, 22006, 22000},
};

}  // namespace

void NQV_SceneHandle::MapAlias(int32_t& number) {
  const auto* it = std::find_if(std::begin(kSceneAliases), std::end(kSceneAliases),
                                [&](const AliasRange& r) { return r.to >= number; });
  if (it != std::end(kSceneAliases) && it->from <= number) number = it->scene;
}
