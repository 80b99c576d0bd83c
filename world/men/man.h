// One character on the map: the own character, another player, or a person the server shows
// like one. It holds where he stands and where he walks, how fast, what he does and which way
// he faces, his link to his player record, and what hangs on him: talk bubble, emotion, marks,
// equipment effects and the skill show. Other subsystems read its fields directly.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "world/men/followers/car.h"
#include "world/men/followers/horse.h"
#include "world/men/followers/pet.h"
#include "world/men/followers/teleport_effect.h"
#include "world/men/man_overlays.h"
#include "world/men/managers/flash_pic.h"
#include "world/scene/map/map_drawable.h"

struct Twb_Player;
class Twb_Group;

// Action states.
inline constexpr uint8_t kManStanding = 0;
inline constexpr uint8_t kManWalking = 1;
inline constexpr uint8_t kManJumping = 4;      // along a parabola over the tilted ground
inline constexpr uint8_t kManTeleporting = 5;  // the teleport effect plays
inline constexpr uint8_t kManSpiralling = 6;   // the affection act's climb and descent

// Facings, screen directions with y growing downwards: 0 up, 1 up-left, 2 left, 3 down-left,
// 4 down, 5 down-right, 6 right, 7 up-right.
inline constexpr uint8_t kFacingDown = 4;

// The status kind of a hidden man: not drawn, no names, his followers hidden.
inline constexpr uint8_t kHiddenStatusKind = 10;

// The game masters' display switch of the characters, kept for the whole run: the display key,
// the repeat key and game-master command 19 flip it for own ids 90..400. No drawing rule reads
// it yet.
inline uint8_t GmCharacterDisplay = 0;

struct ManEquipEffect {
  uint16_t item = 0;
  uint16_t value = 0;
  uint8_t level = 0;
};

struct ManTimedEffect {
  uint8_t active = 0;
  int16_t frame = 0;
  uint8_t once = 0;  // the slot ends after one cycle
  uint32_t frameTime = 0;
};

// A skill effect played at the man.
struct ManSkillShow {
  uint8_t active = 0;
  int32_t dx = 0, dy = 0;
  uint32_t spare = 0;
  uint8_t kind = 0;
  int32_t showId = 0;
  uint32_t startTime = 0;
  uint32_t duration = 0;
};

// The couple's affection act on a man (effects bit 1, action state 6): the eight screen points he
// circles, the climbing turn he is on, the whirl picture's frame and the act's rise time.
struct ManSpiral {
  struct Point {
    uint16_t x = 0, y = 0;
  };
  std::array<Point, 8> points{};
  uint8_t frame = 0, point = 0, frameDelay = 0, height = 0, speed = 0, picture = 0;
  uint32_t frameTime = 0;
  int32_t riseSeconds = 0;  // the climb lasts this long, then he comes down
  uint32_t time = 0;
  uint8_t descending = 0, active = 0;
  int32_t baseX = 0, baseY = 0;  // where the whirl picture stands
  uint8_t ended = 0;             // another man's descent is over: the manager lets him go
};

// A jump (action state 4): where it left the tilted ground and its velocity there, in ground
// units per 5 ms; height grows downwards, so it rises while z is negative.
struct ManJump {
  float groundX = 0, groundY = 0, groundZ = 0;
  float vx = 0, vy = 0, vz = 0;
  int32_t walkTime = 0;  // ms during which the jump shows the walking figure
};

// What the walk-leg step did this frame.
enum class LegStep : uint8_t {
  kMoved,       // moved along the leg (he may have reached the target)
  kEndedAtOnce  // the leg was empty or too long: he stands on the target
};

// The status a man with several shows: the shown one stays while listed and younger than
// 2001 ms, then the next of the list (wrapping) takes its place with the time; an unlisted one
// gives way to the first. 0 for an empty list.
struct ShownStatus {
  int32_t status = 0;
  uint32_t time = 0;
  void Choose(const int32_t* list, int32_t count, uint32_t now);
};

// The advert bubble of a man's carried stall: up to five lines shown in turn beside the stall.
struct ManStallAdvert {
  static constexpr int32_t kLines = 5;
  std::array<std::string, kLines> lines{};  // at most 20 characters each
  uint8_t lineCount = 0;                    // 0: no advert
  uint8_t shownLine = 0;
  uint16_t colour = 0;
  uint32_t lineTime = 0;  // when the shown line last changed
  int32_t x = 0, y = 0;   // the stall's map position
};

class Twb_Man final : public MapDrawable {
 public:
  static constexpr int32_t kDefaultStep = 260;  // speed level 20
  static constexpr int32_t kChildIdOffset = 30'000'000;  // his child's id is his + this

  Twb_Man();

  // The id is set once, by the character manager, which keeps an index of the ids.
  int32_t Id() const { return id_; }

  // ---- Positions, facing, speed and legs ----
  int32_t GetX() const { return x_; }
  int32_t GetY() const { return y_; }
  void SetX(int32_t x) { x_ = x; }
  void SetY(int32_t y) { y_ = y; }
  void SetMap(uint16_t number) { map = number; }
  // The nearest of the eight facings for a move from (x0, y0) to (x1, y1); 4 for no move.
  static uint8_t GetFacing(int32_t x0, int32_t y0, int32_t x1, int32_t y1);
  // Level L: step := L x 14 - 20, at least 20; walk frame delay := 26000 / step, at most 100.
  void SetSpeed(uint8_t level);
  int32_t GetStep() const { return step; }
  // The step walking uses: his own while he walks alone, the slowest of his group's otherwise.
  int32_t GetEffectiveStep() const;
  // Ignored when the state is the current one, so a running animation is not restarted.
  void SetAction(uint8_t state, uint8_t frameNumber, uint8_t frames, uint16_t delay);
  // A walk report: he starts from the midpoint of where he is shown and the reported point.
  void WalkTo(int32_t x, int32_t y, int32_t tx, int32_t ty);
  // The next leg of a click walk or a group walk, from where he stands.
  void StartLeg(int32_t tx, int32_t ty);
  // He stands at (x, y) with the facing; the leg ends there.
  void PlaceAt(int32_t x, int32_t y, uint8_t facingTo);
  // As PlaceAt, turned towards (x, y) from where he stood.
  void PlaceFacing(int32_t x, int32_t y);
  // He stands where he is. For the own man the pending click path is dropped and the stop is
  // reported to the server.
  void StopAtCurrentPosition();
  // Re-bases a running leg on the current position before a speed change.
  void UpdateWalkTime();
  // The walk-leg position at the frame clock, moved only forwards and never past the target.
  // A leg too long to walk puts him on the target; the own man's walked distance grows by 1000.
  LegStep ApplyWalkLeg();
  // A jump from (sx, sy) to (tx, ty) along a parabola over the tilted ground; nothing when the
  // target is where he stands.
  void StartJump(int32_t sx, int32_t sy, int32_t tx, int32_t ty);
  // The step of every frame: the animation frame; the walk leg (another man walking onto a
  // blocked cell stops), the jump, the teleport effect or the affection act; the talk bubble's
  // expiry; the followers; the own man's timed mark.
  void Update();

  // ---- Records and names ----
  // The 90-byte man record of messages 2 and 48 and the 48-byte join record of message 97,
  // read and removed from the front of the data; a shorter record is a RangeError with nothing
  // read or removed.
  void ReadManRecord(std::string& data);
  void ReadJoinRecord(std::string& data);
  // The own man's 50-byte block of the role record of message 30: names, map and position.
  void ReadAppearance(std::string_view block);
  // The prison map dresses every man in the prison figure.
  static constexpr uint16_t kPrisonMap = 3345;
  void SetPrisonLook();
  std::string GetPlayerName() const;
  std::string GetNickname() const;
  void SetPlayerName(std::string_view name);
  // The name as drawn: a first or last character that names may not begin or end with shows as
  // "》", a first or last NUL or space as a line feed; empty without a player record or when the
  // name ends inside a double-byte character. While the connection shows home servers, his
  // server name (cut short) and a space come first.
  std::string GetDisplayName() const;
  // His percentage as the server last sent it to his player record (100 until then; the own
  // man's record is kept the same way); 0 without a player record.
  int32_t GetPercentValue() const;
  uint8_t GetRoleKind() const;
  void SetRoleKind(uint8_t kind);
  uint8_t GetLook() const;
  void SetLook(uint8_t value);

  // ---- Targets and reach ----
  bool IsDuelable() const;
  // -1 for the own man, a man with a status, in a group or in action state 2 or 3; else his id.
  int32_t GetPetTradePartner() const;
  int32_t GetPartnerId() const { return GetPetTradePartner(); }
  int32_t GetAttackTargetId() const;
  int32_t GetStatusTwoTargetId() const;
  int32_t GetIdUnlessStatusTwo() const;
  // Whether the screen point lies within the item's reach of him; false for other items. The
  // caller passes the own role's item in use (InItemReach) or second item in use (InToolReach).
  bool InItemReach(uint16_t item, int32_t sx, int32_t sy) const;
  bool InToolReach(uint16_t item, int32_t sx, int32_t sy) const;
  bool InReachOf(uint16_t item, int32_t sx, int32_t sy) const;

  // ---- Bubble, emotion, marks and effects ----
  // Emotions 0 to 27 with their message-log line; others are ignored.
  void ShowEmotion(uint8_t emotion, int32_t targetId);
  void ShowFightMark();
  // The bubble shows the text with its item links as the items' names, checked against the
  // announced links first when asked.
  void SetTalkBubble(const std::string& text, bool linkCheck);
  // Message 135's states: 1, 2 give kind 1, 3 kind 4, 4 kind 3, 5 kind 2, lasting 1,000,000 ms;
  // any state restarts the mark's time.
  void SetTimedMark(uint8_t state);
  void ClearTimedMark() { timedMarkKind = 0; }
  // The marks of items 37001 .. 37006; any item restarts the mark's time.
  void SetTimedMarkByItem(uint16_t item);
  // The own man's mark that has run its time: item 40333 held free keeps it another round,
  // else it goes and the study request of kind 1 tells the server.
  void ExpireTimedMark();
  // Kinds 1, 3 and 6 are slots 1, 2 and 3; other kinds are ignored.
  void SetManEquipEffect(int32_t kind, uint16_t item, uint16_t value, uint8_t level);
  // The item worn at an equipment place the man shows (1, 3 and the weapon's 6); 0 elsewhere.
  uint16_t WornItemAt(int32_t place) const;
  void ClearManEquipEffect(int32_t kind);
  void ClearAllManEquipEffects();  // slot 3 stays
  void SetSkillShow(int32_t dx, int32_t dy, uint32_t duration, uint32_t startTime, uint8_t kind,
                    int32_t showId);
  // The shows of items 40304 .. 40306 and 58509 .. 58512 (message 158); other items do nothing.
  void StartItemShow(uint16_t item);

  bool IsOwnMan() const;
  uint8_t StatusKind() const { return status & 0x3F; }
  // Another man who joined with an escort is held back from drawing for 2 s after it.
  bool HeldBack() const;

  // ---- Followers (man_followers.cpp) ----
  // Carriage slots 1 (the first carriage), 2 (the named one), 3 and 4.
  static constexpr int32_t kFirstCarriage = 1, kNamedCarriage = 2, kThirdCarriage = 3,
                           kFourthCarriage = 4;
  Twb_Car* Carriage(int32_t slot) const;
  // A carriage of the kind in the slot (the old one freed), placed at him.
  void AttachCarriage(int32_t slot, int32_t kind, std::string_view name = {});
  void DetachCarriage(int32_t slot);
  // A horse of the kind (row 0 .. 5) in place of any other, at him; riders of looks 6 to 8 and
  // 132 to 134 take the kind's second picture.
  void MountHorse(int32_t kind);
  // Frees the horse; a rider walks on at speed level 20.
  void DismountHorse();
  void StartRiding();
  void StopRiding();
  // How many of carriage 1, carriage 2, the horse and carriage 4 follow him.
  int32_t FormationCount() const;
  // Each follower's update: carriages 1, 2, 4, 3, the pet, the horse.
  void UpdateFollowers();
  // Carriages 1, 2, 4, 3 and the pet at their places, the horse (one pixel left of him while
  // he rides it) into the map's draw list.
  void AddFollowersToDrawList();

  // ---- Drawing (man_draw.cpp); nothing at all for status kind 10 ----
  MapObjectKind DrawKind() const override { return MapObjectKind::kMan; }
  // The body at his map position less the view: walking or standing figure, his worn items,
  // the own man's leap range, the timed mark. A rider of a scheduled vehicle shows only in the
  // ride view. Then his skill show plays at him; it stays active while its time runs.
  void Draw(int32_t viewX, int32_t viewY) override;
  void DrawBody(int32_t viewX, int32_t viewY);
  // The animation set of his body: the walking figure while he walks, and in a jump until its
  // walking time has passed, else the standing one; a rider shows the riding sets, and a man on
  // foot plays a set gesture once instead.
  int32_t BodyAction();
  // The overlay passes: emotion (4 s), bubble, status icon, names and titles, fight mark (8 s).
  void DrawEffects(int32_t viewX, int32_t viewY) override;
  void DrawTexts(int32_t viewX, int32_t viewY) override;
  void DrawIcons() override;
  void DrawName() override;
  void DrawTimedIcon() override;
  void DrawOverlays(int32_t viewX, int32_t viewY);
  void DrawTalkBubble(int32_t viewX, int32_t viewY);
  void DrawStatusIcon(int32_t viewX, int32_t viewY);
  void DrawNames(int32_t viewX, int32_t viewY);
  // The names while the own role rides: a rider's (in the ride view only) at his seat, a screen
  // point in carts and coaches; a man on the ground's on the map.
  void DrawNameInCoach();
  void DrawFightMark(int32_t viewX, int32_t viewY);
  // The marks of the effects byte (man_hit_marks.cpp): the rising picture of a shell hit for
  // 15 s, the large effect of a martial hit for 10 s (then their bits go), the marked player's
  // ground ring while its bit is set.
  void DrawRisingEffect(int32_t viewX, int32_t viewY);
  void DrawLargeEffect(int32_t viewX, int32_t viewY);
  void DrawGroundRing(int32_t viewX, int32_t viewY);
  // The affection act (man_affection.cpp): a turn of the climb each tick; the whirl picture's
  // frame and the time of the climb with each drawing, the name beside him while it runs.
  void UpdateSpiral(uint32_t elapsed);
  void DrawSpiral(int32_t viewX, int32_t viewY);
  void DrawSpiralName(int32_t viewX, int32_t viewY);
  // The ranking holders' animated sheets and the union champion's sheet over his figure.
  void DrawRankingSheets(int32_t viewX, int32_t viewY);
  // The worn items whose effects his figure shows; the first is kNoWornEffect for members of
  // sect 10 below rank 1 and of sect 19 below rank 2.
  static constexpr uint16_t kNoWornEffect = 65534;
  std::array<uint16_t, 3> WornEffectItems() const;
  // His statuses for this draw, from the flag bytes (at most 16).
  int32_t BuildStatusList(std::array<int32_t, 16>& list) const;
  // The lines above him from the top: titles, second name, name; each with its colour. A rider
  // of a cart shows fewer: the id, the sect title, the organisation in red, the trade title and
  // his names.
  struct NameLine {
    std::string text;
    uint16_t colour;
  };
  std::vector<NameLine> NameLines(bool inCart = false) const;

  // ---- Fields (times are readings of the frame clock, wb_NowTime) ----
  std::unique_ptr<Tvwo_Pet> pet;  // the pet that follows him; nothing without one
  std::array<std::unique_ptr<Twb_Car>, 4> carriages;  // slots 1 .. 4
  std::unique_ptr<Twb_Horse> horse;
  uint8_t riding = 0;
  uint8_t appearHold = 0;
  uint32_t appearTime = 0;
  int32_t walkFrameDelay = 100;  // ms per animation frame while walking
  uint8_t visible = 1;
  void SetStateByte(uint8_t value) { visible = value; }
  std::string serverName;  // his home server, shown before his name on cross-server maps
  // Cross-server battles: his wins, losses and rank; the own man's battle (table entry 1..500,
  // 0 none).
  int32_t wcgWins = 0, wcgLosses = 0, wcgRank = 0;
  int32_t wcgBattle = 0;
  uint16_t serverNumber = 0;  // his home server 1..200 on the cross-server maps, 0 unknown
  // What events show on him: three display bytes, an event flag and a flag byte (bit 0 a
  // zodiac prize won, announced and cleared at the draw's reveal).
  std::array<uint8_t, 3> eventDisplay{};
  uint8_t eventFlag = 0;
  uint8_t eventFlagByte = 0;
  int32_t bubbleDx = 0, bubbleDy = 0;
  uint8_t bubbleShown = 0;
  uint32_t bubbleTime = 0;
  std::string bubbleText;
  uint16_t map = 0;
  int32_t targetX = 0, targetY = 0;
  int32_t step = kDefaultStep;
  uint32_t legStartTime = 0;
  int32_t legStartX = 0, legStartY = 0;
  uint32_t frameTime = 0;
  uint8_t actionState = kManStanding;  // 2, 3: set by others, never a target or partner
  // In an action set by others (states 2 and 3): not to be attacked, invited or answered.
  bool Busy() const { return actionState == 2 || actionState == 3; }
  uint8_t facing = 0;
  uint8_t frame = 0;
  uint8_t frameCount = 8;
  uint16_t frameDelay = 100;  // 0 stops the animation
  Twb_Group* group = nullptr;
  int32_t groupId = 0;  // the id the group is targeted by: its leader's
  uint8_t groupLeader = 0;
  int32_t goodEvil = 0;
  int32_t killer = 0;
  int32_t emotionPicture = -1;
  uint8_t emotionShown = 0;
  uint32_t emotionTime = 0;
  int32_t emotionFrames = 0;
  uint32_t emotionSpare = 0;
  // The "ptface1" face over him: a set trigger starts it, shown for 15 s.
  uint8_t faceTrigger = 0, faceShown = 0;
  uint32_t faceTime = 0;
  int32_t facePicture = -1;
  uint8_t fightMarkShown = 0;
  uint32_t fightMarkTime = 0;
  int32_t fightMarkPicture = -1;
  uint32_t timedMarkTime = 0;
  uint32_t timedMarkDuration = 0;
  int32_t timedMarkKind = 0;     // 1 .. 4, 0 none
  Twb_Player* player = nullptr;  // owned by the player manager
  std::array<ManEquipEffect, 3> equipEffects{};
  uint32_t recordValue = 0;  // 100 from the man records; the own man's is the role's qi
  uint8_t status = 0;        // low 6 bits the status kind (10 hidden), bits 6 and 7 flags
  uint8_t statusFlags = 0;
  uint8_t factionRank = 0;
  uint8_t rankNumber = 0;
  ManSkillShow skillShow;
  int32_t cart = 0;  // the scheduled cart or coach he rides, 0 none
  uint8_t fixedLook = 0;
  uint16_t fixedFigure = 0;  // drawn instead of his own figure while fixedLook is set
  std::array<ManTimedEffect, 7> timedEffects{};  // slots 1 .. 7
  int32_t bag3Slot = 0;      // the own man: the bag-3 slot of item 48012 or 48015
  uint8_t portableBank = 0;  // the own man: the portable bank of that item is in use
  // The own man: while non-zero the own role's satiety and hydration do not fall.
  int32_t hungerPause = 0;
  uint8_t owlMark = 0;  // a hired owl searches for him
  // The companions the server makes walk beside him: the first follower figure, and the second
  // one of the companions 59000 to 59999; 0 none.
  std::array<int32_t, 2> followerFigures{};
  uint8_t blocking = 0;  // the own man: kept away from encounter areas, NPCs and roaming monsters
  // The timed-effect bytes of the own role's conditions 21 .. 27, drawn as statuses 28, 24, 7, 1,
  // 26, 27, 25; and of conditions 15 and 19, which show statuses 21 and 22 instead of the list.
  std::array<uint8_t, 7> extraStatuses{};
  std::array<uint8_t, 2> forcedStatuses{};
  // The status shown over him: a forced one while its byte is set, else the list's.
  int32_t ShownStatusKind() const {
    return forcedStatuses[0] ? 21 : forcedStatuses[1] ? 22 : shownStatus.status;
  }
  // The pregnancy mark, and the time its picture began to show over him.
  uint8_t pregnancyMark = 0;
  uint32_t pregnancyMarkTime = 0;
  // Bit 3 of statusFlags: he has set up a carried stall.
  static constexpr uint8_t kStallFlag = 0x08;
  ManStallAdvert stallAdvert;
  // The guessing game: the shape he holds (its flag set) and when a timed shape began.
  uint8_t shapeFlag = 0;
  uint16_t shape = 0;
  uint32_t shapeTime = 0;
  // The server's per-man states: two general flags, the battle-linked flag, seven numbered
  // flags the battle reads too, and the seven marks of the strengthening family.
  std::array<uint8_t, 2> stateFlags{};
  uint8_t battleStateFlag = 0;
  std::array<uint8_t, 7> numberedFlags{};
  std::array<uint8_t, 7> marks{};
  uint8_t childFollows = 0;  // his child is with him
  mutable int32_t reportedStep = 0;  // the effective step his child was last told
  uint8_t shipFlag = 0;      // he is on a ship at sea
  int32_t shipId = 0;
  TeleportEffect teleport;
  uint32_t disguiseClock = 0;  // when the blinking disguise last showed its next model
  KongFuShow kongFuShow;
  // What the family messages hang on him: a companion figure, an accessory and a back item by
  // kind, and a status icon 1-6 over his head; 0 none.
  uint8_t companion = 0, accessoryKind = 0, backItemKind = 0, statusIcon = 0;
  // The glow of his special gear and the aura of his rank, with their step times.
  std::array<uint16_t, 2> glowFrames{};
  std::array<uint16_t, 7> auraFrames{};
  uint32_t glowTime = 0, auraTime = 0;
  std::array<TSingleFlashPicDraw, 3> flashDrawers;
  // The hit pose: shown while set, from the pose's time.
  uint8_t hitPose = 0;
  uint32_t poseTime = 0;
  ShownStatus shownStatus;
  uint8_t statusFrame = 0;
  uint32_t statusFrameTime = 0;
  // The bits of the effects byte; the marks share their frame, kind (the picture), lift, frame
  // delay, duration and start.
  static constexpr uint8_t kRisingEffect = 0x01, kSpiralEffect = 0x02, kGroundRing = 0x04,
                           kLargeEffect = 0x10;
  uint8_t effects = 0;
  int32_t effectFrame = 0;
  int32_t effectKind = 0;
  int32_t effectLift = 0;
  int32_t effectFrameDelay = 0;
  uint32_t effectDuration = 0;
  uint32_t effectTime = 0;
  int32_t effectFrameCounter = 0;
  ManSpiral spiral;
  ManJump jump;

 private:
  // The walk leg's step of the frame (man_update.cpp); false when the leg ended at once and
  // the rest of the frame's update is skipped.
  bool UpdateWalk();
  void UpdateJump(uint32_t elapsed);
  // The honours over the titles: founder, the three top players, the war god, the first
  // organisation, the union's leader.
  void AddHonourLines(std::vector<NameLine>& lines) const;
  // The organisation banners and the name and title lines from (x - 40, y - 118) less the origin.
  void DrawNameLines(int32_t viewX, int32_t viewY, bool inCart = false);
  friend class Twb_ManManager;

  // The group id or his id, -1 in action states 2 and 3 or when it is the own man's.
  int32_t TargetAnswer() const;

  // Stores the id and links the player record of that id, adding an empty one when the player
  // is unknown (none when the player table is full).
  void SetId(int32_t id);
  // The player record, linked again (found or added by id) when a removal took it away.
  Twb_Player* LinkedPlayer();
  // What the man record and the join record share: the place at their start and the fields from
  // the first effect item (at sharedAt) on.
  void ReadSharedFields(const char* record, size_t sharedAt);
  // Target, leg start and the clock; walking, facing the target.
  void StartLegFrom(int32_t tx, int32_t ty);
  // The followers sent after a leg to (tx, ty); a click walk's leg leaves the own pet that is
  // away at work where it is.
  void SendFollowers(int32_t tx, int32_t ty, bool fromStartLeg);
  // Carriages 1 and 2 and the pet stand where they are; so does the horse he does not ride.
  void StopFollowers();
  // The spiral's next turn from where he stands: the next point, 2 pixels higher up to the
  // mode's cap; the climb's speed steps down at its heights when `stepSpeed` is set.
  void NextSpiralTurn(bool stepSpeed);
  // His own step, or the slowest of his group's.
  int32_t GroupStep() const;

  int32_t id_ = 0;
  int32_t x_ = 0, y_ = 0;
};
