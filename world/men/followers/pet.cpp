/*
 * Walks a man's pet after its owner, gives it lines to say, and for the own man's pet lets its
 * condition sink and reports finished jobs. SetPetFromRecord makes the pet and SetKind fixes its
 * figure and its place beside the owner; FollowTo turns the owner's spot into a target,
 * WalkToPoint starts the leg and Update walks it tick by tick, sending a wandering pet one step
 * further through Wander. Condition values live in wb_Role1, so ConditionTick leaves other men's
 * pets alone. A pet holds a reference to its owner, so it must not outlive him.
 */
#include "world/men/followers/pet.h"

#include <algorithm>
#include <cmath>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "gfx/pixel_routines.h"
#include "gfx/sprites/frame_pics.h"
#include "net/msg_sender.h"
#include "net/requests_pets.h"
#include "ui/ports/chat_port.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/map/path_finders.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/scene_handle.h"

namespace {

// Every row needs exactly this many lines: a missing one would be null, and ChooseSpeechLine
// builds a string from whichever it draws.
constexpr int32_t kSpeechColumns = 7;
// What the own man's pet says: happy, normal, sad, angry, sick, hungry.
constexpr const char* kOwnPetLines[6][kSpeechColumns] = {
    {"你好！你好！", "来！来！来！我们一起玩！", "啦~~啦~~啦~~心情好，唱唱歌。", "祝~~世界和平~~~",
     "主人！我好喜欢你！", "能做你的Q宝，真的好幸福喔！", "主人！主人！我爱你唷！"},
    {"我是最Q的Q宝，要多多爱护我喔！", "你在看我水汪汪的大眼睛吗？", "我看起来可爱吗？", "好困喔",
     "好想出去玩！", "偷偷..睡一下…….", "有没有刺激的事情发生？"},
    {"呜~~呜~~呜~~主人都欺负我！", "今天的天空，看起来特别blue！", "为什么要这样伤害我的心？",
     "我的主人一点都不了解我。", "呜………主人都不让我出去玩！", "唉~~我心里的忧郁，主人都不明白。",
     "!@#$%^&*"},
    {"看什么！想PK吗？", "不要摸我！我会咬人！", "气死我！吼~~吼~~吼~~~~",
     "如果想讨打，你可以再靠近我。", "做你的Q宝真的有够悲哀的~~~", "还吵！小心我咬你喔！",
     "!@#$%^&*"},
    {"我病了！我觉得好难过喔！", "我的头晕晕的！不想吃东西！",
     "我觉得好累！主人我们可不可以休息一下？", "呜~~~都是主人没照顾好我，害我生病了！",
     "不要跟我说话,我不舒服", "医生呢? 医生在那里", "!@#$%^&*"},
    {"我好饿！我好饿！", "我好几餐没吃了！", "咕噜~~咕噜~~Q宝饿饿….",
     "主人！我们什么时候可以吃饭？", "吼~~给我食物，不然咬你！", "主人大大，你今天还没喂我喔！",
     "主人，我还不算胖，为什么不给我吃呢？"},
};
constexpr int32_t kSickRow = 4, kHungryRow = 5, kNormalRow = 1;
constexpr uint8_t kHungryBelow = 50;

// Other men's pets make the sound of their kind.
constexpr int32_t kFirstPetKind = 52001, kLastPetKind = 52007;
// Indexed by kind minus 52001, so 52003 takes the third; the table needs one entry for each kind
// of the range.
constexpr const char* kPetSounds[] = {"？？？",   "呀～呀～呀～", "汪！汪！汪！", "沙..沙..沙...",
                                      "吼！！！", "叽！吱！叽！", "嘶～嘶～嘶～"};
constexpr int32_t kFirstBeastKind = 52011, kLastBeastKind = 52019;
constexpr const char* kBeastSounds[] = {"呼～呼～呼", "呼噜.. 呼噜..", "吼！！！",
                                        "吼！！！",   "嗷！嗷！嗷！ ", "? ? ?",
                                        "呦～呦～呦", "咩..咩..咩...", "沙..沙..沙..."};

// The mood numbers do not follow the rows: 2 is happy, 3 angry, 4 sad, and the rest count as
// normal.
int32_t MoodRow(uint8_t mood) {
  switch (mood) {
    case 2:
      return 0;
    case 3:
      return 3;
    case 4:
      return 2;
    default:
      return kNormalRow;
  }
}

// A fixed-length job runs 22 s; a life-skill job 10 to 278 s by the skill's level and the pet's
// speed, plus 2 s.
constexpr uint32_t kFixedJobMs = 22000;
constexpr int32_t kShortestSkillJob = 10, kLongestSkillJob = 278;
constexpr uint32_t kSkillJobExtraMs = 2000;
constexpr uint32_t kJobReportEveryMs = 3000;

// Where a kind stands beside its owner: its figure and place units (x, y, and the z of a
// facing up or down) for each of its two sides. The second side's scene place belongs to scene
// modes 1 and 6, and to 8 only where `secondSceneIn8`; other modes take `secondOther`.
struct PetPlace {
  int8_t x, y;
};
struct PetPlacement {
  int32_t kind, figure;
  PetPlace first, firstScene;
  PetPlace second, secondScene, secondOther;
  bool secondSceneIn8;
  int8_t z, zScene;
};
constexpr PetPlacement kPlacements[] = {
    {52001, 20504, {20, 10}, {20, 10}, {-20, -45}, {-20, -17}, {-20, -45}, true, 10, 10},
    {52002, 20502, {18, 10}, {18, 10}, {-18, -45}, {-18, -17}, {-18, -45}, true, 10, 10},
    {52003, 20500, {15, 5}, {15, 5}, {-15, -50}, {-15, -15}, {-15, -50}, true, 15, 15},
    {52004, 20501, {15, -25}, {15, 5}, {-15, -75}, {-15, -15}, {-15, -75}, true, 40, 25},
    {52005, 20503, {18, 5}, {18, 5}, {-18, -45}, {-18, -17}, {-18, -45}, true, 20, 20},
    {52006, 20505, {25, 15}, {25, 15}, {-25, -60}, {-25, -20}, {-25, -60}, true, 25, 25},
    {52007, 20506, {15, -26}, {15, 5}, {-15, -80}, {-15, -20}, {-15, -80}, true, 40, 25},
    {52008, 20511, {20, 10}, {20, 10}, {-20, -45}, {-20, -17}, {-20, -45}, true, 10, 10},
    {52009, 20507, {20, 5}, {20, 5}, {-20, -50}, {-20, -17}, {-20, -50}, false, 10, 10},
    {52010, 20508, {20, 10}, {20, 10}, {-20, -45}, {-20, -17}, {-20, -45}, false, 10, 10},
    {52011, 20509, {20, 10}, {20, 10}, {-20, -45}, {-20, -17}, {-20, -45}, false, 10, 10},
    {52012, 20510, {30, -30}, {30, -30}, {-30, -30}, {-25, -17}, {-25, -45}, false, -10, -10},
    {52013, 20512, {23, -35}, {23, -35}, {-25, -35}, {-20, -35}, {-25, -35}, true, 20, 20},
    {52014, 20513, {20, 10}, {20, 10}, {-20, -45}, {-20, -17}, {-20, -45}, false, 10, 10},
    {52015, 20514, {20, 10}, {20, 10}, {-20, -18}, {-20, -17}, {-20, -18}, false, 10, 10},
    {52016, 20515, {20, 10}, {20, 10}, {-20, -45}, {-20, -17}, {-20, -45}, false, 10, 10},
    {52017, 20516, {20, 10}, {20, 10}, {-20, -58}, {-20, -30}, {-20, -45}, false, 10, 10},
    {52018, 20517, {20, 10}, {20, 10}, {-20, -45}, {-20, -17}, {-20, -45}, false, 10, 10},
    {52019, 20518, {15, -25}, {30, 20}, {15, -25}, {30, 20}, {15, -25}, true, 40, 25},
};

bool SceneLike(uint8_t mode) {
  return mode == 1 || mode == 6 || mode == 8;
}

uint8_t PetSceneMode() {
  return SceneCtrl ? SceneCtrl->sceneMode : 0;
}

// The flag for mode 8 matters on the second side only: there 52009 stands at (-20, -50) in mode 8
// but at (-20, -17) in modes 1 and 6.
PetPlace PlaceOfSide(const PetPlacement& p, int32_t side, uint8_t mode) {
  if (side == 0) return SceneLike(mode) ? p.firstScene : p.first;
  if (mode == 0) return p.second;
  if (mode == 1 || mode == 6 || (mode == 8 && p.secondSceneIn8)) return p.secondScene;
  return p.secondOther;
}

// One step of the wanderer by its facing.
constexpr PetPlace kWanderSteps[8] = {{0, -30}, {-40, -30}, {-40, 0}, {-40, 30},
                                      {0, 30},  {40, 30},   {40, 0},  {40, -30}};

}  // namespace

int32_t GetPetGrowthStage() {
  // The stages do not rise with the growth: each band has its own glow.
  const int32_t growth = wb_Role1 ? wb_Role1->GetPetGrowth() : 0;
  // Tested from the top down: 100000 gives 2, 85000 gives 3, 9999 gives 0, for which no glow is
  // drawn.
  if (growth >= 100000) return 2;
  if (growth >= 80000) return 3;
  if (growth >= 40000) return 4;
  if (growth >= 10000) return 1;
  return 0;
}

// An existing pet is reused without Reset, so its condition and job values stay, and an empty name
// keeps the old one. It starts at the owner's own position.
void SetPetFromRecord(Twb_Man& man, int32_t kind, std::string_view name) {
  if (!man.pet) man.pet = std::make_unique<Tvwo_Pet>(man);
  man.pet->SetKind(kind);
  if (!name.empty()) man.pet->name = name;
  man.pet->walk.PlaceAt(man.GetX(), man.GetY(), wb_NowTime);
}

void RemovePet(Twb_Man& man) {
  man.pet.reset();
}

Tvwo_Pet::Tvwo_Pet(Twb_Man& owner) : owner_(owner) {
  Reset();
}

// Kind and name are not touched. The place of 30 by 30 stays in force for a kind that has no row
// in kPlacements.
void Tvwo_Pet::Reset() {
  const uint32_t now = wb_NowTime;
  figure = 0;
  walk = FollowerWalk{};
  walk.frameTime = now;
  moving = 0;
  taming = satiety = fatigue = learning = strength = stamina = speed = 0;
  moodValue = mood = growthPoints = 0;
  growth = jobSkill = money = 0;
  lifeSkills.fill(0);
  standingFrameDelay = 120;
  bubble = TalkBubble{};
  placeX = placeY = 30;
  placeZ = 0;
  conditionTime = now;
  conditionInterval = kConditionInterval;
  stopwatch.Reset();
  notify = 1;
}

bool Tvwo_Pet::OwnedByOwnMan() const {
  return GetOwnMan() == &owner_;
}

void Tvwo_Pet::SetKind(int32_t number) {
  kind = number;
  const auto* row = std::find_if(std::begin(kPlacements), std::end(kPlacements),
                                 [number](const PetPlacement& p) { return p.kind == number; });
  // An unknown number is still stored as the kind, but figure and place stay as they were.
  if (row == std::end(kPlacements)) return;
  const int32_t side = SharedRandom(2);
  const uint8_t mode = PetSceneMode();
  const PetPlace place = PlaceOfSide(*row, side, mode);
  figure = row->figure;
  placeX = place.x;
  placeY = place.y;
  placeZ = SceneLike(mode) ? row->zScene : row->z;
}

// An owner at (500, 400) facing 1, with units (20, 10), draws the pet to (480, 410) on a normal
// map and (460, 420) on a scene map. Negative units put it on the other side. In modes other than
// 0, 1, 6 and 8 it aims at the given point itself.
void Tvwo_Pet::FollowTo(int32_t tx, int32_t ty) {
  const int64_t u = placeX, v = placeY, w = placeZ;
  const uint8_t mode = PetSceneMode();
  int64_t x = tx, y = ty;
  if (mode == 0 || SceneLike(mode)) {
    // Scene maps stand the pet farther out: the units count once more beside and behind.
    const int64_t wide = mode == 0 ? 0 : 1;
    switch (owner_.facing) {
      case 0:
        // Here and for facing 4 the height comes from placeZ instead of placeY: on a normal map
        // placeX 20 and placeZ 10 give 40 left and 15 up.
        x -= (2 + wide) * u, y -= 3 * w / 2;
        break;
      case 4:
        x -= (2 + wide) * u, y -= w;
        break;
      case 1:
      case 5:
        x -= (1 + wide) * u, y += (1 + wide) * v;
        break;
      case 2:
      case 6:
        y += (1 + 2 * wide) * v;
        break;
      default:
        x += (1 + wide) * u, y += (1 + wide) * v;
        break;
    }
  }
  // The sums run in 64 bits and are clamped, so the conversion back cannot overflow.
  WalkToPoint(int32_t(std::clamp<int64_t>(x, INT32_MIN, INT32_MAX)),
              int32_t(std::clamp<int64_t>(y, INT32_MIN, INT32_MAX)));
}

void Tvwo_Pet::WalkToPoint(int32_t px, int32_t py) {
  int32_t tx = 0, ty = 0;
  PlaceFollowerTarget(px, py, tx, ty);
  walk.StartLeg(tx, ty, wb_NowTime);
  moving = 1;
}

void Tvwo_Pet::Stop() {
  walk.Stop(wb_NowTime);
  moving = 0;
}

void Tvwo_Pet::Update() {
  const uint32_t now = wb_NowTime;
  ConditionTick();
  // 40 above the owner's step, so the pet can catch up.
  const int32_t c = owner_.GetEffectiveStep() + 40;
  if (moving) {
    // An empty or overlong leg ends the tick early, with no frame, bubble or wander step until the
    // next one. An overlong leg is not walked: the pet is put at its target.
    if (walk.LegEmpty()) {
      moving = 0;
      return;
    }
    if (walk.LegTooLong()) {
      walk.PlaceAt(walk.targetX, walk.targetY, now);
      moving = 0;
      return;
    }
    if (walk.Advance(c, now)) moving = 0;
  }
  // A faster pet also changes frames faster: c = 200 gives 130 ms a frame. The max keeps the
  // divisor at 1 or more.
  walk.StepFrame(moving ? uint32_t(26000 / std::max(c, 1)) : standingFrameDelay, now);
  bubble.Expire(now);
  if (outWandering && !outOfView) Wander();
}

void Tvwo_Pet::ConditionTick() {
  if (!OwnedByOwnMan() || !wb_Role1) return;
  Twb_Role& role = *wb_Role1;
  const uint32_t now = wb_NowTime;
  if (now - conditionTime > conditionInterval) {
    // Worked out as int and held at 0, since a uint8_t would wrap from 1 to 255.
    if (!workingAway) role.SetPetSatiety(uint8_t(std::max(role.GetPetSatiety() - 2, 0)));
    // At satiety 0 mood and taming lose 1 each per interval, even while the pet works away.
    if (role.GetPetSatiety() == 0) {
      if (role.GetPetMoodValue() > 0) role.SetPetMoodValue(uint8_t(role.GetPetMoodValue() - 1));
      if (role.GetPetTaming() > 0) role.SetPetTaming(uint8_t(role.GetPetTaming() - 1));
    }
    if (!workingAway) {
      const uint8_t fed = role.GetPetSatiety();
      if (fed <= 30) {
        Reach<ChatPort>().AddNotice(name + "需要喂食......", 0);
        if (fed == 0) PetNews(name + "饿到快生病了!", 2);
      } else if (fed <= 50) {
        PetNews(name + "肚子饿了......", 1);
      }
      const int32_t tired = role.GetPetFatigue() * 100 / 200;  // percent of the limit
      if (tired >= 60 && tired <= 89) {
        PetNews(name + "宠物看起来有点疲倦!", 1);
      } else if (tired >= 90 && tired <= 99) {
        PetNews(name + "宠物看起来很累的样子", 1);
        Reach<ChatPort>().AddNotice("宠物需要休息........  宠物需要休息........", 0);
      } else if (tired == 100) {
        PetNews(name + "宠物累到快要生病!", 2);
      }
    }
    conditionTime = now;
  }
  // Runs every tick, not only when the interval is over, so the mood follows a change of its value
  // at once; a negative result leaves it as it was.
  const int32_t moodKind = PetMoodOf(role.GetPetMoodValue());
  if (moodKind >= 0) role.SetPetMood(uint8_t(moodKind));
}

void Tvwo_Pet::Wander() {
  const uint8_t mode = PetSceneMode();
  if ((mode != 0 && mode != 1) || !MapCtrl) return;
  // Normal maps: the ground's 16-pixel cells in the 51 x 39 window; scene maps the scene's
  // 20-pixel cells in the 41 x 31 one; the window starts at the view's cell.
  Twb_FindPath* finder = mode == 0 ? FindPathB.get() : FindPathD.get();
  if (!finder) return;
  const int32_t cell = mode == 0 ? 16 : 20;
  const int32_t farEdge = mode == 0 ? 19 : 15;
  const PetPlace stepBy = kWanderSteps[walk.facing % 8];
  const int32_t aimX = walk.x + stepBy.x, aimY = walk.y + stepBy.y;
  const int32_t originC = MapCtrl->ViewX / cell, originR = MapCtrl->ViewY / cell;
  const int32_t petC = walk.x / cell - originC, petR = walk.y / cell - originR;
  const int32_t aimC = aimX / cell - originC, aimR = aimY / cell - originR;
  if (petC == aimC && petR == aimR) return WalkToPoint(aimX, aimY);
  // A step is at most 40 pixels, or 3 cells of 16, so a pet 3 cells inside the window cannot aim
  // above or left of it. Outside these bounds outOfView ends the wandering, as Update then no
  // longer calls Wander.
  if (petC < 3 || petR < 3 || petC > farEdge || petR > farEdge) {
    outOfView = 1;
    return;
  }
  // The finder is shared with the monsters' paths, so the whole window is written anew before use.
  for (int32_t r = 0; r < finder->height; ++r) {
    for (int32_t c = 0; c < finder->width; ++c) {
      const int32_t column = originC + c, row = originR + r;
      const bool blocked = mode == 0 ? !GroundDrawer || GroundDrawer->TestCellBit(column, row)
                                     : !SceneHandle || SceneHandle->IsBlocked(row, column);
      finder->SetCell(c, r, blocked ? Twb_FindPath::kBlocked : 0);
    }
  }
  finder->LinePath(petC, petR, aimC, aimR);
  const int32_t line = finder->pointCount;
  if (line > 0 && finder->points[size_t(line - 1)] == PathCell{aimC, aimR})
    return WalkToPoint(aimX, aimY);
  if (finder->GetCell(aimC, aimR) == Twb_FindPath::kBlocked) {
    outOfView = 1;
    if (line >= 2) WalkToPoint(aimX, aimY);
    return;
  }
  // Search only tells whether a way exists; the pet still heads straight for the aim. The line's
  // length was read before it, because Search writes its points into the same finder. With
  // neither, the pet stands and tries again next tick.
  if (finder->Search(petC, petR, aimC, aimR) || line >= 2) WalkToPoint(aimX, aimY);
}

std::string Tvwo_Pet::ChooseSpeechLine() const {
  if (OwnedByOwnMan() && wb_Role1) {
    const Twb_Role& role = *wb_Role1;
    // Sickness goes before hunger and hunger before mood; satiety 49 is hungry, 50 is not.
    const int32_t row = role.GetPetSickness() == 1            ? kSickRow
                        : role.GetPetSatiety() < kHungryBelow ? kHungryRow
                                                              : MoodRow(role.GetPetMood());
    return kOwnPetLines[row][SharedRandom(kSpeechColumns)];
  }
  if (kind >= kFirstPetKind && kind <= kLastPetKind) return kPetSounds[kind - kFirstPetKind];
  if (kind >= kFirstBeastKind && kind <= kLastBeastKind)
    return kBeastSounds[kind - kFirstBeastKind];
  // Other kinds, such as 52008 to 52010 between the two ranges, say nothing.
  return {};
}

void Tvwo_Pet::DrawGrowthAura(int32_t stage, int32_t x, int32_t y) const {
  if (stage < 1 || stage > kMaskKinds || !MaskPics || !FramePic) return;
  if (!SceneCtrl || !GetOwnMan() || SceneCtrl->mapNumber != GetOwnMan()->map) return;
  const Twb_PlainPic& glow = MaskPic(stage, int(walk.frame % 2));
  // The glow is centred on x, y and cut to the frame, so that no part outside it is written.
  const auto clipped =
      ClipBlit(FramePic->Width, FramePic->Height, glow.Width, glow.Height, x - glow.Width / 2,
               y - glow.Height / 2, Rect{0, 0, glow.Width, glow.Height});
  if (!clipped || glow.Pixels == nullptr || FramePic->Pixels == nullptr) return;
  MmxBlitMaxDoubled(glow.Pixels, FramePic->Pixels, clipped->source, clipped->x, clipped->y,
                    glow.Pitch, FramePic->Pitch);
}

uint32_t Tvwo_Pet::JobLength() const {
  if (fixedJob != 0) return kFixedJobMs;
  int32_t seconds = 0;
  const auto skill =
      std::find_if(skillJobs.begin(), skillJobs.end(), [](uint8_t flag) { return flag != 0; });
  if (skill != skillJobs.end() && wb_Role1) {
    // Skill levels count from 1, the flags from 0. A sum of 50 gives 50 s, so 52000 ms in all; a
    // sum of 5 gives 500 s, cut to 278, so 280000 ms.
    const int32_t sum = wb_Role1->GetPetLifeSkillLevel(int32_t(skill - skillJobs.begin()) + 1) +
                        wb_Role1->GetPetSpeed();
    // Without skill level and speed the job has no length of its own: the shortest.
    seconds = sum == 0 ? kShortestSkillJob : int32_t(std::lround(2500.0 / sum));
  }
  // No skill job or no role leaves seconds at 0, which the clamp raises to 10, so 12000 ms.
  return uint32_t(std::clamp(seconds, kShortestSkillJob, kLongestSkillJob)) * 1000 +
         kSkillJobExtraMs;
}

// Not a plain test: the first call that finds the job done starts the stopwatch and clears notify,
// so later calls do not start it again.
bool Tvwo_Pet::IsJobDone(uint32_t jobStart) {
  if (fixedJob != 0 && fixedJobReady == 0) return false;
  const uint32_t length = JobLength();
  // The time in jobTimeDone is taken off the length: 15000 of 22000 leaves 7000 to pass since
  // jobStart. The first test keeps the unsigned difference from wrapping.
  const bool done = jobTimeDone > length || wb_NowTime - jobStart > length - jobTimeDone;
  if (done && notify != 0) {
    stopwatch.Start();
    notify = 0;
  }
  return done;
}

void Tvwo_Pet::ReportFinishedJob(uint32_t jobStart) {
  // IsJobDone has to come before Passed because it starts the stopwatch.
  if (!OwnedByOwnMan() || !IsJobDone(jobStart) || !stopwatch.Passed(kJobReportEveryMs)) return;
  // Setting notify again lets the next call restart the stopwatch, so a job that stays done is
  // reported repeatedly, about 3 s apart at the closest.
  notify = 1;
  if (auto* sender = PetSender()) sender->SendPetRoamReport();
}
