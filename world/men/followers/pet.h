// A man's pet, Tvwo_Pet: the small creature ("Q宝") that walks beside him at a side place its
// kind chooses, talks in a bubble, glows by its growth stage at night and can be sent on errands,
// during which it wanders off the screen and comes back with a face and a remark. The own man's
// pet mirrors the own role's selected pet record (the record accessors write both) and runs the
// pet's condition clock: it gets hungry and tired and tells the player so.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/stopwatch.h"
#include "world/men/followers/follower_walk.h"
#include "world/men/followers/talk_bubble.h"
#include "world/scene/map/map_drawable.h"

class Twb_Man;

// 0 below growth 10000, then 1, 4 (from 40000), 3 (from 80000) and 2 (from 100000): the own
// role's selected pet.
int32_t GetPetGrowthStage();

// Gives the man a pet of the kind (making one when he has none), names it when a name is given
// and puts it at him.
void SetPetFromRecord(Twb_Man& man, int32_t kind, std::string_view name);
void RemovePet(Twb_Man& man);

class Tvwo_Pet final : public MapDrawable {
 public:
  static constexpr uint32_t kConditionInterval = 120000;

  explicit Tvwo_Pet(Twb_Man& owner);

  // Back to a pet without a kind: no figure, at (0, 0), standing, copies 0, place units 30.
  void Reset();
  // The kind; a listed kind also chooses its figure and, by a random side, its place units.
  void SetKind(int32_t number);
  // Its side place by the owner's new walk target (tx, ty) and facing.
  void FollowTo(int32_t tx, int32_t ty);
  // A leg straight to the point (placed like a follow target).
  void WalkToPoint(int32_t px, int32_t py);
  void Stop();
  // Each frame: the condition tick, the leg at the owner's step + 40, the animation, the
  // bubble's expiry and the errand's wandering.
  void Update();
  // The own pet's hunger and tiredness every 2 minutes; the mood kind follows its value always.
  void ConditionTick();

  Twb_Man& Owner() const { return owner_; }
  bool OwnedByOwnMan() const;

  // ---- Talk and drawing (pet_draw.cpp) ----
  // A left click: the reaction line in its bubble, unless the owner rides a cart.
  void Click();
  void ShowBubble(std::string_view text);
  // "<Q宝讯息>" + text on the log channel of kind 0, 1 or 2 (11, 14, 10).
  static void PetNews(const std::string& text, int32_t kind);
  // The line the pet says next: the own man's pet by its record's condition, a random one of the
  // row; others by their kind. Empty for a kind without lines.
  std::string ChooseSpeechLine() const;
  MapObjectKind DrawKind() const override { return MapObjectKind::kPet; }
  void Draw(int32_t viewX, int32_t viewY) override;
  void DrawTexts(int32_t viewX, int32_t viewY) override { DrawOverlay(viewX, viewY); }
  void DrawName() override;
  // The bubble and, for the own pet back from an errand, the return face and remark.
  void DrawOverlay(int32_t viewX, int32_t viewY);
  // The name coloured by satiety (others' pets count as fed); the own pet's satiety and fatigue.
  void DrawInfo(int32_t viewX, int32_t viewY);
  // The stage's glow, centred on the screen point, blended brighter-wins into the frame picture;
  // the animation frame's parity picks the picture. Nothing at stage 0, off the own man's map or
  // before the glow pictures are loaded.
  void DrawGrowthAura(int32_t stage, int32_t x, int32_t y) const;

  // ---- Errands (pet.cpp) ----
  // Whether the job begun at jobStart (ms) has run its time; once done, a pending report
  // restarts the stopwatch.
  bool IsJobDone(uint32_t jobStart);
  // The own man's pet at each drawing: a finished job is reported every 3 s until the server
  // ends it.
  void ReportFinishedJob(uint32_t jobStart);

  int32_t kind = 0;  // 52001 .. 52019
  int32_t money = 0;
  std::string name;
  int32_t figure = 0;  // sprite 20500 .. 20518, 0 draws nothing
  FollowerWalk walk;
  uint8_t moving = 0;
  // Copies of the selected record's values, written by the record setters.
  uint8_t taming = 0;
  int32_t growth = 0;
  uint8_t satiety = 0, fatigue = 0, learning = 0, strength = 0, stamina = 0, speed = 0;
  uint8_t moodValue = 0, mood = 0, growthPoints = 0;
  int32_t jobSkill = 0;
  std::array<int32_t, 6> lifeSkills{};  // experience of life skills 1 .. 6
  uint32_t standingFrameDelay = 120;
  TalkBubble bubble;
  uint16_t nameColour = 0;
  int32_t placeX = 30, placeY = 30, placeZ = 0;
  uint32_t conditionTime = 0;
  uint32_t conditionInterval = kConditionInterval;

  // The job: a fixed-length one (ready once the server says so) or one of a life skill.
  uint8_t fixedJob = 0;
  uint8_t fixedJobReady = 0;
  std::array<uint8_t, 6> skillJobs{};  // one flag per life skill 1..6
  uint32_t jobTimeDone = 0;            // ms already worked before jobStart
  NqvTime_New stopwatch;               // the errand timer
  uint8_t notify = 1;                  // an errand report is due

  uint8_t onErrand = 0;  // sent on its errand from the status window
  int32_t errandCounter = 0;
  uint8_t extraBag = 0;     // 1 while it carries the pet backpack
  uint8_t goodSpirits = 0;  // it came back in good spirits
  uint8_t returnFaceShown = 0;
  uint32_t returnTime = 0;
  uint8_t outWandering = 0;
  uint8_t returning = 0;
  uint8_t outOfView = 0;
  uint8_t workingAway = 0;  // not drawn, no condition messages
  uint8_t training = 0;     // away at its job training

 private:
  // One step of the errand's wandering: onwards in its facing over the walk grid, out of view
  // at the grid's edges or when stuck.
  void Wander();
  // How long the job lasts in all, in ms.
  uint32_t JobLength() const;

  Twb_Man& owner_;
};
