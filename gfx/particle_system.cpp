/*
 * Runs fireworks as one linked list of particles threaded through a fixed pool of records.
 * StartBurst appends waiting rockets; Update takes them through rising and bursting, splices the
 * sparks they emit into the list and unlinks what has ended; Draw projects the sparks and flashes
 * through the tilt. Positions follow from the start values and the time since, not from the
 * previous step, so uneven ticks do not distort a path. Used and free records share the next
 * field, so a record must be in just one of the two chains.
 */
#include "gfx/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <tuple>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "gfx/back_surface.h"
#include "gfx/cache_pic_db.h"
#include "gfx/char_fire.h"

namespace {

constexpr int kSparksPerEmission = 50;
constexpr float kSparkSpeeds[] = {0.5f, 0.6f, 0.7f, 0.8f};  // burst types 1..4
constexpr float kGravity = 0.008f;
constexpr float kRocketSpeed = -10.0f;
constexpr double kEmitInterval = 20;  // centiseconds
constexpr double kBurstLength = 400;
// That is 200 centiseconds, so a bursting rocket has roughly 200 / 20 * 50 = 500 sparks alive at
// once, against a capacity of 5000 for the whole system.
constexpr double kSparkLife = 20;  // tenths of a second
constexpr double kLaunchSpacing = 200;
constexpr int32_t kSparkFrames = 20;
constexpr int32_t kSparkCell = 12;
constexpr int32_t kFlashCell = 36;
constexpr int32_t kFlashFrames = 8;

// The tilt: map y = 0.5 y + 0.866 z; map x = x.
constexpr float kTiltY = 0.5f, kTiltZ = 0.866f;

struct Field {
  float width, depth;
};
constexpr Field kFields[] = {{400, 150}, {800, 400}};

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
int32_t Nearest(double v) {
  return int32_t(std::nearbyint(v));
}

}  // namespace

TParticleSystem::TParticleSystem() {
  for (int a = 0; a < 360; ++a) {
    const double r = a * std::numbers::pi / 180.0;
    directions_[size_t(a)] = {float(std::cos(r)), float(std::sin(r))};
  }
  static constexpr const char* kSparkSheets[] = {"cfb001", "cfb003", "cfb004", "cfb005", "cfb006"};
  for (size_t i = 0; i < 5; ++i) {
    // The names are looked up once, so without a database at this moment the indices stay -1 for
    // the object's life.
    sparkPics_[i] = CachePicDB ? CachePicDB->FindPicture(kSparkSheets[i]) : -1;
    flashPics_[i] = CachePicDB ? CachePicDB->FindPicture("cfb002") : -1;
  }
  records_.resize(kCapacity);
  Clear();
}

double TParticleSystem::Now() {
  return wb_NowTime / 10.0;
}

// Rebuilds every link from scratch, so it also recovers from a broken list and gives the
// constructor its first free chain.
void TParticleSystem::Clear() {
  for (size_t i = 0; i < records_.size(); ++i) {
    records_[i].next = i + 1 < records_.size() ? int32_t(i + 1) : -1;
  }
  free_ = 0;
  head_ = tail_ = -1;
  count_ = 0;
}

// Callers check count_ against kCapacity first, because free_ is -1 when no record is left. The
// reset also sets next to -1, so a new record ends its chain.
int32_t TParticleSystem::NewRecord() {
  const int32_t index = free_;
  free_ = records_[size_t(index)].next;
  records_[size_t(index)] = TParticle{};
  ++count_;
  return index;
}

// Overwrites next, so the caller must have unlinked the record and saved its successor.
void TParticleSystem::FreeRecord(int32_t index) {
  records_[size_t(index)].next = free_;
  free_ = index;
  --count_;
}

void TParticleSystem::StartBurst(int32_t x, int32_t y, int32_t rockets, int32_t size) {
  const Field& field = kFields[size == 1 ? 1 : 0];
  const float left = float(x) - field.width / 2;
  // The tilt halves y, so doubling it here puts the ground point back on map row y. The 64-bit
  // product cannot overflow.
  const float top = float(2 * int64_t(y)) - field.depth / 2;
  const double t0 = Now();
  for (int32_t i = 1; i <= rockets; ++i) {
    // The number splits into six columns and three rows: 13 is column 1, row 2.
    const int32_t cell = SharedRandom(18);
    const float px = left + float(cell % 6) * field.width / 6 + 10 * float(SharedRandomFloat());
    const float py = top + float(cell / 6) * field.depth / 3 + 10 * float(SharedRandomFloat());
    AddParticle(uint16_t(i % 5 + 1), uint16_t(i % 4 + 1), kBurstHeight,
                t0 + double(i - 1) * kLaunchSpacing, px, py, 0);
  }
}

void TParticleSystem::AddParticle(uint16_t colour, uint16_t burstType, float burstHeight,
                                  double launchTime, float x, float y, float z) {
  if (count_ >= kCapacity) return;
  const int32_t index = NewRecord();
  TParticle& p = records_[size_t(index)];
  p.row = colour;
  p.state = kWaiting;
  p.burstType = burstType;
  p.startX = x;
  p.startY = y;
  p.startZ = z;
  p.vz = kRocketSpeed;
  p.time = launchTime;
  p.burstHeight = burstHeight;
  if (tail_ >= 0) {
    records_[size_t(tail_)].next = index;
  } else {
    head_ = index;
  }
  tail_ = index;
}

std::pair<int32_t, int32_t> TParticleSystem::Emit(const TParticle& rocket, double now) {
  const float speed = kSparkSpeeds[std::clamp<int>(rocket.burstType, 1, 4) - 1];
  int32_t first = -1, last = -1;
  for (int j = 1; j <= kSparksPerEmission && count_ < kCapacity; ++j) {
    const int32_t index = NewRecord();
    TParticle& s = records_[size_t(index)];
    // The burst type doubles as the spark's state, which is why it has to stay clear of the rocket
    // states 5 to 7.
    s.state = rocket.burstType;
    s.time = now;
    s.startX = rocket.startX;
    s.startY = rocket.startY;
    s.startZ = rocket.burstHeight;
    // Fifty sparks spread over rows 0 to 12: j = 1 to 3 give row 0, 48 to 50 give row 12.
    s.row = uint16_t(j / 4);
    s.sparkColour = rocket.row;
    const auto [c, sn] = directions_[size_t(SharedRandom(360))];
    s.vx = c * speed;
    s.vy = sn * speed;
    s.vz = -speed;
    if (last >= 0) {
      records_[size_t(last)].next = index;
    } else {
      first = index;
    }
    last = index;
  }
  // Both are -1 when the pool was already full; the caller then splices nothing.
  return {first, last};
}

void TParticleSystem::Update() {
  try {
    UpdateList();
  } catch (const std::exception&) {
    Clear();
  }
}

void TParticleSystem::UpdateList() {
  const double now = Now();
  int32_t previous = -1;
  int32_t index = head_;
  for (uint32_t walked = 0; index >= 0; ++walked) {
    if (walked > kCapacity) throw std::length_error("particle list has a cycle");
    // The reference survives Emit, since taking a record never resizes records_.
    TParticle& p = Record(index);
    const float diff = float(now - p.time);
    bool remove = false;
    int32_t chainFirst = -1, chainLast = -1;
    switch (p.state) {
      case kWaiting:
        if (p.time < now) {
          p.state = kRising;
          // The climb is timed from now rather than from the planned launch, so a late tick does
          // not make the rocket jump.
          p.time = now;
        }
        break;
      case kRising:
        p.z = p.startZ + p.vz * diff;
        // Height is negative upwards: from z 0 at -10 a centisecond, -250 is passed after 25
        // centiseconds. The overshoot is then cut back to the exact burst height.
        if (p.z < p.burstHeight) {
          p.state = kBursting;
          p.time = now;
          p.age = now;
          p.x = p.startX;
          p.y = p.startY;
          p.z = p.burstHeight;
          std::tie(chainFirst, chainLast) = Emit(p, now);
        }
        break;
      case kBursting:
        if (diff > kEmitInterval) {
          p.time = now;
          std::tie(chainFirst, chainLast) = Emit(p, now);
          // Tested only on an emission, so a rocket leaves together with its last sparks, which
          // take its place in the list.
          remove = now - p.age > kBurstLength;
        }
        break;
      default:  // a spark
        p.age = diff * 0.1;
        p.x = p.startX + p.vx * diff;
        p.y = p.startY + p.vy * diff;
        p.z = p.startZ + p.vz * diff + 0.5f * kGravity * diff * diff;
        p.verticalSpeed = p.vz + kGravity * diff;
        // With the default burst height age ends a spark first: at speed 0.5, z after 200
        // centiseconds is -250 - 100 + 160 = -190, still above the floor.
        remove = p.z > floor_ || p.age > kSparkLife;
    }
    // New sparks go right after their rocket, or take its place; the walk goes on through them.
    int32_t next = p.next;
    // Must come before the removal below, which passes p.next on to the previous particle and
    // would otherwise lose the new chain.
    if (chainFirst >= 0) {
      Record(chainLast).next = next;
      p.next = chainFirst;
      if (tail_ == index) tail_ = chainLast;
      next = chainFirst;
    }
    if (remove) {
      if (previous >= 0) {
        Record(previous).next = p.next;
      } else {
        head_ = p.next;
      }
      if (tail_ == index) tail_ = previous;
      FreeRecord(index);
    } else {
      // A removed particle does not become previous, so the next removal still relinks from a live
      // one.
      previous = index;
    }
    index = next;
  }
}

void TParticleSystem::Draw(int32_t viewX, int32_t viewY) {
  if (CachePicDB && BackSurface) {
    try {
      DrawList(viewX, viewY);
    } catch (const std::exception&) {
      Clear();
    }
  }
  if (CharFireSlots && CharFireSlots->Running) DrawCharFireworks(viewX, viewY);
}

void TParticleSystem::DrawList(int32_t viewX, int32_t viewY) {
  {
    const double now = Now();
    uint32_t walked = 0;
    for (int32_t index = head_; index >= 0; index = Record(index).next) {
      // Drawing adds no records, so more steps than the capacity can only mean a loop.
      if (++walked > kCapacity) throw std::length_error("particle list has a cycle");
      const TParticle& p = Record(index);
      const double mapX = p.x;
      const double mapY = kTiltY * p.y + kTiltZ * p.z;
      if (p.state >= 1 && p.state <= 4) {
        // A spark aged exactly 20 is not yet removed and would ask for frame 20; the last one is
        // 19.
        const int32_t frame = std::min(int32_t(p.age), kSparkFrames - 1);
        const int32_t colour = std::clamp<int32_t>(p.sparkColour, 1, 5);
        const int32_t height = colour == 3 || colour == 5 ? 14 : kSparkCell;
        const Rect source{frame * kSparkCell, p.row * height, (frame + 1) * kSparkCell,
                          (p.row + 1) * height};
        CachePicDB->DrawPictureRect(sparkPics_[size_t(colour - 1)], *BackSurface,
                                    Nearest(mapX) - viewX - 6, Nearest(mapY) - viewY - 6, source,
                                    true);
      } else if (p.state == kBursting) {
        // One frame lasts 15 centiseconds, wrapping after eight: 130 / 15 rounds to 9, which shows
        // frame 1.
        const int32_t frame = Nearest((now - p.age) / 15) % kFlashFrames;
        const Rect source{frame * kFlashCell, 0, (frame + 1) * kFlashCell, kFlashCell};
        const int32_t colour = std::clamp<int32_t>(p.row, 1, 5);
        CachePicDB->DrawPictureRect(flashPics_[size_t(colour - 1)], *BackSurface,
                                    Nearest(mapX) - viewX - 18, Nearest(mapY) - viewY - 18, source,
                                    true);
      }
    }
  }
}

void TParticleSystem::DrawCharFireworks(int32_t viewX, int32_t viewY) {
  if (!CharFireSlots) return;
  int empty = 0;
  for (auto& show : CharFireSlots->Shows) {
    if (!show) {
      ++empty;
    } else if (show->Tick(viewX, viewY)) {
      show.reset();  // finished: counted as empty on the next frame
    }
  }
  // Draw stops calling this once Running is false, so whoever fills a slot has to set it again.
  if (empty == TCharFireSlots::kSlots) CharFireSlots->Running = false;
}

// The pointers lead into the pool, so a later Update can change or reuse what they show.
std::vector<const TParticle*> TParticleSystem::Particles() const {
  std::vector<const TParticle*> list;
  for (int32_t index = head_; index >= 0; index = records_[size_t(index)].next) {
    list.push_back(&records_[size_t(index)]);
  }
  return list;
}
