#include "windows/skills/random_path.h"

#include <cmath>

#include "base/now_time.h"
#include "base/shared_random.h"

namespace {

using Node = Twb_RandomPath::Node;

// Undirected: every edge is listed at both ends. Node 0, the top of the chart, is the only
// dead end.
constexpr std::array<Node, Twb_RandomPath::kNodes> kGraph = {{
    {1, 43, 15, {1, 0, 0, 0}},
    {4, 43, 33, {0, 2, 3, 4}},
    {2, 23, 39, {1, 6, 0, 0}},
    {4, 49, 41, {1, 4, 5, 7}},
    {3, 63, 37, {1, 3, 8, 0}},
    {2, 32, 47, {3, 6, 0, 0}},
    {3, 17, 57, {2, 5, 9, 0}},
    {3, 44, 58, {3, 9, 10, 0}},
    {3, 67, 58, {4, 10, 13, 0}},
    {4, 28, 64, {6, 7, 11, 12}},
    {3, 57, 65, {7, 8, 12, 0}},
    {2, 16, 73, {9, 14, 0, 0}},
    {2, 44, 70, {9, 10, 0, 0}},
    {3, 71, 73, {8, 14, 15, 0}},
    {3, 44, 85, {11, 13, 15, 0}},
    {2, 66, 87, {13, 14, 0, 0}},
}};

constexpr uint32_t kFrameMs = 250;

// Not there yet on an axis while the distance covered falls short of the difference.
bool Short(int32_t difference, float covered) {
  if (difference > 0) return covered < float(difference);
  if (difference < 0) return covered > float(difference);
  return false;
}

}  // namespace

Twb_RandomPath::Twb_RandomPath() = default;

const Node& Twb_RandomPath::NodeAt(int32_t node) { return kGraph[size_t(node)]; }

void Twb_RandomPath::Start() {
  source_ = SharedRandom(kNodes);
  const Node& from = kGraph[size_t(source_)];
  target_ = from.neighbours[size_t(SharedRandom(from.neighbourCount))];
  x_ = from.x;
  y_ = from.y;
  departure_ = frameTime_ = wb_NowTime;
}

void Twb_RandomPath::Step() {
  const Node& from = kGraph[size_t(source_)];
  const Node& to = kGraph[size_t(target_)];
  const int32_t dx = to.x - from.x, dy = to.y - from.y;
  const float length = std::sqrt(float(dx * dx + dy * dy));
  const float elapsed = float(wb_NowTime - departure_);
  const float ex = length > 0 ? float(dx) * speed * elapsed / length : 0;
  const float ey = length > 0 ? float(dy) * speed * elapsed / length : 0;
  if (Short(dx, ex) || Short(dy, ey)) {
    x_ = from.x + int32_t(std::nearbyint(ex));  // the default rounding: halves to even
    y_ = from.y + int32_t(std::nearbyint(ey));
  } else {
    x_ = to.x;
    y_ = to.y;
    ChooseNextEdge();
  }
  if (wb_NowTime - frameTime_ > kFrameMs) {
    frameTime_ = wb_NowTime;
    frame_ = 1 - frame_;
  }
}

void Twb_RandomPath::ChooseNextEdge() {
  departure_ = wb_NowTime;
  const Node& at = kGraph[size_t(target_)];
  const int32_t count = at.neighbourCount;
  const int32_t reached = target_;
  if (count == 1) {
    target_ = source_;
  } else if (count == 2) {
    target_ = at.neighbours[0] != source_ ? at.neighbours[0] : at.neighbours[1];
  } else {
    int32_t back = 0;
    while (back < count && at.neighbours[size_t(back)] != source_) ++back;
    // One of the other edges with equal chance; never the one it came by.
    target_ = at.neighbours[size_t((back + 1 + SharedRandom(count - 1)) % count)];
  }
  source_ = reached;
}
