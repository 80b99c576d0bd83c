// The pictures of the headquarters pieces in use, looked for in "pic\KComMrg3.Mrg",
// "pic\KComMrg2.Mrg", "pic\KComMrg.Mrg" and last "pic\KComMrg4.Mrg".
#pragma once

#include <cstdint>

#include "features/housing/layout/home_piece_cache.h"

class TKRusk_CachePic : public LayoutPieceCache {
 public:
  TKRusk_CachePic();
};
