// The wedding show over the map: couples of two small animated pictures rise across the screen
// in waves, a pair flies in from the sides and writes the blessing as a character firework, then
// three couples burst upwards until every picture has left the screen.
#include "base/shared_random.h"
#include "gfx/back_surface.h"
#include "gfx/cache_pic_db.h"
#include "gfx/char_fire.h"
#include "gfx/particle_system.h"
#include "world/scene/map/map_ctrl.h"

namespace {

constexpr int32_t kWeddingW = Twb_MapCtrl::kScreenWidth, kWeddingH = Twb_MapCtrl::kScreenHeight;
constexpr int32_t kWeddingFrameSide = 36;
constexpr uint32_t kWeddingFrameMs = 100;
// The last wave is drawn 1008 below R6; once that is above the screen by a whole picture the
// show is over.
constexpr int32_t kWeddingEndY = -1044;
constexpr const char* kBlessing = "荣谐伉俪百年好合";

ShowPoint Offset(ShowPoint p, int32_t dx, int32_t dy) {
  return {p.x + dx, p.y + dy};
}

// P0's vertical drift: up to the centre it sinks, past it it rises, within 150 pixels of it.
int32_t CentreDrift(int32_t x) {
  constexpr int32_t c = kWeddingW / 2;
  if (c - 150 < x && x < c) return 2;
  if (c < x && x < c + 150) return -2;
  return 0;
}

}  // namespace

void Twb_MapCtrl::ResetWeddingShow() {
  Wedding.p0A = {kWeddingW - 50, 100};
  Wedding.p0B = {0, 100};
  for (size_t k = 1; k <= 5; ++k) {
    Wedding.qA[k] = {kWeddingW - 50, kWeddingH};
    Wedding.qB[k] = {0, kWeddingH};
  }
  for (size_t k = 1; k <= 6; ++k) Wedding.r[k] = {kWeddingW / 2 - 18, kWeddingH - 100};
}

void Twb_MapCtrl::DrawWeddingPicture(int32_t picture, ShowPoint at) {
  WeddingClock.Start();
  if (WeddingClock.Passed(kWeddingFrameMs)) {
    const int32_t f = WeddingFrameNo;
    WeddingFrame = {kWeddingFrameSide * f, 0, kWeddingFrameSide * f + kWeddingFrameSide,
                    kWeddingFrameSide};
    WeddingFrameNo = (f + 1) % 5;
  }
  if (CachePicDB && BackSurface)
    CachePicDB->DrawPictureRect(picture, *BackSurface, at.x, at.y, WeddingFrame, true);
}

void Twb_MapCtrl::DrawWeddingShow() {
  WeddingPoints& w = Wedding;
  // 1. The rising couples.
  for (size_t k = 1; k <= 5; ++k) {
    DrawWeddingPicture(WeddingPicB, w.qB[k]);
    DrawWeddingPicture(WeddingPicA, w.qA[k]);
    const int32_t dx = 2 * int32_t(k), dy = -(12 - 2 * int32_t(k));
    w.qB[k] = Offset(w.qB[k], dx, dy);
    w.qA[k] = Offset(w.qA[k], -dx, dy);
  }
  if (w.qB[5].x > kWeddingW || w.qB[5].y < 0) WeddingPhase1 = 1;
  // 2. The pair flying in from the sides, each with its trail.
  if (WeddingPhase1) {
    ShowPoint& b = w.p0B;
    ShowPoint& a = w.p0A;
    DrawWeddingPicture(WeddingPicB, b);
    DrawWeddingPicture(WeddingPicA, a);
    if (b.x > 60) DrawWeddingPicture(WeddingPicB, Offset(b, -60, 0));
    if (b.x > 120) DrawWeddingPicture(WeddingPicB, Offset(b, -120, 0));
    if (a.x < kWeddingW - 60) DrawWeddingPicture(WeddingPicA, Offset(a, 60, 0));
    if (a.x < kWeddingW - 120) DrawWeddingPicture(WeddingPicA, Offset(a, 120, 0));
    b = Offset(b, 7, CentreDrift(b.x));
    a = Offset(a, -7, CentreDrift(a.x));
    if (b.x >= 121 && b.x <= 126) LaunchWeddingText();
    if (b.x > 600) WeddingPhase2 = 1;
  }
  // 3. The three bursting couples, in up to three waves.
  if (WeddingPhase2) {
    struct Couple {
      size_t b, a;
      int32_t waveBx, waveAx, waveY;  // the second wave's offsets; the third doubles them
      int32_t stepX, stepY;
    };
    constexpr Couple kCouples[] = {
        {2, 1, -500, 506, 792, 7, -11},
        {4, 3, -286, 290, 648, 4, -9},
        {6, 5, -70, 84, 504, 1, -7},
    };
    for (const Couple& c : kCouples) {
      DrawWeddingPicture(WeddingPicB, w.r[c.b]);
      DrawWeddingPicture(WeddingPicA, w.r[c.a]);
    }
    for (int32_t wave = 1; wave <= 2; ++wave) {
      if (w.r[6].y >= (wave == 1 ? 0 : -500)) break;
      for (const Couple& c : kCouples) {
        DrawWeddingPicture(WeddingPicB, Offset(w.r[c.b], c.waveBx * wave, c.waveY * wave));
        DrawWeddingPicture(WeddingPicA, Offset(w.r[c.a], c.waveAx * wave, c.waveY * wave));
      }
    }
    for (const Couple& c : kCouples) {
      w.r[c.b] = Offset(w.r[c.b], c.stepX, c.stepY);
      w.r[c.a] = Offset(w.r[c.a], -c.stepX, c.stepY);
    }
    if (w.r[6].y < kWeddingEndY) WeddingOn = 0;
  }
}

void Twb_MapCtrl::LaunchWeddingText() {
  const int slot = FreeCharFireSlot();
  if (slot == 0) return;
  if (ParticleSystem) ParticleSystem->StartBurst(ViewX + 450, ViewY + 450, 7, 0);
  StartCharFireShow(slot, 1, ViewX + 400, ViewY + 400, uint8_t(1 + SharedRandom(6)), kBlessing);
}

void Twb_MapCtrl::RunWeddingShow() {
  if (WeddingOn == 0) {
    WeddingPhase1 = WeddingPhase2 = 0;
    ResetWeddingShow();
  } else if (WeddingOn == 1) {
    DrawWeddingShow();
  }
}
