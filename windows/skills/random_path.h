// The marker that wanders over the health chart of the character sheets: it walks the edges of
// a fixed graph of 16 points at a steady speed, never turning back except at the one dead end,
// and alternates between two frames. Its owner asks for the position and the frame once per
// paint and draws the frame itself.
#pragma once

#include <array>
#include <cstdint>

class Twb_RandomPath {
 public:
  static constexpr int32_t kNodes = 16;
  struct Node {
    int32_t neighbourCount;
    int32_t x, y;
    std::array<int32_t, 4> neighbours;
  };

  Twb_RandomPath();
  static const Node& NodeAt(int32_t node);
  // A random node and one of its edges; the clocks start now.
  void Start();
  // Moves along the current edge to the time now (at most to its end, where the next edge
  // starts) and flips the frame when more than 250 ms have passed since the last flip.
  void Step();
  int32_t X() const { return x_; }
  int32_t Y() const { return y_; }
  int32_t Frame() const { return frame_; }
  int32_t Source() const { return source_; }
  int32_t Target() const { return target_; }

  float speed = 0.004f;  // pixels per millisecond

 private:
  void ChooseNextEdge();

  int32_t target_ = 0, source_ = 0;
  int32_t x_ = 0, y_ = 0;
  uint32_t departure_ = 0, frameTime_ = 0;
  int32_t frame_ = 0;
};
