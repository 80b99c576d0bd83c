/*
 * Runs the show of flung gifts from the server's records to the items on the ground.
 * StartCashGiftShow creates the show and Launch turns each record into a gift with a start, a drop
 * end and, for thrown goods, a landing place. After that DrawCashGiftShow runs once a frame: Tick
 * moves each gift by its Step and turns landed ones into ground items, then Draw paints those
 * still in the air. The show is freed once none is left, which lets the next message start one.
 */
#include "world/scene/map/cash_gift.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/byte_order.h"
#include "base/errors.h"
#include "base/now_time.h"
#include "base/shared_random.h"
#include "gfx/back_surface.h"
#include "gfx/cache_pic_db.h"
#include "gfx/step_towards.h"
#include "world/men/managers/gd_item_manager.h"

namespace {

constexpr size_t kRecordSize = 6;
constexpr int32_t kMaxGifts = 60;
constexpr int32_t kDropHeight = 600;
constexpr int32_t kCoinHeight = 100;  // money closer to the ground than this shows as coins
constexpr uint8_t kGroundKind = 200;
// The throw: height h = t VZ - kFall t^2, ground pixels per unit kScale, height pixels kLift.
constexpr double kFall = 0.00003;
constexpr double kScale = 3.7418;
constexpr double kLift = 3.94;

struct GiftKind {
  const char* picture;
  int32_t width, height;  // of a frame; 0 for a picture drawn whole
  int32_t speed;          // plus random(50)
};
// Indexed by kind - 1, so the order is fixed: 1 to 3 are money, 4 to 6 the goods that are thrown
// on, and 7 the picture drawn whole.
constexpr GiftKind kKinds[] = {
    {"rmo001", 35, 25, 70},  {"rmo003", 75, 30, 70},  {"rmo002", 100, 65, 70},
    {"wpa001", 20, 24, 300}, {"wpa002", 23, 20, 300}, {"wpa003", 23, 20, 300},
    {"ThreeF", 0, 0, 150},
};
constexpr uint8_t kWholePicture = 7;

int32_t PictureOf(const char* name) {
  return CachePicDB ? CachePicDB->FindPicture(name) : -1;
}

bool Thrown(uint8_t kind) {
  return kind >= 4 && kind <= 6;
}

int32_t Nearest(double v) {
  return int32_t(std::nearbyint(v));
}

}  // namespace

TVorn_CashGift::TVorn_CashGift(uint8_t kind) : Kind(kind) {
  // The check must come before the table is read, as the kind is its index.
  if (kind < 1 || kind > 7) throw RangeError("flung gift: kind outside 1..7");
  CoinPic = PictureOf("rmo001");
  Picture = PictureOf(kKinds[kind - 1].picture);
  Speed = kKinds[kind - 1].speed + SharedRandom(50);
  const double theta = SharedRandom(360) * std::numbers::pi / 180;
  // Each gift gets the same ground speed of 0.01 per millisecond in a random direction. VZ is
  // fixed, so all throws last equally long: 0.05 / 0.00003, about 1667 ms.
  VX = std::cos(theta) * 0.01;
  VY = std::sin(theta) * 0.01;
  VZ = 0.05;
}

void TVorn_CashGift::AimThrow(int32_t x, int32_t y) {
  const double landing = VZ / kFall;  // the moment the height is 0 again
  // Takes the whole flight off the landing place, with the same turn of the axes as in Step; the
  // two must stay alike or the arc misses its end. With VX = 0.01 and VY = 0 the flight covers 62
  // pixels on both axes, so a landing at (500, 400) ends the drop at (438, 338).
  DestX = x - Nearest(kScale * (landing * VX - landing * VY));
  DestY = y - Nearest(kScale * (landing * VX + landing * VY));
  LandX = x;
  LandY = y;
}

void TVorn_CashGift::Step() {
  const uint32_t now = wb_NowTime;
  if (State == kDropping) {
    const FlightPoint dest{DestX, DestY};
    if (dest == FlightPoint{StartX, StartY}) {
      State = kLanded;
    } else {
      // The position comes from the start and the time passed, not from the last frame, so the
      // frame rate does not change the speed.
      const FlightPoint at = StepTowards({StartX, StartY}, dest, now - StartTime, Speed);
      X = at.x;
      Y = at.y;
      if (at == dest) {
        State = Thrown(Kind) ? kThrown : kLanded;
        if (State == kThrown) FlyStart = now;
      }
    }
  } else if (State == kThrown) {
    const double t = now - FlyStart;
    const double h = t * VZ - kFall * t * t;
    // Landed before the flight point is taken: after a long pause it lies far off any map.
    if (h < 0) {
      State = kLanded;
      X = LandX;
      Y = LandY;
    } else {
      const double a = t * VX, b = t * VY;
      // a - b and a + b turn the ground plane into the slanted view. The height is subtracted
      // because y grows downwards.
      X = DestX + Nearest(kScale * (a - b));
      Y = DestY + Nearest(kScale * (a + b) - kLift * h);
    }
  }
  // Runs before the frame is cut out below, so the coins' own frame width is used at once. For a
  // drop ending at y = 500 the change comes at y = 401.
  if (DestY - Y < kCoinHeight && Kind <= 3) {
    Kind = 1;
    Picture = CoinPic;
  }
  if (FrameInterval > 0) {
    if (now - FrameTime > FrameInterval) {
      FrameTime = now;
      if (++Frame >= FrameCount) Frame = 0;
    }
    if (Kind != kWholePicture) {
      const GiftKind& k = kKinds[Kind - 1];
      // Frames lie side by side in the picture: frame 2 of kind 2, 75 wide, spans 150 to 225.
      FrameRect = {Frame * k.width, 0, (Frame + 1) * k.width, k.height};
    }
  }
}

void TVorn_LetCashGift::Launch(uint8_t showKind, std::string_view records) {
  const int32_t n = int32_t(std::min(records.size() / kRecordSize, size_t(kMaxGifts)));
  std::vector<uint16_t> items, xs, ys;
  for (int32_t i = 0; i < n; ++i) {
    const char* record = records.data() + size_t(i) * kRecordSize;
    items.push_back(LoadLe16(record));
    xs.push_back(LoadLe16(record + 2));
    ys.push_back(LoadLe16(record + 4));
  }
  // Each gift starts above the place of a randomly chosen record but falls to its own, so the
  // gifts drift sideways as they come down.
  const std::vector<int32_t> order = RandomPermutation(n);
  if (showKind == 0 || showKind > 3) showKind = 1;
  const uint32_t now = wb_NowTime;
  Gifts.clear();
  for (int32_t i = 0; i < n; ++i) {
    // Gifts take three kinds in turn: 1, 2, 3 for money and 4, 5, 6 for goods.
    const uint8_t kind = showKind == 3 ? kWholePicture : uint8_t(i % 3 + (showKind == 2 ? 4 : 1));
    auto gift = std::make_unique<TVorn_CashGift>(kind);
    gift->Index = i;
    gift->X = xs[size_t(order[size_t(i)])];
    // A start above the map's top edge is held at 0: a place at y = 900 starts at 300, one at y =
    // 450 starts at 0.
    gift->Y = std::max(ys[size_t(order[size_t(i)])] - kDropHeight, 0);
    gift->ItemId = items[size_t(i)];
    if (showKind == 2) {
      gift->AimThrow(xs[size_t(i)], ys[size_t(i)]);
    } else {
      gift->DestX = xs[size_t(i)];
      gift->DestY = ys[size_t(i)];
    }
    // The start is copied only now that X and Y are set, since Step works out the whole drop from
    // it.
    gift->StartX = gift->X;
    gift->StartY = gift->Y;
    gift->StartTime = gift->FrameTime = now;
    Gifts.push_back(std::move(gift));
  }
  Count = n;
  Done = false;
}

void TVorn_LetCashGift::Tick() {
  bool any = false;
  for (auto& gift : Gifts) {
    if (!gift) continue;
    gift->Step();
    if (gift->State == TVorn_CashGift::kLanded) {
      // A landing place is always one of the records' 16-bit places.
      if (GdItemManager) {
        // The call passes Y before X.
        GdItemManager->AddItem(gift->ItemId, 0, kGroundKind, uint16_t(gift->Y), uint16_t(gift->X));
      }
      // Only the slot is emptied, since erasing it would disturb the loop. That is why Tick and
      // Draw pass over null entries.
      gift.reset();
    } else {
      any = true;
    }
  }
  if (!any) {
    FreeAll();
    Done = true;
  }
}

void TVorn_LetCashGift::Draw(int32_t viewX, int32_t viewY) const {
  if (!CachePicDB || !BackSurface) return;
  for (const auto& gift : Gifts) {
    if (!gift) continue;
    if (gift->Kind == kWholePicture) {
      CachePicDB->DrawPicture(gift->Picture, *BackSurface, gift->X - viewX, gift->Y - viewY, true);
    } else {
      CachePicDB->DrawPictureRect(gift->Picture, *BackSurface, gift->X - viewX, gift->Y - viewY,
                                  gift->FrameRect, true);
    }
  }
}

void TVorn_LetCashGift::FreeAll() {
  Gifts.clear();
}

void StartCashGiftShow(std::string_view payload) {
  // The least payload is 7 bytes: the show kind and one whole record.
  if (CashGiftShow || payload.size() < 1 + kRecordSize) return;
  CashGiftShow.Create().Launch(uint8_t(payload[0]), payload.substr(1));
}

void DrawCashGiftShow(int32_t viewX, int32_t viewY) {
  if (!CashGiftShow) return;
  CashGiftShow->Tick();
  CashGiftShow->Draw(viewX, viewY);
  // Freed last, because Tick and Draw still use the show in this frame.
  if (CashGiftShow->Done) CashGiftShow.Free();
}
