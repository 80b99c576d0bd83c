// A non-player character of the current map: a shopkeeper, quest giver, guard or statue, made
// from one of the map's event objects and its record in the NPC table. It stands, patrols or
// roams round its home, shows speech bubbles and chatter lines, and is drawn by the map view.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "world/scene/map/map_drawable.h"

class Twb_NPC final : public MapDrawable {
 public:
  static constexpr int32_t kChatterLines = 10;

  // ---- Movement (npc_move.cpp) ----
  // Once a tick while visible: walk, animation, bubble and chatter.
  void Update();
  // The next walk target by MoveKind: point B and home in turn, or a random point round home.
  void ChooseTarget();
  // The facing 0 (up) .. 7 (up-right, anticlockwise) of the way from one point to another; 4
  // for equal points.
  static uint8_t GetFacing(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);
  // Stands where it is (used when the NPC is hidden).
  void Stop();
  // Shows a speech bubble, to the side of the NPC that faces the screen's middle.
  void Say(const std::string& text);

  // Visible from scratch by the map, the hour and step, and the server-run activities and hunts.
  void ComputeVisible();

  // ---- Drawing (npc_draw.cpp) ----
  MapObjectKind DrawKind() const override { return MapObjectKind::kNpc; }
  void Draw(int32_t viewX, int32_t viewY) override { DrawFigure(viewX, viewY); }
  void DrawTexts(int32_t viewX, int32_t viewY) override;  // bubble, then chatter
  void DrawName() override;
  // The figure at its foot point less the view: walking or standing, three quarters on normal
  // maps; in scene maps "战役进行中" over an NPC in battle.
  void DrawFigure(int32_t viewX, int32_t viewY);
  void DrawBubble(int32_t viewX, int32_t viewY);
  void DrawChatter(int32_t viewX, int32_t viewY);
  // School title, then the name in its colour (a game master sees the NPC's number after it);
  // the statues' champion or organisation; the name is a hit area for the mouse. Training
  // signs add their recommendation.
  void DrawLabel(int32_t viewX, int32_t viewY);
  // The statue's lines under its name from `top`; the top of what follows.
  int32_t DrawStatueLines(int32_t left, int32_t top) const;
  // The school title of a `School` value; empty for values without one.
  static std::string_view SchoolTitle(uint8_t school);
  // White above 350, cyan below -350, yellow between.
  uint16_t LabelColour() const;

  // ---- Click (npc_select.cpp) ----
  // The player clicked the NPC: nothing while the own role rides a cart or within 800 ms of
  // the last accepted click; then the map's and the hunt's special cases, the war requests, the
  // composition stations, and by the cursor's kind its scripted events or a fight.
  void DoSelect();
  static constexpr uint32_t kSelectGapMs = 800;

  // NPC 41288 stands as a statue: object ids 38, 39 and 36 show the champion, runner-up and third
  // (ranks 0..2), object ids 13, 14 and 37 the ranking's organisation.
  static constexpr uint16_t kStatueNpc = 41288;
  static int32_t ChampionRank(uint16_t objectId);  // -1 for the other objects
  static bool OrgStatueObject(uint16_t objectId);

  // Copies the fields of table record `index`; an index beyond the table is refused.
  void LoadTableRecord(uint16_t index);
  // Martial-art slot n (0 .. 15) of the table record: the art (0 none) and its level, the level
  // a teaching NPC teaches it to.
  struct ArtSlot {
    uint16_t art = 0, level = 0;
  };
  static constexpr size_t kArtSlots = 16;
  ArtSlot ArtSlotAt(size_t n) const;

  uint16_t ObjectId = 0;  // the event object this NPC stands for
  uint16_t NpcNo = 0;     // the key into the NPC table
  int32_t X = 0, Y = 0;   // the foot point, map pixels
  uint8_t Facing = 4;
  uint8_t Visible = 0;
  uint8_t MoveKind = 0;  // 0 stands, 1 patrols home - point B, 2..5 roam round home
  int32_t HomeX = 0, HomeY = 0;
  int32_t PointBX = 0, PointBY = 0;
  // The fourth bytes are the first and last game hour of an hour window.
  std::array<uint8_t, 5> ShowFrom{}, ShowUntil{};
  uint8_t WalkState = 0;  // 0 standing, 1 walking
  int32_t BubbleDX = 0, BubbleDY = 0;
  uint8_t BubbleOn = 0;
  uint32_t BubbleTime = 0;
  std::string BubbleText;
  int32_t TargetX = 0, TargetY = 0;
  int32_t Speed = 150;     // pixels per 2000 ms
  uint32_t FrameTime = 0;  // the last standing frame; also when the current walk began
  uint32_t WalkFrameTime = 0;
  uint32_t ArriveTime = 0;
  int32_t RestTime = 0;      // ms of rest before the next walk
  uint32_t FSelectTime = 0;  // the last accepted click
  int32_t StartX = 0, StartY = 0;
  uint8_t Frame = 0;             // 0 .. 7
  uint16_t FrameInterval = 120;  // 0 stops the walking animation
  uint8_t CounterIndex = 0;      // 1..24 on the training ground, 0 none
  uint8_t InBattle = 0;
  uint8_t EventState = 0;  // the state byte scripted events set
  std::string Name;

  // The table record's fields this system reads; the whole record is kept for the subsystems
  // that read NPC records (battle, events).
  std::array<uint8_t, 214> TableFields{};  // bytes 23 .. 236 of the record
  uint16_t Picture = 0;
  uint16_t AltPicture = 0;  // the ghost-hunt look
  uint8_t School = 0;
  int16_t NameColour = 0;

  int32_t ChatterTextId = 0;
  std::string ChatterLine;
  uint32_t ChatterTime = 0;
  std::array<std::string, kChatterLines> ChatterLines;

 private:
  // One walking step; true when the walk ended the tick (arrived in place, too far, blocked).
  bool Walk(uint32_t now);
};
