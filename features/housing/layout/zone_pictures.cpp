#include "features/housing/layout/zone_pictures.h"

#include <memory>

#include "features/housing/layout/zone_layout.h"

TKRusk_CachePic::TKRusk_CachePic()
    : LayoutPieceCache(
          {"pic\\KComMrg3.Mrg", "pic\\KComMrg2.Mrg", "pic\\KComMrg.Mrg", "pic\\KComMrg4.Mrg"}) {}

void TRusk_KDraw::LoadPictures() {
  cache = std::make_unique<TKRusk_CachePic>();
}
