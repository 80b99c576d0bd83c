// The large pictures of the treasure-box ring, decoded once per item and kept while the ring
// stays: a frame then only copies them, where decoding a picture costs more than a frame.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class Twb_PlainPic;

class BoxRingPictures {
 public:
  BoxRingPictures();
  ~BoxRingPictures();
  BoxRingPictures(const BoxRingPictures&) = delete;
  BoxRingPictures& operator=(const BoxRingPictures&) = delete;

  // The item's 120 x 120 picture at (x, y) of the back surface, black when no archive holds it.
  void Draw(int32_t x, int32_t y, uint16_t item);
  void Forget() { pictures_.clear(); }
  size_t Count() const { return pictures_.size(); }

 private:
  const Twb_PlainPic& PictureOf(uint16_t item);
  std::vector<std::pair<uint16_t, std::unique_ptr<Twb_PlainPic>>> pictures_;
};
