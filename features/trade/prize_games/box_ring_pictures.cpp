/*
 * Decodes an item's large picture the first time Draw asks for it and serves later calls from a
 * short list searched by item id.
 */
#include "features/trade/prize_games/box_ring_pictures.h"

#include <algorithm>

#include "gfx/item_pic_db.h"
#include "gfx/wb_pic.h"

// Both are defined here because the header only declares Twb_PlainPic, and destroying a unique_ptr
// needs the complete type.
BoxRingPictures::BoxRingPictures() = default;
BoxRingPictures::~BoxRingPictures() = default;

const Twb_PlainPic& BoxRingPictures::PictureOf(uint16_t item) {
  for (const auto& [id, picture] : pictures_)
    if (id == item) return *picture;
  auto picture = std::make_unique<Twb_PlainPic>();
  picture->SetSize(kLargeItemSide, kLargeItemSide);
  // Zeroed first, so a picture that cannot be loaded shows black and not leftover memory.
  std::fill_n(picture->Pixels, size_t(kLargeItemSide) * kLargeItemSide, uint16_t(0));
  DXSurItemDB->LoadLargeItemPicture(item, *picture);
  pictures_.emplace_back(item, std::move(picture));
  // The reference is to the picture itself, so it stays valid when the vector grows, until Forget.
  return *pictures_.back().second;
}

void BoxRingPictures::Draw(int32_t x, int32_t y, uint16_t item) {
  // PictureOf uses the database without a check, so this test has to come first.
  if (!DXSurItemDB) return;
  DXSurItemDB->BlitPicRect(x, y, Rect{0, 0, kLargeItemSide, kLargeItemSide}, PictureOf(item));
}
