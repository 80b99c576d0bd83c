// The home layout's making and freeing, and the piece pictures its stamping measures.
#include "features/housing/layout/home_layout.h"

#include "base/shared_random.h"
#include "features/housing/layout/home_piece_cache.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "platform/files.h"

namespace {

constexpr const char* kHomePieceTable = "pic\\Tal_Kbjs.pkb";
constexpr const char* kHomeModelTable = "pic\\Tal_Kcbs.pkb";
constexpr int32_t kHomeRandomRange = 100;

}  // namespace

TTAL_KBuildingNPC::TTAL_KBuildingNPC(TTAL_KDraw& layout) : layout_(layout) {
  // Module i stands for record i, the number a furniture click hands back.
  for (size_t i = 0; i < modules.size(); ++i) modules[i].record = uint16_t(i);
}

TTAL_KDraw::TTAL_KDraw() {
  // Every cell is blocked until an interior is set up.
  FillMask(0xFF);
  for (uint8_t& value : randomTable) value = uint8_t(SharedRandom(kHomeRandomRange));
  // Only the piece table is looked for; without it neither table is loaded.
  if (platform::FileExists(DataRoot + kHomePieceTable))
    tables.Load(DataRoot + kHomePieceTable, DataRoot + kHomeModelTable);
  cache = std::make_unique<TKTAL_CachePic>();
  building = std::make_unique<TTAL_KBuildingNPC>(*this);
  LoadMarkerAndDecorations();
}

// Defined here because the header only forward declares the picture types its unique_ptr members
// must delete.
TTAL_KDraw::~TTAL_KDraw() = default;

// GetPicture yields the cache slot, which Picture then looks up.
int32_t TTAL_KDraw::PieceWidth(uint16_t piece) {
  return cache->Picture(cache->GetPicture(piece)).Width;
}
