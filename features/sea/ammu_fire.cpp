/*
 * Plays short sprite effects at map positions, some of them following a ship. Create must come
 * first: it picks the look for the kind, loads or shares the picture and starts the clock. After
 * that each Draw or DrawOnSurface call steps the effect by the elapsed time, then draws the
 * current frame if it has not finished. Kinds up to 10 and the higher ones step differently, at
 * 100 and 60 ms a frame. The returned EffectEnd tells the caller whether the effect runs on or is
 * over, and the owner receives the splashes that some kinds leave behind.
 */
#include "features/sea/ammu_fire.h"

#include <array>
#include <memory>

#include "base/globals.h"
#include "base/shared_random.h"
#include "features/sea/ammu_owner.h"
#include "features/sea/frame_time.h"
#include "gfx/back_surface.h"
#include "gfx/pixel_routines.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "world/men/man_manager.h"
#include "world/scene/archive_pictures.h"

namespace {

constexpr uint32_t kShipEffectFrameMs = 100, kLandEffectFrameMs = 60;
constexpr int32_t kSurfaceW = 800, kSurfaceAboveBarH = 490;
constexpr uint8_t kDebrisSplashes = 4;  // per round, two rounds
constexpr uint8_t kCrackerKind = 13, kBlastKind = 21;

enum class EffectArchive : uint8_t { kShip1, kShip2, kItemNpc, kKongFu9 };

struct EffectLook {
  EffectArchive archive;
  const char* entry;
  uint16_t w, h;
  uint8_t frames;
};

// The null entry name is what Create tests to finish a kind that has no look.
constexpr EffectLook kNoLook{EffectArchive::kShip1, nullptr, 0, 0, 0};
// Kinds 1..16 at 0..15; kind 21 apart.
constexpr std::array<EffectLook, 16> kEffectLooks = {{
    {EffectArchive::kShip1, "Ammu01", 70, 50, 8},
    {EffectArchive::kShip1, "Ammu02", 230, 210, 14},
    {EffectArchive::kShip1, "Ammu03", 250, 210, 17},
    {EffectArchive::kShip1, "BigW", 78, 105, 5},
    {EffectArchive::kShip1, "MinW", 58, 85, 5},
    {EffectArchive::kShip1, "SmlW", 23, 48, 5},
    {EffectArchive::kShip2, "mwood", 248, 247, 5},
    {EffectArchive::kShip2, "bwood", 320, 320, 7},
    {EffectArchive::kShip2, "bfire3", 120, 180, 10},
    {EffectArchive::kShip2, "bfire5", 110, 110, 10},
    {EffectArchive::kItemNpc, "sdrop", 100, 100, 6},
    {EffectArchive::kItemNpc, "sdman", 60, 60, 3},
    {EffectArchive::kItemNpc, "year9203", 80, 80, 14},
    {EffectArchive::kShip1, "torpedo1", 48, 48, 9},
    {EffectArchive::kShip1, "torpedo2", 96, 96, 9},
    {EffectArchive::kShip1, "torpedo3", 144, 144, 9},
}};
constexpr EffectLook kBlastLook{EffectArchive::kKongFu9, "950", 100, 100, 5};

const EffectLook& EffectLookOf(uint8_t kind) {
  // Kind 1 is row 0, so the range test on both sides must come before the subtraction.
  if (kind >= 1 && kind <= kEffectLooks.size()) return kEffectLooks[kind - 1];
  return kind == kBlastKind ? kBlastLook : kNoLook;
}

const char* ArchiveName(EffectArchive archive) {
  switch (archive) {
    case EffectArchive::kShip1: return "pic\\VornShip.mrg";
    case EffectArchive::kShip2: return "pic\\VornShip01.mrg";
    case EffectArchive::kItemNpc: return "pic\\ItemNpc1.mrg";
    case EffectArchive::kKongFu9: return "pic\\KongFu9.mrg";
  }
  return "";
}

// The effects of one kind share one picture while any of them lives.
struct AmmuFirePictures {
  // Indexed by kind directly, so 22 places reach kind 21, the highest with a look. The pointers
  // are weak: the cache alone does not keep a picture, which is freed when its last effect lets go
  // of it.
  std::array<std::weak_ptr<const Twb_Mem8bit>, 22> byKind;
};
Global<AmmuFirePictures> FirePictures;

std::shared_ptr<const Twb_Mem8bit> PictureOf(uint8_t kind, Twb_MrgFile* ship1, Twb_MrgFile* ship2) {
  if (!FirePictures) FirePictures.Create();
  std::weak_ptr<const Twb_Mem8bit>& cached = FirePictures->byKind[kind];
  // A picture still held by a living effect is returned without touching an archive. After the
  // last one has gone, lock gives null and the picture is loaded anew.
  if (auto kept = cached.lock()) return kept;
  const EffectLook& look = EffectLookOf(kind);
  // The two ship archives belong to the caller and are used as passed. Any other archive, or a
  // ship archive passed as null, is opened below for this one load and closed when the function
  // returns, so the picture must be complete by then.
  Twb_MrgFile* kept = look.archive == EffectArchive::kShip1   ? ship1
                      : look.archive == EffectArchive::kShip2 ? ship2
                                                              : nullptr;
  std::unique_ptr<Twb_MrgFile> opened;
  if (!kept) {
    opened = OpenOptionalArchive(ArchiveName(look.archive));
    kept = opened.get();
  }
  auto picture = std::make_shared<Twb_Mem8bit>();
  LoadKeyedPicture(kept, look.entry, *picture);
  // Storing the shared pointer in the weak slot lets the next effect of this kind find the picture
  // while this one lives.
  cached = picture;
  return picture;
}

}  // namespace

void TVorn_AmmuFire::Create(uint8_t effectKind, AmmuOwner* owner, Twb_MrgFile* shipArchive1,
                            Twb_MrgFile* shipArchive2) {
  owner_ = owner;
  kind = effectKind;
  const EffectLook& look = EffectLookOf(kind);
  frameWidth = look.w;
  frameHeight = look.h;
  frameCount = look.frames;
  // No slot is attached yet. A caller that wants the effect to follow a ship or to mark a man has
  // to set the slot after Create, as a value set earlier is lost here.
  attachedSlot = -1;
  // A kind without a picture table row (0, 17..20, past 21) shows nothing and is freed at once.
  finished = look.entry == nullptr;
  if (!finished) picture = PictureOf(kind, shipArchive1, shipArchive2);
  frameTime = FrameTimeMs();
}

EffectEnd TVorn_AmmuFire::Step() {
  // Once finished, an effect stays so and no further splash or hit mark is produced.
  if (finished) return EffectEnd::kFinished;
  return kind <= 10 ? StepShipKind() : StepLandKind();
}

EffectEnd TVorn_AmmuFire::StepShipKind() {
  const uint32_t now = FrameTimeMs();
  // A late call advances a single frame, since the time restarts at now: after a gap of 350 ms the
  // effect moves on by one frame, not three. Slow drawing therefore lengthens an effect instead of
  // skipping frames.
  if (now - frameTime > kShipEffectFrameMs) {
    ++frame;
    if (frame > frameCount) {
      finished = true;
      if ((kind == 7 || kind == 8) && owner_) {
        // Each round throws four splashes, one towards each corner of the debris picture. With
        // r[0] = 40 the first lands at x + 20. The list is filled from left to right, so the draws
        // from the shared random source keep a fixed order.
        for (int round = 0; round < 2; ++round) {
          const int32_t r[8] = {SharedRandom(100), SharedRandom(100), SharedRandom(100),
                                SharedRandom(100), SharedRandom(100), SharedRandom(100),
                                SharedRandom(100), SharedRandom(100)};
          owner_->AddSplash(x - r[0] + 60, y - r[1] + 100);
          owner_->AddSplash(x + r[2] + 200, y + r[3] + 240);
          owner_->AddSplash(x + r[4] + 200, y - r[5] + 100);
          owner_->AddSplash(x - r[6] + 60, y + r[7] + 240);
        }
      }
    }
    frameTime = now;
  }
  int32_t shipX = 0, shipY = 0;
  // This runs at each step, not just at a new frame, so the effect keeps up with a moving ship.
  // When the slot has no position to give, x and y stay where they were.
  if (attachedSlot >= 0 && owner_ &&
      owner_->ShipPosition(attachedSlot, attachedToComputerShip, shipX, shipY)) {
    x = shipX - offsetX;
    y = shipY - offsetY;
  }
  return finished ? EffectEnd::kFinished : EffectEnd::kRunning;
}

EffectEnd TVorn_AmmuFire::StepLandKind() {
  const uint32_t now = FrameTimeMs();
  if (now - frameTime <= kLandEffectFrameMs) return EffectEnd::kRunning;
  frameTime = now;
  ++frame;
  if (frame <= frameCount) return EffectEnd::kRunning;
  frame = 0;
  finished = true;
  // Kinds 13 and 21 end by showing a hit mark on the attached man, and ask with kRemoveById for
  // another way of removal. They return it once; a later Step gives kFinished.
  if (kind != kCrackerKind && kind != kBlastKind) return EffectEnd::kFinished;
  if (attachedSlot >= 0 && ManManager) {
    if (kind == kCrackerKind) {
      ManManager->ShowShellHitMark(attachedSlot);
    } else {
      ManManager->ShowKongFuHitMark(attachedSlot);
    }
  }
  return EffectEnd::kRemoveById;
}

EffectEnd TVorn_AmmuFire::Draw(int32_t viewX, int32_t viewY) {
  // Stepping comes first, so the call that finishes the effect draws nothing and still reports the
  // end.
  const EffectEnd end = Step();
  if (!finished) DrawFrame(viewX, viewY, false);
  return end;
}

EffectEnd TVorn_AmmuFire::DrawOnSurface(int32_t viewX, int32_t viewY) {
  const EffectEnd end = Step();
  if (!finished) DrawFrame(viewX, viewY, true);
  return end;
}

void TVorn_AmmuFire::DrawFrame(int32_t viewX, int32_t viewY, bool onSurface) const {
  // A kind without a look has no picture, and a picture may have no pixels; both are passed over.
  if (!picture || !picture->Pixels) return;
  // The frames are stacked from top to bottom in one picture: frame 2 of a 50 pixel high effect
  // takes rows 100 to 150.
  const Rect source{0, frame * frameHeight, frameWidth, (frame + 1) * frameHeight};
  const int32_t sx = x - viewX, sy = y - viewY;
  if (!onSurface) {
    if (FramePic) FramePic->DrawAdditiveRectTo(sx, sy, *picture, source, 1);
    return;
  }
  // If the surface is already locked, this frame is left out and the effect goes on at the next
  // call.
  if (!BackSurface || BackSurface->Locked()) return;
  // Clips to 800 by 490, or to the surface where that is smaller, so nothing is written into the
  // rows from 490 down. The source rectangle is cut along with the target.
  const auto clipped =
      ClipBlit(std::min(kSurfaceW, BackSurface->Width()),
               std::min(kSurfaceAboveBarH, BackSurface->Height()), picture->Width,
               picture->Height, sx, sy, source);
  // Leaving here, before the lock, means that each path which locks the surface also reaches the
  // unlock.
  if (!clipped) return;
  const platform::LockedPixels screen = BackSurface->Lock();
  MmxBlitAdditiveKeyed(picture->Pixels, screen.pixels, clipped->source, clipped->x, clipped->y,
                       picture->ColorKey, picture->Pitch, screen.pitch);
  BackSurface->Unlock();
}
