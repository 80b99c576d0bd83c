// The clinic, game 16: four patients lose life as time passes and angels come down to take
// them. The medicine jar heals a patient by a click, the needle drives a descending angel away
// (and kills a patient it is stuck into); the right button switches the two. One patient alive
// at 60 seconds wins, all four dead loses.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "world/scene/services/hosted_game.h"

class Twb_Mem8bit;
class Twb_PlainPic;

struct HosPatient {
  int32_t kind = 0;  // 0 left, 1 middle, 2 right picture
  int32_t life = 0;  // 0 or less: dead
  int32_t frame = 0;
  uint32_t time = 0;  // 0 until first used
  int32_t x = 0, y = 0;  // y: the ghost's height once dead
};

struct HosAngel {
  static constexpr int32_t kDescending = 0, kWaiting = 2;
  int32_t x = 0, y = 0, frame = 0;
  int32_t state = kWaiting;
  int32_t patient = 0;
};

class TRusk_Hos final : public HostedGame {
 public:
  static constexpr int32_t kJar = 1, kNeedle = 0;

  TRusk_Hos();
  ~TRusk_Hos() override;

  void Tick(int32_t mouseX, int32_t mouseY) override;
  void Draw() override;
  void MouseDown(int32_t button, int32_t shift, int32_t x, int32_t y) override;

  void Run(uint32_t now);

  std::array<HosPatient, 4> patients{};
  std::array<HosAngel, 20> angels{};
  int32_t tool = kJar, toolFrame = 0;
  int32_t level = 1, descending = 0;
  uint32_t startTime = 0, lastTickTime = 0, endTime = 0;
  bool ended = false, lost = false;

 private:
  // Decides once and ends the game 3000 ms after the end; true when the game has ended.
  bool Finish(uint32_t now);
  bool StepPatients(uint32_t now);
  void StepAngels(uint32_t now);
  // A waiting angel starts down only for a living patient, or for anyone once the game ended.
  bool CanStart(const HosAngel& a) const;
  bool AnyAngelCanStart() const;
  void DrawPatients();
  void DrawAngels();
  void DrawLifeBars();
  void DrawTool();

  std::unique_ptr<Twb_PlainPic> background_;
  // By patient picture kind: the living patient and the skeleton.
  std::array<std::unique_ptr<Twb_Mem8bit>, 3> patientPics_, skeletonPics_;
  std::unique_ptr<Twb_Mem8bit> angel_, jar_, needle_, ghost_, lifeBar_, upDown_, leftRight_;
};

void RegisterClinicGame(HostedGameTable& table);
