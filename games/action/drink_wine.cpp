/*
 * The contest runs through three phases in Run: a timed challenge, the pouring and drinking, and a
 * closing delay that ends in the hosted game's end. Run pours wine and starts a drink, but the
 * drink is finished by the drawing code: DrawPlayer and DrawNpc count the frames and call Drunk,
 * which feeds the gauge and empties the cup. A spilt cup is likewise put right in DrawPlayerCup.
 * Tick and Draw must therefore both keep being called, or the contest stalls. Levels are sheet
 * coordinates, so a smaller `top` means more wine.
 */
#include "games/action/drink_wine.h"

#include <algorithm>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "games/action/game_end.h"
#include "games/host/activity_result.h"
#include "games/host/game_pictures.h"
#include "games/host/game_text.h"
#include "gfx/sound_form.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr uint32_t kDrinkChallengeMs = 2000, kDrinkClosingMs = 3000, kDrinkPourStepMs = 150,
                   kDrinkFrameMs = 100;
constexpr uint32_t kDrinkEmptyCupMs = 500;
constexpr int32_t kDrinkPlayerCupBottom = 53, kDrinkNpcCupBottom = 290, kDrinkBrim = 0;
// A gauge has 221 pixels to climb, and a cup adds a quarter of its height in wine.
constexpr int32_t kDrinkGaugeEmpty = 228, kDrinkGaugeFull = 7;
constexpr int32_t kDrinkSpillLeft = 24;  // what a spilt cup keeps
constexpr int32_t kDrinkPourBoost = 4;
constexpr int32_t kDrinkActivityGame = 62;

const Rect kDrinkPlayerIdle{772, 0, 944, 289}, kDrinkPlayerEmptyCup{944, 53, 1005, 106};
const Rect kDrinkPlayerDrained{579, 0, 772, 289};
const Rect kDrinkNpcBody{290, 145, 557, 297}, kDrinkNpcIdleHead{145, 145, 290, 290};
const Rect kDrinkGaugeFrame{0, 0, 40, 236};
const Rect kDrinkSpillFrames[] = {{944, 106, 1012, 174}, {944, 174, 1012, 242}};

const GameTextStyle kDrinkBannerLook{true, 1, 0xFFE0, 0, 640, 24};

// Five pixels or less count as empty: a player's cup at 49 of 53 has no wine yet, at 45 it has.
bool CupHasWine(const TRusk_DrinkWine::Side& side, int32_t bottom) {
  return bottom - 5 > side.cup.top;
}

}  // namespace

TRusk_DrinkWine::TRusk_DrinkWine(int32_t game) : game_(game) {
  const uint32_t now = wb_NowTime;
  created_ = spillTime = now;
  for (Side* side : {&player, &npc}) {
    side->stepTime = side->frameTime = now;
    side->gauge = Rect{42, kDrinkGaugeEmpty, 69, kDrinkGaugeEmpty};
  }
  // An empty cup or gauge is a rectangle of no height whose top moves up from its bottom.
  player.cup = Rect{944, kDrinkPlayerCupBottom, 1005, kDrinkPlayerCupBottom};
  npc.cup = Rect{111, kDrinkNpcCupBottom, 144, kDrinkNpcCupBottom};
  NewNpcTarget();
  const std::unique_ptr<Twb_MrgFile> backgrounds = OpenOptionalArchive("pic\\VornGB.mrg");
  background_ = LoadGameJpeg(backgrounds.get(), "DrinkBG");
  const std::unique_ptr<Twb_MrgFile> sprites = OpenOptionalArchive("pic\\VornGame.mrg");
  npcSheet_ = LoadGameSprite(sprites.get(), "Drink01");
  playerSheet_ = LoadGameSprite(sprites.get(), "Drink02");
  gaugeSheet_ = LoadGameSprite(sprites.get(), "WineQty");
}

TRusk_DrinkWine::~TRusk_DrinkWine() = default;

// Draws again until the value passes 240, so one target uses a varying number of SharedRandom
// values.
void TRusk_DrinkWine::NewNpcTarget() {
  // 241..263, drawn as the NPC always drew it.
  int32_t target = 0;
  while (target <= 240) target = SharedRandom(264);
  npcTarget = uint16_t(target);
}

// Run pulls a gauge that overshot back to exactly the full level, which still counts as full.
bool TRusk_DrinkWine::GaugeFull(const Side& side) const {
  return side.gauge.top <= kDrinkGaugeFull;
}

const char* TRusk_DrinkWine::Banner() const {
  if (phase == 0) return "朋友！敢不敢跟我比试一下酒量呀？";
  if (phase != 2) return nullptr;
  // The NPC is asked first here, in the sound and in the result, which is what gives it a tie.
  if (GaugeFull(npc)) return "不自量力";
  return GaugeFull(player) ? "我输了???" : nullptr;
}

void TRusk_DrinkWine::MouseDown(int32_t, int32_t, int32_t, int32_t) {
  held = true;
  released = false;
}

// `released` stays set until the drink is over or a button goes down again, so a release is not
// lost between ticks.
void TRusk_DrinkWine::MouseUp(int32_t, int32_t, int32_t, int32_t) {
  held = false;
  released = true;
}

// The flow quickens every third step. The first two steps add nothing, steps 3 to 5 add 4 each, 6
// to 8 add 8 each and step 9 adds 12. The player's cup goes from 53 to 41, 17 and 5, and the tenth
// step takes it to -7, past the brim.
void TRusk_DrinkWine::Pour(Side& side, uint32_t now) {
  ++side.steps;
  if (side.steps % 3 == 0) side.speed = uint8_t(side.speed + kDrinkPourBoost);
  side.cup.top -= side.speed;
  side.stepTime = now;
}

void TRusk_DrinkWine::StartDrinking(Side& side, uint32_t now) {
  side.drinking = true;
  side.frame = 1;
  side.frameTime = now;
  // The next cup starts slowly again only because both are cleared here.
  side.steps = side.speed = 0;
}

// The cup is down: a quarter of its fill goes to the gauge and it is empty again.
void TRusk_DrinkWine::Drunk(Side& side, int32_t emptyTop, uint32_t now) {
  // Must come before the cup is emptied: an NPC cup filled from 290 to 242 holds 48 and raises the
  // gauge by 12.
  side.gauge.top -= (side.cup.bottom - side.cup.top) / 4;
  side.drinking = false;
  side.cup.top = emptyTop;
  side.stepTime = now;
  // The pouring sound waits until Run sees wine in the new cup.
  side.soundPending = true;
}

void TRusk_DrinkWine::Tick(int32_t, int32_t) {
  const uint32_t now = wb_NowTime;
  Run(now);
}

void TRusk_DrinkWine::Run(uint32_t now) {
  if (phase == 0 && now - created_ > kDrinkChallengeMs) {
    phase = 1;
    // Forgets a click made during the challenge, which would otherwise make the player lift an
    // empty cup at once.
    released = false;
    PlaySound("sg04", false);
  }
  if (phase == 1) {
    // Pouring stops once the top is above the brim; DrawPlayerCup then plays the spill and lowers
    // the wine.
    if (held && !player.drinking && now - player.stepTime > kDrinkPourStepMs &&
        player.cup.top >= kDrinkBrim)
      Pour(player, now);
    if (released && !player.drinking) StartDrinking(player, now);
    // The NPC pours until its top is above the target, so it usually overshoots: with target 250
    // it goes from 254 to 242 and then drinks.
    if (now - npc.stepTime > kDrinkPourStepMs && npc.cup.top >= npcTarget)
      Pour(npc, now);
    else if (npc.cup.top < npcTarget && !npc.drinking)
      StartDrinking(npc, now);
    for (auto [side, bottom] :
         {std::pair{&player, kDrinkPlayerCupBottom}, {&npc, kDrinkNpcCupBottom}}) {
      if (side->soundPending && CupHasWine(*side, bottom)) {
        PlaySound("sg04", false);
        side->soundPending = false;
      }
      if (side->gauge.top < kDrinkGaugeFull) side->gauge.top = kDrinkGaugeFull;
    }
    if (GaugeFull(npc) || GaugeFull(player)) {
      decided_ = now;
      phase = 2;
      PlaySound(GaugeFull(npc) ? "sg01" : "sg17", false);
    }
  }
  if (phase == 2) {
    // Set on each tick of the closing delay: 0 for the NPC's win, 1 for the player's.
    if (GaugeFull(npc))
      SetMiniGameResult(0);
    else if (GaugeFull(player))
      SetMiniGameResult(1);
    if (now - decided_ > kDrinkClosingMs) {
      // Game 62 reports before EndHostedGame, while the result set above can still be read back.
      if (game_ == kDrinkActivityGame) SendActivityResult(MiniGameResult() == 1);
      EndHostedGame();
      return;
    }
  }
}

void TRusk_DrinkWine::Draw() {
  const uint32_t now = wb_NowTime;
  DrawPicture(*background_, Rect{0, 0, 640, 480}, 74, 4, false);
  for (auto [side, x] : {std::pair{&npc, 104}, {&player, 644}}) {
    DrawPicture(*gaugeSheet_, kDrinkGaugeFrame, x, 124);
    // The shift by `top` keeps the bottom of the wine at y 352 while its surface climbs to 131.
    DrawPicture(*gaugeSheet_, side->gauge, x + 6, side->gauge.top - 7 + 131);
  }
  if (const char* banner = Banner())
    DrawGameText(phase == 0 ? 204 : 104, 44, banner, kDrinkBannerLook);
  if (phase == 0) {
    DrawIdle();
  } else {
    DrawContest(now);
  }
}

void TRusk_DrinkWine::DrawIdle() {
  DrawPicture(*playerSheet_, kDrinkPlayerIdle, 446, 184);
  DrawPicture(*npcSheet_, kDrinkNpcBody, 242, 321);
  DrawPicture(*npcSheet_, kDrinkNpcIdleHead, 175, 206);
  DrawPicture(*playerSheet_, kDrinkPlayerEmptyCup, 421, 289);
}

void TRusk_DrinkWine::DrawContest(uint32_t now) {
  // With a full gauge both sides go back to the idle pictures, and no drink is carried on.
  if (GaugeFull(npc) || GaugeFull(player)) return DrawIdle();
  DrawPlayer(now);
  DrawNpc(now);
  DrawPlayerCup(now);
}

void TRusk_DrinkWine::DrawPlayer(uint32_t now) {
  if (!player.drinking) return DrawPicture(*playerSheet_, kDrinkPlayerIdle, 446, 184);
  if (CupHasWine(player, kDrinkPlayerCupBottom)) {
    if (now - player.frameTime > kDrinkFrameMs) {
      // Starting from frame 1, pictures 1 to 3 follow each other, frame 4 repeats the third, and
      // frame 5 puts the cup down, after at least 400 ms.
      ++player.frame;
      player.frameTime = now;
    }
    const int32_t f = std::min<int32_t>(player.frame, 3);
    DrawPicture(*playerSheet_, Rect{193 * (f - 1), 0, 193 * f, 289}, 446, 184);
    if (player.frame == 3) PlaySound("sg13", false);
  } else {
    // An empty cup is lifted for nothing.
    if (now - player.frameTime > kDrinkEmptyCupMs) player.frame = 5;
    DrawPicture(*playerSheet_, kDrinkPlayerDrained, 446, 184);
  }
  if (player.frame > 4) {
    Drunk(player, kDrinkPlayerCupBottom, now);
    // Clicks made during the drink are dropped here; a button still held starts pouring again.
    released = false;
  }
}

void TRusk_DrinkWine::DrawNpc(uint32_t now) {
  DrawPicture(*npcSheet_, kDrinkNpcBody, 242, 321);
  if (!npc.drinking) {
    DrawPicture(*npcSheet_, kDrinkNpcIdleHead, 175, 206);
    DrawPicture(*npcSheet_, npc.cup, 286, npc.cup.top + 61);
    return;
  }
  if (now - npc.frameTime > kDrinkFrameMs) {
    ++npc.frame;
    npc.frameTime = now;
  }
  const int32_t f = std::min<int32_t>(npc.frame, 3);
  DrawPicture(*npcSheet_, Rect{119 * (f - 1), 0, 119 * f, 145}, 175, 206);
  if (npc.frame == 3) PlaySound("sg13", false);
  if (npc.frame > 4) {
    Drunk(npc, kDrinkNpcCupBottom, now);
    // Each cup gets its own target, chosen once the cup is back at 290.
    NewNpcTarget();
  }
}

void TRusk_DrinkWine::DrawPlayerCup(uint32_t now) {
  if (!player.drinking) {
    DrawPicture(*playerSheet_, kDrinkPlayerEmptyCup, 421, 289);
    if (held && player.cup.top >= kDrinkBrim)
      DrawPicture(*playerSheet_, player.cup, 421, player.cup.top + 289);
  }
  if (!held || player.cup.top >= kDrinkBrim) return;
  // Poured past the brim: two spill frames, then the cup keeps a little wine.
  if (now - spillTime > kDrinkFrameMs) {
    // `spillTime` is old when a spill begins, so the first spill frame normally shows at once.
    ++spillFrame;
    spillTime = now;
  }
  if (spillFrame >= 1 && spillFrame <= 2)
    DrawPicture(*playerSheet_, kDrinkSpillFrames[spillFrame - 1], 403, 275);
  if (spillFrame > 2) {
    // The wine falls back to a top of 29. With the flow reset too, a button still held fills the
    // cup slowly from there.
    player.cup.top = kDrinkPlayerCupBottom - kDrinkSpillLeft;
    spillFrame = 0;
    player.speed = player.steps = 0;
  }
}

void RegisterDrinkWine(HostedGameTable& table) {
  // Both numbers share one maker; the number is handed on because only 62 reports a result.
  for (int32_t n : {1, 62})
    table.makers[n] = [](int32_t game) { return std::make_unique<TRusk_DrinkWine>(game); };
}
