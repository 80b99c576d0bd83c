// A man's pet, Tvwo_Pet: the small creature that walks beside him, talks in a bubble now and
// then, glows by its growth stage at night and can be sent on jobs. The values of the own role's
// pet that is out (growth, satiety, mood, sickness, speed, life skills) are the role's, in
// PetValues; the pet object holds what belongs to the creature on the map.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/stopwatch.h"

// The own role's pet that is out, as the server last told it.
struct PetValues {
  uint8_t sickness = 0;  // 1 sick
  uint8_t satiety = 0;
  uint8_t mood = 0;  // 2 happy, 3 angry, 4 sad, others normal
  int32_t growth = 0;
  uint8_t speed = 0;
  std::array<uint8_t, 6> lifeSkillLevels{};  // life skills 1..6
  // The value of each life skill's level, which sets how long a job of that skill takes.
  std::array<uint8_t, 6> lifeSkillValues{};
};

// The own role's pet that is out; all zero without an own role.
const PetValues& OwnPetValues();
// 0 below growth 10000, then 1, 4 (from 40000), 3 (from 80000) and 2 (from 100000).
int32_t GetPetGrowthStage();

class Tvwo_Pet {
 public:
  explicit Tvwo_Pet(int32_t ownerManId) : ownerId(ownerManId) {}

  // The line the pet says next: the own man's pet by its condition, a random one of the row;
  // others by their type. Empty for a type without lines.
  std::string ChooseSpeechLine() const;
  // The stage's glow, centred on the screen point, blended brighter-wins into the frame picture;
  // the frame counter's parity picks the picture. Nothing at stage 0, off the own man's map or
  // before the glow pictures are loaded.
  void DrawGrowthAura(int32_t stage, int32_t x, int32_t y) const;
  // Whether the job begun at jobStart (ms) has run its time; once done, a pending notice
  // restarts the stopwatch.
  bool IsJobDone(uint32_t jobStart);
  // The own man's pet at each drawing: a finished job is reported every 3 s until the server
  // ends it.
  void ReportFinishedJob(uint32_t jobStart);

  int32_t ownerId = 0;  // the man who owns the pet
  int32_t type = 0;     // 52001-52007 and 52011-52019 are known
  std::string name;
  int32_t x = 0, y = 0;  // map pixels
  uint32_t frameCounter = 0;

  // The job: a fixed-length one (ready once the server says so) or one of a life skill.
  uint8_t fixedJob = 0;
  uint8_t fixedJobReady = 0;
  std::array<uint8_t, 6> skillJobs{};  // one flag per life skill 1..6
  uint32_t jobTimeDone = 0;            // ms already worked before jobStart
  NqvTime_New stopwatch;
  uint8_t notify = 0;

  // What the pet windows read and set on the own man's pet.
  int32_t figure = 0;                   // sprite 20500..20518, 0 none
  std::array<int32_t, 6> lifeSkills{};  // copies of the record's life-skill experience
  uint8_t onErrand = 0;                 // sent on its errand from the status window
  int32_t errandCounter = 0;
  uint8_t extraBag = 0;  // 1 while it carries the pet backpack

 private:
  bool OwnedByOwnMan() const;
  // How long the job lasts in all, in ms.
  uint32_t JobLength() const;
};
