/*
 * Picks what a pet says, draws its growth glow and times its jobs. Speech, growth stage and job
 * length read the own role's pet values, which fall back to an all-zero record while no role
 * exists. A job check adds the time worked before jobStart to the time since; reporting builds on
 * that check, and the two pace repeated reports through the notice flag and the stopwatch.
 */
#include "world/pet.h"

#include <algorithm>
#include <cmath>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "gfx/frame_pics.h"
#include "gfx/pixel_routines.h"
#include "net/msg_sender.h"
#include "world/man_manager.h"
#include "world/own_role.h"
#include "world/scene_ctrl.h"

namespace {

// Each row must fill all seven columns: a column left out would be a null pointer, which
// ChooseSpeechLine would turn into a std::string.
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
    {"看什么！想PK吗？", "不要摸我！我会咬人！", "气死我！吼~~吼~~吼~~~~", "如果想讨打，你可以再靠近我。",
     "做你的Q宝真的有够悲哀的~~~", "还吵！小心我咬你喔！", "!@#$%^&*"},
    {"我病了！我觉得好难过喔！", "我的头晕晕的！不想吃东西！", "我觉得好累！主人我们可不可以休息一下？",
     "呜~~~都是主人没照顾好我，害我生病了！", "不要跟我说话,我不舒服", "医生呢? 医生在那里",
     "!@#$%^&*"},
    {"我好饿！我好饿！", "我好几餐没吃了！", "咕噜~~咕噜~~Q宝饿饿….", "主人！我们什么时候可以吃饭？",
     "吼~~给我食物，不然咬你！", "主人大大，你今天还没喂我喔！", "主人，我还不算胖，为什么不给我吃呢？"},
};
constexpr int32_t kSickRow = 4, kHungryRow = 5, kNormalRow = 1;
constexpr uint8_t kHungryBelow = 50;

// Other men's pets make the sound of their type.
constexpr int32_t kFirstPetType = 52001, kLastPetType = 52007;
// Indexed by type minus the first type, so the array needs one entry for each type in the range:
// 52003 gives index 2.
constexpr const char* kPetSounds[] = {"？？？",  "呀～呀～呀～", "汪！汪！汪！", "沙..沙..沙...",
                                      "吼！！！", "叽！吱！叽！", "嘶～嘶～嘶～"};
constexpr int32_t kFirstBeastType = 52011, kLastBeastType = 52019;
constexpr const char* kBeastSounds[] = {"呼～呼～呼", "呼噜.. 呼噜..", "吼！！！",
                                        "吼！！！",   "嗷！嗷！嗷！ ", "? ? ?",
                                        "呦～呦～呦", "咩..咩..咩...", "沙..沙..沙..."};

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

// A fixed-length job runs 22 s; a life-skill job 10 to 278 s by the skill's value and the pet's
// speed, plus 2 s.
constexpr uint32_t kFixedJobMs = 22000;
constexpr int32_t kShortestSkillJob = 10, kLongestSkillJob = 278;
constexpr uint32_t kSkillJobExtraMs = 2000;
constexpr uint32_t kJobReportEveryMs = 3000;

const PetValues kNoPet{};

}  // namespace

const PetValues& OwnPetValues() {
  return wb_Role1 ? wb_Role1->outPet : kNoPet;
}

int32_t GetPetGrowthStage() {
  // The stages do not rise with the growth: each band has its own glow.
  const int32_t growth = OwnPetValues().growth;
  if (growth >= 100000) return 2;
  if (growth >= 80000) return 3;
  if (growth >= 40000) return 4;
  if (growth >= 10000) return 1;
  return 0;
}

bool Tvwo_Pet::OwnedByOwnMan() const {
  return wb_Role1 && ownerId == wb_Role1->roleId;
}

std::string Tvwo_Pet::ChooseSpeechLine() const {
  if (OwnedByOwnMan()) {
    const PetValues& pet = OwnPetValues();
    // Sickness outranks hunger and hunger outranks mood: a sick pet with satiety 10 speaks from
    // row 4, and satiety 50 no longer counts as hungry.
    const int32_t row = pet.sickness == 1           ? kSickRow
                        : pet.satiety < kHungryBelow ? kHungryRow
                                                     : MoodRow(pet.mood);
    return kOwnPetLines[row][SharedRandom(kSpeechColumns)];
  }
  if (type >= kFirstPetType && type <= kLastPetType) return kPetSounds[type - kFirstPetType];
  if (type >= kFirstBeastType && type <= kLastBeastType) return kBeastSounds[type - kFirstBeastType];
  return {};
}

void Tvwo_Pet::DrawGrowthAura(int32_t stage, int32_t x, int32_t y) const {
  if (stage < 1 || stage > kMaskKinds || !MaskPics || !FramePic) return;
  if (!SceneCtrl || !GetOwnMan() || SceneCtrl->mapNumber != GetOwnMan()->map) return;
  const Twb_PlainPic& glow = MaskPic(stage, int(frameCounter % 2));
  // Half the glow's size is taken off to centre it: a picture 64 wide drawn at x 100 starts at 68.
  const auto clipped = ClipBlit(FramePic->Width, FramePic->Height, glow.Width, glow.Height,
                                x - glow.Width / 2, y - glow.Height / 2,
                                Rect{0, 0, glow.Width, glow.Height});
  if (!clipped || glow.Pixels == nullptr || FramePic->Pixels == nullptr) return;
  MmxBlitMaxDoubled(glow.Pixels, FramePic->Pixels, clipped->source, clipped->x, clipped->y,
                    glow.Pitch, FramePic->Pitch);
}

uint32_t Tvwo_Pet::JobLength() const {
  if (fixedJob != 0) return kFixedJobMs;
  const PetValues& pet = OwnPetValues();
  int32_t seconds = 0;
  const auto skill =
      std::find_if(skillJobs.begin(), skillJobs.end(), [](uint8_t flag) { return flag != 0; });
  if (skill != skillJobs.end()) {
    // Only the first flagged skill counts. A sum of 100 gives 25 s, so 27000 ms in all; a sum of 5
    // gives 500 s, cut to 278, so 280000 ms.
    const int32_t sum = pet.lifeSkillValues[size_t(skill - skillJobs.begin())] + pet.speed;
    // Without skill value and speed the job has no length of its own: the shortest.
    seconds = sum == 0 ? kShortestSkillJob : int32_t(std::lround(2500.0 / sum));
  }
  // With no skill flagged, seconds is still 0 here and the clamp raises it to 10, so the job lasts
  // 12000 ms.
  return uint32_t(std::clamp(seconds, kShortestSkillJob, kLongestSkillJob)) * 1000 +
         kSkillJobExtraMs;
}

bool Tvwo_Pet::IsJobDone(uint32_t jobStart) {
  if (fixedJob != 0 && fixedJobReady == 0) return false;
  const uint32_t length = JobLength();
  // The first test guards the unsigned subtraction in the second, which would wrap once
  // jobTimeDone exceeded the length. A fixed job with 20000 ms already worked is done when more
  // than 2000 ms have passed since jobStart.
  const bool done = jobTimeDone > length || wb_NowTime - jobStart > length - jobTimeDone;
  if (done && notify != 0) {
    stopwatch.Start();
    notify = 0;
  }
  return done;
}

void Tvwo_Pet::ReportFinishedJob(uint32_t jobStart) {
  // IsJobDone has to run before the stopwatch is read: on the first check after a report it
  // restarts the stopwatch, which holds the next report back for 3 s.
  if (!OwnedByOwnMan() || !IsJobDone(jobStart) || !stopwatch.Passed(kJobReportEveryMs)) return;
  notify = 1;
  if (MsgSender) MsgSender->SendPetRoamReport();
}
