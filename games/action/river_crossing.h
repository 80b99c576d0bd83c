// Tmev_PassRiver, the river crossing (game 31): eight people cross on a two-seat raft that only
// the hero, the master and the mistress can row; a bank where the robber is without the hero,
// or a disciple is with the wrong teacher alone, fails at once. All across within 120 s wins.
// The game leaves like a table: 3000 ms after a failure, 6000 ms after the success.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "base/stopwatch.h"
#include "platform/rect.h"
#include "world/scene/services/hosted_game.h"

class Twb_Mem8bit;
class Twb_PlainPic;

class Tmev_PassRiver final : public HostedGame {
 public:
  static constexpr int32_t kPeople = 8;
  static constexpr int32_t kHero = 0, kRobber = 1, kMaster = 2, kMistress = 5;
  static constexpr Rect kGoRect{436, 435, 478, 477};
  static constexpr int32_t kRaftStartX = 135, kRaftY = 85;

  struct Person {
    Rect hit;
    bool nearSide = true, farSide = false, aboard = false, farPicture = false;
    uint8_t seat = 0;
    int32_t x = 0, y = 0;
  };
  enum Punishment : uint8_t { kNoPunishment, kByRobber, kByMaster, kByMistress };

  Tmev_PassRiver();
  ~Tmev_PassRiver() override;

  void Draw() override;
  void MouseDown(int32_t button, int32_t shift, int32_t x, int32_t y) override;

  bool BothSeatsTaken() const { return seat1Taken && seat2Taken; }
  bool CanRow() const;
  bool CheckRules();
  bool AllAcross();
  bool EveryoneAcross() const;
  // The person the punishment falls on: the robber's first neighbour (of persons 2 to 7), the
  // master's first male disciple, the mistress's first female disciple; -1 for none.
  int32_t Victim() const;
  // The person's bank: true for the near one.
  bool Near(int32_t person) const { return people[size_t(person)].nearSide; }

  std::array<Person, kPeople> people{};
  int32_t raftX = kRaftStartX, raftY = kRaftY;
  bool seat1Taken = false, seat2Taken = false, moving = false;
  uint8_t side = 0;  // 0 near, 1 far
  bool started = false, noRower = false, ruleBroken = false, failed = false;
  Punishment punishment = kNoPunishment;
  uint32_t startTime = 0, failureTime = 0;

 private:
  void MovePerson(Person& person, int32_t x, int32_t y);
  void PressPerson(Person& person);
  void MoveRaft();
  void DrawInstructions();
  void DrawScene();
  void DrawPunishment(uint32_t now);

  std::unique_ptr<Twb_PlainPic> field_, instructions_;
  std::array<std::unique_ptr<Twb_Mem8bit>, kPeople> nearLooks_, farLooks_;
  std::array<std::unique_ptr<Twb_Mem8bit>, 3> hits_;
  std::unique_ptr<Twb_Mem8bit> fight_, raft_, goSprite_;
  int32_t goPicture_ = -1;  // the named picture when the texts are simplified
  NqvTime raftWatch_, successWatch_;
};

void RegisterRiverCrossingGame(HostedGameTable& table);
