// Every character of the current map, by id, with the own character in slot 0. The server's
// messages add, find and remove men; a scene change saves the own man's state, clears the table
// and rebuilds him; the chat and the requests ask which other men are near.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "gfx/wb_pic.h"
#include "world/men/man.h"
#include "world/men/man_overlays.h"
#include "world/role/slot_ids.h"

class Twb_ManManager {
 public:
  static constexpr int32_t kCapacity = 2800;
  // GetVisibleManIds lists at most this many in battles, mini-games and ship building.
  static constexpr size_t kNearLimit = 250;

  // The own role's id: AddOwnMan and RebuildOwnMan add his man.
  explicit Twb_ManManager(int32_t ownRoleId);

  // The slot whose man has the id; -1 when none.
  int32_t GetIndexById(int32_t id) const;
  // Nothing for an index outside 0 .. used count - 1 or an empty slot.
  Twb_Man* GetMan(int32_t index) const;
  Twb_Man* GetManById(int32_t id) const { return GetMan(GetIndexById(id)); }
  // The slot for the id: the slot of the man holding it (not free), else the first empty slot
  // at or below the used count (free); index -1 when all slots hold other men.
  struct Slot {
    bool free = false;
    int32_t index = -1;
  };
  Slot FindSlot(int32_t id) const;
  // The index of the man with the id, created when needed: the player record is linked and the
  // war god's man plays timed effect 7. -1 when the table is full.
  int32_t AddMan(int32_t id);
  // Frees the man, who leaves his walking group first (the group of a leader goes); the used
  // count drops past the empty slots below him when he was the highest.
  void RemoveMan(int32_t id);
  // Adds the own role's man (slot 0 of an empty table) and keeps him as the own man.
  void AddOwnMan();

  // The scene change: the own man's step, timed mark and skill show are carried over while
  // the table is cleared, and come back on the own man rebuilt at (x, y).
  void SaveOwnManAndClear();
  void RebuildOwnMan(int32_t x, int32_t y);
  // Before a change into or out of map 8119: the own man's horse (kind, name, food, value,
  // whether he rides it) is kept to be given back on the rebuilt own man.
  void KeepHorseForChange();

  // The own man's facing while he walks; -1 otherwise.
  int32_t OwnWalkDirection() const;
  // The other men that count as near: in battles, mini-games and ship building those on the own
  // man's map within 400 x 300 pixels of him (at most 250); elsewhere the men of the map's
  // draw list (at most 251). Coach riders are never near.
  std::vector<int32_t> GetVisibleManIds() const;
  // The other men on the own man's map less than dx pixels left or right and dy up or down of
  // him, at most `limit`; coach riders are left out.
  std::vector<int32_t> ManIdsAround(int32_t dx, int32_t dy, size_t limit) const;

  // ---- Drawing (man_draw_list.cpp) ----
  // The men on the own man's map near the view, into the map's draw list at their foot points:
  // a normal map takes (view x - 45, view y) to (view x + 845, view y + 630), the scene,
  // zone and home modes (view x - 60, view y) to (view x + 860, view y + 660).
  void AddMenToDrawList(int32_t viewX, int32_t viewY);
  // The ride view's share: the known, visible passengers of the own role's vehicle inside the
  // screen's (0, 0)-(800, 540) on carts and coaches, or the men's rectangle of scene maps around
  // (x, y) on ferries; the child of each passenger not left out goes with him.
  void AddCartPassengersToDrawList(int32_t x, int32_t y);
  // Steps the shared animation counters once their time has passed: the general frame 0..5,
  // the ranking frames 5..12 while the player manager's special id is set, the divine frame.
  void StepCounters(uint32_t now);
  // The picture of a status kind with an icon; -1 for others or when it is missing.
  int32_t StatusPicture(int32_t kind) const;

  uint8_t generalFrame = 0, divineFrame = 0;
  std::array<uint8_t, 3> rankingFrames = {5, 5, 5};
  uint8_t unionFrame = 1;  // 1..16 while the ranking union names its champion
  uint32_t generalFrameTime = 0, divineFrameTime = 0, unionFrameTime = 0;
  std::array<uint32_t, 3> rankingFrameTimes{};
  // The sheet worn by the n-th ranking holder (0..2) in a scene mode, and the union champion's.
  const Twb_Mem8bit& RankingSheet(size_t n, uint8_t sceneMode) const;
  const Twb_Mem8bit& UnionSheet() const { return unionSheet_; }

  // ---- Marks (man_hit_marks.cpp) ----
  // The projectiles' hits on the man of a slot (shot types 13 and 21): a rising picture for
  // 15 s, a large effect for 10 s, each of the manager's hit variant.
  void ShowShellHitMark(int32_t index);
  void ShowKongFuHitMark(int32_t index);
  // The marked player's ground ring on the man of the id (nothing when absent), and its end.
  void SetMarkedPlayerEffect(int32_t manId);
  void ClearMarkedPlayerEffect(int32_t index);

  // ---- The couple's affection act (man_affection.cpp) ----
  // The man of the slot starts the act: a ring of eight points around him to climb along, the
  // whirl picture under him, the climb as long as the own role's value / 50 seconds (the own
  // man) or 10000 seconds.
  void StartAffection(int32_t index);
  // Man b joins man a's act (a starts it when neither is in one; the two swap when only b is);
  // both climb as long as the shorter of the two. Nothing when both are in it or one is absent.
  void PairAffection(int32_t idA, int32_t idB);
  // Both come down from where they are; when one of the two is absent or not in the act, both
  // leave it at once (the own man's value of the act goes to 0 if his climb was running).
  void EndAffection(int32_t idA, int32_t idB);
  void ClearAffection(int32_t index);
  // The whirl picture of the act, loaded with the hearts when an act first starts.
  const Twb_Mem8bit& WhirlPicture();
  // Hit marks 1..6 and the marked player's glow, loaded when first asked for; without pixels
  // when missing or for other numbers.
  const Twb_Mem8bit& HitMark(int32_t n);
  const Twb_Mem8bit& MarkedGlow();
  uint8_t hitVariant = 0;  // the kind of the next hit's mark

  // A removed player record: the men that showed it lose it.
  void ForgetPlayer(const Twb_Player* record);
  // The man's pregnancy mark set, its picture shown from now; nothing when he is not on the map.
  void ShowPregnancyMark(int32_t id);
  void HidePregnancyMark(int32_t id);

  int32_t ManCount() const { return manCount_; }
  int32_t UsedCount() const { return usedCount_; }

  // ---- Walking (man_walk.cpp) ----
  // Every man's step of the tick, then the own man's next leg.
  void Update();
  // The own man's next leg once he stands: the next run of the path, the exact point last.
  void ContinuePath();
  // A ground click on a normal map (16-pixel cells) and on a scene map (20-pixel cells): a path
  // over the window of the view, its first leg walked at once and sent.
  void ClickWalkMap(int32_t x, int32_t y);
  void ClickWalkScene(int32_t x, int32_t y);
  // The server's order to walk to a point: the window centred on both ends.
  void ServerWalkMap(int32_t x, int32_t y);
  void ServerWalkScene(int32_t x, int32_t y);
  // A ground click, or the server's point, on the layout of a zone or home (scene modes 6 and
  // 8): a path over 28 x 28 layout cells from the view's, walked from waypoint to waypoint.
  void ClickWalkLayout(int32_t x, int32_t y);
  // The armed leap: sent when the target cell lies within the range; disarms either way.
  void ClickLeap(int32_t x, int32_t y);
  // The range the own role's light-body art gives by its kind and level; 0 with the player
  // told so.
  uint8_t GetLeapRange() const;
  // While the leap is armed: the range (computed once) as tinted cells around the own man; a
  // range of 0 disarms.
  void DrawLeapRange(int32_t viewX, int32_t viewY);
  // Whether the own man can walk up to the man, on normal and scene maps and on the layouts of
  // zones and homes.
  bool CanReachMan(int32_t id) const;
  bool CanReachManObject(const Twb_Man* man) const;
  // Whether a placed map object's blocker covers the 16-pixel cell.
  bool IsItemNpcBlocked(int32_t column, int32_t row) const;

  Twb_Man* ownMan = nullptr;
  // The sheets of the timed-effect kinds 1-7 (at 0-6).
  std::array<EffectSheet, 7> effectSheets{};
  // The status icons 1-6 (32 x 32 frames side by side, owned by whoever loaded them; none draws
  // nothing) and the frame they all show.
  std::array<const Twb_MemSur*, 6> statusIcons{};
  uint8_t iconFrame = 0;
  // The next leg of the own man's click path; -1 or 0 none.
  int32_t pathStep = -1;
  int32_t pathTargetX = 0, pathTargetY = 0;         // the clicked point, walked last
  int32_t pathOriginColumn = 0, pathOriginRow = 0;  // the path window's first cell
  uint8_t leapArmed = 0;
  uint8_t leapRange = 0;  // cells

 private:
  // What the own man takes across a scene change.
  struct Carried {
    int32_t step = 0;  // 0 none
    int32_t timedMarkKind = 0;
    uint32_t timedMarkTime = 0, timedMarkDuration = 0;
    ManSkillShow skillShow;
    int32_t carriageKind = 0;   // the first carriage's, 0 none
    int32_t mercenaryKind = 0;  // the named carriage's, 0 none
    int32_t petKind = 0;        // 0 none
  };
  struct KeptHorse {
    bool kept = false;
    int32_t kind = 0;
    std::string name;
    int32_t food = 0;
    uint32_t value = 0;
    uint8_t riding = 0;
  };

  // The marks' pictures, loaded on first use.
  struct MarkPictures {
    std::array<Twb_Mem8bit, 6> hitMarks;
    Twb_Mem8bit glow;
    std::array<Twb_Mem8bit, 2> hearts;  // "mLheart2" (the whirl), "mLheart1"
    Twb_Mem8bit none;                   // what other numbers answer
  };

  void FreeSlot(int32_t index);
  void LoadStatusPictures();
  void LoadRankingSheets();
  void LoadEffectSheets();
  // The next waypoint of a layout walk once the own man stands.
  void ContinueLayoutPath();
  MarkPictures& Marks();

  int32_t ownRoleId_;
  Carried carried_;
  KeptHorse keptHorse_;
  std::array<int32_t, 8> statusPictures_{};  // kinds 2, 3, 4, 5, 6, 11, 13, 15
  std::unique_ptr<Twb_PlainPic> leapTile_;
  std::array<Twb_Mem8bit, 6> rankingSheets_;  // normal maps' three, then the scene modes'
  Twb_Mem8bit unionSheet_;
  std::array<Twb_Mem8bit, 7> effectPictures_;  // the timed-effect animations the sheets show
  std::unique_ptr<MarkPictures> marks_;
  int32_t manCount_ = 0;
  int32_t usedCount_ = 0;
  std::array<std::unique_ptr<Twb_Man>, kCapacity> slots_;
  SlotIds ids_;
};

inline Global<Twb_ManManager> ManManager;

// The own man while the character manager holds him; nothing otherwise.
inline Twb_Man* GetOwnMan() {
  return ManManager ? ManManager->ownMan : nullptr;
}

// The own man's map; 0 while there is no own man.
inline uint16_t OwnManMap() {
  const Twb_Man* own = GetOwnMan();
  return own ? own->map : 0;
}
