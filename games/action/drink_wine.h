// The drinking contest, games 1 and 62: the player pours by holding the left button and drinks
// by releasing it, the NPC pours to a random level; every cup drunk raises the drinker's gauge
// by a quarter of its fill, and the first full gauge wins (a tie is the NPC's). Game 62 also
// reports the activity's result.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/rect.h"
#include "world/scene/services/hosted_game.h"

class Twb_Mem8bit;
class Twb_PlainPic;

class TRusk_DrinkWine final : public HostedGame {
 public:
  // One drinker: the cup's rectangle on its sheet (its top is the wine level, top == bottom
  // empty), the pouring steps and the drinking animation.
  struct Side {
    Rect cup;
    uint32_t stepTime = 0;
    uint8_t steps = 0, speed = 0;
    bool drinking = false;
    uint16_t frame = 0;
    uint32_t frameTime = 0;
    bool soundPending = false;
    Rect gauge;  // on "WineQty"; the top rises toward the full level
  };

  explicit TRusk_DrinkWine(int32_t game);
  ~TRusk_DrinkWine() override;

  void Tick(int32_t mouseX, int32_t mouseY) override;
  void Draw() override;
  void MouseDown(int32_t button, int32_t shift, int32_t x, int32_t y) override;
  void MouseUp(int32_t button, int32_t shift, int32_t x, int32_t y) override;

  // The text over the contest: the challenge, the verdict, or none.
  const char* Banner() const;
  bool GaugeFull(const Side& side) const;

  uint8_t phase = 0;  // 0 challenge, 1 contest, 2 decided
  Side player, npc;
  uint16_t npcTarget = 0;
  uint16_t spillFrame = 0;
  uint32_t spillTime = 0;
  bool held = false, released = false;

 private:
  void Run(uint32_t now);
  void Pour(Side& side, uint32_t now);
  void StartDrinking(Side& side, uint32_t now);
  void Drunk(Side& side, int32_t emptyTop, uint32_t now);
  void DrawContest(uint32_t now);
  void DrawIdle();
  void DrawPlayer(uint32_t now);
  void DrawNpc(uint32_t now);
  void DrawPlayerCup(uint32_t now);
  void NewNpcTarget();

  int32_t game_;
  uint32_t created_ = 0, decided_ = 0;
  std::unique_ptr<Twb_PlainPic> background_;
  std::unique_ptr<Twb_Mem8bit> npcSheet_, playerSheet_, gaugeSheet_;
};

void RegisterDrinkWine(HostedGameTable& table);
