// Game 59, the shark race: the server runs the race of two to five players' sharks; the client
// stages it with a countdown, a run-up from the gate, the race view that holds the own shark near
// the middle and places the others by their distance to it, the stage backgrounds, drifting
// obstacles, jumps, bites, the own rank and distance, and the result table. It ends itself 7000
// ms after the finish.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "games/shark/shark_game_unit.h"
#include "platform/rect.h"
#include "world/scene/services/hosted_game.h"

class MsgFieldReader;
class TWex_Ani;
class TWex_Num;
class Twb_Mem8bit;
class Twb_MrgFile;

class TWex_SharkRace : public HostedGame {
 public:
  struct Slot {
    uint8_t Stage = 0;  // 0 the opening stretch, 1..3 the stages
    std::string Name;
    uint8_t Lane = 0;
    int32_t Id = 0;
    int32_t Colour = 0;  // 1 black, 2 blue, 3 green, 4 red
    double Speed = 0;
    int32_t Progress = 0;
    bool GaveUp = false;
    uint8_t Rank = 0;
  };
  enum : uint8_t { kCountdown = 1, kRunUp = 2, kRacing = 3, kFinished = 4 };
  static constexpr int32_t kSlots = 5, kOriginX = 85, kOriginY = 0, kScreenWidth = 630,
                           kScreenHeight = 470;

  TWex_SharkRace();
  ~TWex_SharkRace() override;

  void Tick(int32_t /*mouseX*/, int32_t /*mouseY*/) override { Run(); }
  void Draw() override;

  void Run();
  // Message 172's race sub-codes (28, 31, 32, 33, 36, 37) with the payload after the sub-code.
  void HandleServerMessage(uint8_t sub, std::string_view data);
  // The countdown's end: the run-up.
  void StartRun();
  void StopAll();
  // The filled slot of the role; -1 none.
  int32_t IndexOfPlayer(int32_t id) const;
  int32_t LaneY(int32_t lane) const;
  int32_t Players() const { return players_; }

  Rect PlayArea{97, 12, 703, 458};
  std::array<Slot, kSlots> Slots;
  std::array<uint8_t, 3> StageBackgrounds{};
  std::unique_ptr<TWex_GameUnit> Gate;
  std::array<std::unique_ptr<TWex_GameUnit>, 4> Markers;
  std::vector<std::unique_ptr<TWex_GameUnit>> Sharks;
  std::vector<std::unique_ptr<TWex_Ani>> JumpAnimations;
  std::vector<std::string> ResultLines;
  std::unique_ptr<TWex_Ani> BiteAnimation;
  std::array<std::unique_ptr<TWex_GameUnit>, 5> Backgrounds;
  std::array<std::unique_ptr<TWex_GameUnit>, 5> Obstacles;
  uint8_t BackgroundIndex = 0;
  // kNoOwnSlot while the own role is not among the racers.
  static constexpr uint8_t kNoOwnSlot = 0xFF;
  uint8_t OwnSlot = kNoOwnSlot;
  std::unique_ptr<TWex_Num> Countdown;
  uint8_t State = kCountdown;
  int32_t Remaining = 0;
  uint8_t OwnRank = 0;
  uint32_t FinishTime = 0;
  bool MarkersMoving = false;
  int32_t JumpSlot = -1;
  std::unique_ptr<Twb_Mem8bit> FramePicture, BitePicture;

 private:
  void Start(MsgFieldReader& reader);
  void Progress(MsgFieldReader& reader);
  void Finish(MsgFieldReader& reader);
  void GiveUp(int32_t id);
  void Bite(int32_t biter, int32_t victim);
  void ApplyRanks();
  void ChangeBackground();
  void AimSharks();
  void RunUp(int32_t driftAbove);
  void SpawnObstacles();
  void DrawRacing();
  void DrawFinished();
  // The own slot's shark; nullptr before the start or when the own role is not racing.
  TWex_GameUnit* OwnShark() const;

  std::unique_ptr<Twb_MrgFile> archive_;
  int32_t players_ = 0;
};

// The race while game 59 runs; nullptr otherwise.
TWex_SharkRace* RunningSharkRace();
void RegisterSharkRaceGame(HostedGameTable& games);
