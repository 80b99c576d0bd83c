// Firework rockets over the map: a rocket rises from a ground point, bursts into a flashing star
// that throws out 50 sparks every 20 centiseconds for four seconds, and the sparks fly outwards,
// fall and burn out. The particles live in a small world of a ground plane and a height (z,
// negative upwards) seen through a fixed tilt. Time is the main loop's clock in centiseconds.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/globals.h"

struct TParticle {
  uint16_t sparkColour = 0;  // 1..5, the sheet of a spark; 0 in a rocket
  uint16_t row = 0;          // a spark's row in its sheet; a rocket's colour
  uint16_t state = 0;        // 7 waiting, 5 rising, 6 bursting, 1..4 a spark of that burst type
  uint16_t burstType = 0;    // 1..4, a rocket's; it sets the speed of its sparks
  float x = 0, y = 0, z = 0;
  float verticalSpeed = 0;
  float startX = 0, startY = 0, startZ = 0;
  float vx = 0, vy = 0, vz = 0;  // units per centisecond
  // Clock values in centiseconds: a float would lose centiseconds after about 46 hours.
  double time = 0;  // the state's start
  double age = 0;   // a spark's age in tenths of a second; a rocket's burst time
  float burstHeight = 0;
  int32_t next = -1;  // the next particle of the list
};

class TParticleSystem {
 public:
  static constexpr uint32_t kCapacity = 5000;
  static constexpr uint16_t kRising = 5, kBursting = 6, kWaiting = 7;
  static constexpr float kBurstHeight = -250.0f;

  // Looks its pictures up in the named picture database (none while it does not exist).
  TParticleSystem();

  void Clear();
  // Rockets launched 200 centiseconds apart from random cells of a field around the map point:
  // size 1 is 800 x 400 ground units, any other 400 x 150.
  void StartBurst(int32_t x, int32_t y, int32_t rockets, int32_t size);
  // Appends a waiting rocket; refused at capacity.
  void AddParticle(uint16_t colour, uint16_t burstType, float burstHeight, double launchTime,
                   float x, float y, float z);
  // One step of every particle; every tick of the game scene. A failure while walking the list
  // (a broken link among them) empties it.
  void Update();
  // Every spark and bursting rocket onto the back surface, then the character fireworks. A
  // failure while walking the list empties it.
  void Draw(int32_t viewX, int32_t viewY);
  // The per-frame step of the character fireworks' ten slots.
  void DrawCharFireworks(int32_t viewX, int32_t viewY);
  static double Now();

  uint32_t Count() const { return count_; }
  // The particles in list order.
  std::vector<const TParticle*> Particles() const;

 private:
  int32_t NewRecord();
  void FreeRecord(int32_t index);
  // The record of a list index; std::out_of_range for one outside the records.
  TParticle& Record(int32_t index) { return records_.at(size_t(index)); }
  // Up to 50 sparks of the rocket, linked in a chain; the chain's first and last record, or -1.
  std::pair<int32_t, int32_t> Emit(const TParticle& rocket, double now);
  void UpdateList();
  void DrawList(int32_t viewX, int32_t viewY);

  float floor_ = -100.0f;
  uint32_t count_ = 0;
  int32_t head_ = -1, tail_ = -1;
  std::array<std::pair<float, float>, 360> directions_;  // cos, sin of each whole degree
  std::array<int32_t, 5> sparkPics_;
  std::array<int32_t, 5> flashPics_;
  std::vector<TParticle> records_;  // fixed blocks; the free ones are chained by next
  int32_t free_ = -1;
};

// One for the game scene: created and freed with the scene controller, emptied on map changes.
inline Global<TParticleSystem> ParticleSystem;
