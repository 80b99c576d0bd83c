// The home layout's making and freeing, and the piece pictures its stamping measures.
#include "features/housing/layout/home_layout.h"

#include <random>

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
  for (size_t i = 0; i < modules.size(); ++i) modules[i].record = uint16_t(i);
}

TTAL_KDraw::TTAL_KDraw() {
  FillMask(0xFF);
  // The animation phases draw from a generator of their own, with a fixed seed: the layout is
  // made at start-up, where 1,024 draws from the shared generator would shift every later draw
  // of it, and a fixed seed keeps an interior's frames the same from run to run.
  std::minstd_rand phases;
  std::uniform_int_distribution<int32_t> phase(0, kHomeRandomRange - 1);
  for (uint8_t& value : randomTable) value = uint8_t(phase(phases));
  if (platform::FileExists(DataRoot + kHomePieceTable))
    tables.Load(DataRoot + kHomePieceTable, DataRoot + kHomeModelTable);
  cache = std::make_unique<TKTAL_CachePic>();
  building = std::make_unique<TTAL_KBuildingNPC>(*this);
  LoadMarkerAndDecorations();
}

TTAL_KDraw::~TTAL_KDraw() = default;

int32_t TTAL_KDraw::PieceWidth(uint16_t piece) {
  return cache->Picture(cache->GetPicture(piece)).Width;
}
