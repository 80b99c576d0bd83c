// A roaming monster of the current map, made from the map's monster list and its NPC table
// record: it rests and roams round its home point, asks the server for an encounter when the own
// man comes near, and chases the man the server names; a monster that reaches the own man runs
// its event object's events, one that loses him asks to be released.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "world/scene/map/map_drawable.h"

class Twb_Man;

class Twb_Hunter final : public MapDrawable {
 public:
  // 0 resting, 1 released (waiting for the server), 2 roaming, 3 encounter asked, 4 chasing,
  // 5 caught (its events running), 6 marked, 7 gone.
  enum State : uint8_t {
    kResting,
    kReleased,
    kRoaming,
    kEncounterAsked,
    kChasing,
    kCaught,
    kMarked,
    kGone
  };
  static constexpr uint16_t kIdleFrameMs = 120, kChaseFrameMs = 90;

  Twb_Hunter();

  // The ghost keepers 55001-55004 keep their own look in the ghost hunt.
  static bool IsGhostKeeper(uint16_t npcNo) { return npcNo >= 55001 && npcNo <= 55004; }
  // Copies the fields of NPC table record `index`; an index beyond the table is refused.
  void LoadTableRecord(uint16_t index);

  // ---- Movement (hunter_move.cpp) ----
  // Once a tick while visible: animation, then the step of the state.
  void Update();
  // A random point round home, moved to a free standing cell and, from outside the home box,
  // brought back along the straight cell line.
  void ChooseTarget();
  // The chased man on the map; nothing without one.
  Twb_Man* ChaseTarget() const;
  // The next point on the way to the chased man.
  void PlanChase();
  // Visible by the game hour and the monster list's hour window.
  void ShowByHour();
  void Stop();
  // The request of release (131): state 1 until the server answers.
  void SendRelease();

  // ---- Click and drawing (hunter_draw.cpp) ----
  // A click with a fight cursor (kinds 2 and 10): the monster's events start and the other
  // monsters chasing the own man let him go; nothing in states 5 to 7.
  void OnClick();
  MapObjectKind DrawKind() const override { return MapObjectKind::kHunter; }
  void Draw(int32_t viewX, int32_t viewY) override { DrawFigure(viewX, viewY); }
  void DrawEffects(int32_t viewX, int32_t viewY) override { DrawMark(viewX, viewY); }
  void DrawName() override;
  void DrawFigure(int32_t viewX, int32_t viewY);
  // School title, then the name in its colour.
  void DrawLabel(int32_t viewX, int32_t viewY);
  // The spinning mark over a monster in state 6.
  void DrawMark(int32_t viewX, int32_t viewY);

  // The chased man's id, 0 none; looked up each tick, so a man who left is never reached.
  int32_t ChaseTargetId = 0;
  uint16_t HunterNo = 0;  // its record in the map's monster list; the server's number
  uint16_t NpcNo = 0;
  uint16_t TableValue = 0;  // NPC table byte 23
  uint16_t Picture = 0;
  std::string Name;
  int32_t X = 0, Y = 0;  // the foot point, map pixels
  int32_t TargetX = 0, TargetY = 0;
  int32_t WalkSpeed = 200;   // pixels per 2000 ms while roaming
  int32_t ChaseSpeed = 330;  // and while chasing
  uint32_t WalkStartTime = 0;
  uint32_t FrameTime = 0;
  uint32_t StateTime = 0;
  int32_t RestTime = 0;
  uint32_t ContactTestTime = 0;
  uint32_t ContactTime = 0;  // the last encounter with the own man
  uint32_t EffectTime = 0;
  int32_t EffectFrame = 0;
  int32_t StartX = 0, StartY = 0;
  int32_t ChasedX = 0, ChasedY = 0;  // where the chased man stood when the chase was planned
  uint8_t State = kResting;
  uint8_t Facing = 4;
  uint8_t Frame = 0;
  uint16_t FrameInterval = kIdleFrameMs;  // 0 stops the animation
  uint8_t Visible = 0;
  int32_t HomeX = 0, HomeY = 0;
  // The fourth bytes are the first and last game hour of the hour window; 255 first: always.
  std::array<uint8_t, 5> ShowFrom{}, ShowUntil{};
  std::array<uint8_t, 214> TableFields{};  // bytes 23 .. 236 of the NPC table record
  uint8_t School = 0;
  int16_t NameColour = 0;
  uint16_t ObjectIndex = 0;  // its event object: the condition test and the events
  int32_t AltPicture = 0;    // the ghost-hunt look

 private:
  // The steps of Update by state.
  void Rest(uint32_t now, int32_t rest);
  void Roam(uint32_t now);
  void Chase(uint32_t now, Twb_Man& chased);
  // Reached the own man: its events start when its object allows, else it lets him go.
  void Catch();
  // Starts the events: caught, the manager's triggered monster, the others let the own man go.
  void StartEvents();
  void CheckEncounter(uint32_t now);
  // The point on the walk from start to target after `elapsed` ms at `speed`; false when it
  // lies on a blocked cell (tested only when `testBlocked`).
  bool WalkPoint(uint32_t elapsed, int32_t speed, bool testBlocked, int32_t& x, int32_t& y) const;
};
