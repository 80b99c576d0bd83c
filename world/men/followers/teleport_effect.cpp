/*
 * Plays a man's teleport effect from its start to the final request. PlayKongFuEffect loads the
 * pictures, stamps the start time and puts the man in the teleporting state; UpdateTeleportEffect
 * then derives frames, height and phase from the elapsed time, and DrawTeleportingMan shows them.
 * All three share man.teleport, so the start must come first. For the own man,
 * wb_Role1->teleportSent marks that the request has gone out and arms a time-out. The answers to
 * the place and memory questions send their own requests apart from the effect.
 */
#include "world/men/followers/teleport_effect.h"

#include <array>
#include <cmath>

#include "base/file_log.h"
#include "base/id_ranges.h"
#include "base/now_time.h"
#include "gfx/sound_form.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/sprites/mainrole.h"
#include "net/requests_masters.h"
#include "platform/files.h"
#include "platform/sysinfo.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_menu.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/role/rules/battle_running.h"
#include "world/scene/map/map_text.h"

namespace {

// A squared distance, so no root is needed: about 894 map units.
constexpr int64_t kTeleportSoundDistance2 = 800000;
constexpr uint32_t kTeleportGlowMs = 1000, kTeleportRiseEndMs = 2000, kTeleportRisePeriodMs = 3000,
                   kTeleportTimeOutMs = 10000;
constexpr int32_t kTeleportRiseHeight = 100;
// After 15 frames (975 ms) the strip falls back by 12, so frames 3 to 14 repeat.
constexpr uint32_t kTeleportFirstFrames = 15, kTeleportFirstFrameMs = 65, kTeleportLoopBack = 12;
constexpr int32_t kTeleportFirstFrameSize = 150;
constexpr uint32_t kTeleportSecondFrameMs = 100;
constexpr uint8_t kTeleportNoQuickSlot = 255;
constexpr uint16_t kTeleportCaptionColour = 0xFFE0;
constexpr int32_t kTeleportCaptionFont = 16;

// A kind's pictures, sounds, final request and caption.
struct TeleportKind {
  const char* caption;
  const char* archive;
  const char* entry;
  int32_t frameSize;
  uint8_t frames;
  const char* sound;
  uint8_t endRequest;
  uint8_t lastShownFrame;  // the figure shows while the second frame is at most this
  int32_t captionLeft, captionWidth;
};
// The effect's kind is the index here. Kinds 0 and 2 share pictures, sound and request 30, kinds 1
// and 3 share theirs and request 33; a kind past the end plays the first strip alone.
constexpr TeleportKind kTeleportKinds[] = {
    {"九门诀", "pic\\KongFu4.mrg", "242", 180, 16, "391308b", 30, 8, 20, 50},
    {"乾坤诀", "pic\\KongFu.mrg", "002", 150, 12, "391801a", 33, 7, 20, 50},
    {"挪动时空仪", "pic\\KongFu4.mrg", "242", 180, 16, "391308b", 30, 8, 35, 100},
    {"凌波微步", "pic\\KongFu.mrg", "002", 150, 12, "391801a", 33, 7, 20, 80},
};

// A place's number is its position plus one, so inserting or reordering entries changes the
// numbers. 光明顶 stands twice, at 59 and 73; the first match wins, and the second keeps 大燕城 at 74.
constexpr std::array<const char*, 75> kTeleportPlaces = {
    "比武场",   "扬州码头", "西夏",     "大理",     "京城",   "扬州",     "破军",     "贪狼",
    "天魁",     "艮山",     "巽风",     "血刀洞",   "马洞",   "大理洞",   "逍遥洞",   "丐帮洞",
    "天禄洞",   "梅庄洞",   "扬州洞",   "西夏镇",   "大理镇", "京城小镇", "扬州小镇", "百花村",
    "雁阳村",   "绿柳村",   "剑芫村",   "怀湘村",   "天禄村", "梅村",     "欣合村",   "沁扬村",
    "青郎村",   "少林",     "武当",     "峨嵋",     "华山",   "恒山",     "终南山",   "丐帮",
    "血刀",     "星宿",     "灵鹫",     "大兴安岭", "莞香镇", "蝴蝶谷",   "百花谷",   "绝情谷",
    "黑龙潭",   "青城派",   "雪山派",   "崆峒派",   "黑木崖", "剑冢",     "衡山",     "五毒教",
    "嵩山",     "高昌迷宫", "光明顶",   "天鹰教",   "摩天崖", "梅庄",     "泰山",     "药王庄",
    "外国市集", "苗族市集", "回族市集", "明教",     "桃花岛", "大理段氏", "昆仑",     "逍遥",
    "光明顶",   "大燕城",   "五毒城"};

constexpr IdRange kRememberablePlaces[] = {
    {1000, 1000}, {1300, 1305}, {1820, 1868},   {1870, 1889},   {2000, 2000},
    {2611, 2655}, {2800, 2803}, {3000, 3000},   {3300, 3304},   {3611, 3647},
    {3651, 3660}, {4000, 4000}, {4711, 4770},   {5000, 5000},   {6000, 6000},
    {7000, 7000}, {8000, 8000}, {8100, 8106},   {9000, 9000},   {9151, 9151},
    {9350, 9352}, {9851, 9854}, {13000, 13200}, {21000, 21009}, {22000, 22006}};

bool TeleportNearOwnMan(const Twb_Man& man) {
  const Twb_Man* own = GetOwnMan();
  if (!own) return false;
  // Widened before subtracting and squaring: a gap of 50000 squares to 2500000000, more than 32
  // signed bits hold.
  const int64_t dx = int64_t(man.GetX()) - own->GetX(), dy = int64_t(man.GetY()) - own->GetY();
  return dx * dx + dy * dy < kTeleportSoundDistance2;
}

void PlayTeleportSoundNear(const Twb_Man& man, const char* sound) {
  if (TeleportNearOwnMan(man)) PlaySound(sound, false);
}

// The effect ends: the man stands again and the own man's interface takes input.
void EndTeleportEffect(Twb_Man& man) {
  man.teleport.active = 0;
  if (man.IsOwnMan() && MenuHandler) MenuHandler->SetModal(0, nullptr);
  man.actionState = 0;
}

// An archive that is not there is told once per start and ends it; the caller stops.
std::unique_ptr<Twb_MrgFile> OpenTeleportArchive(const char* name, const char* missingText) {
  if (!platform::FileExists(DataRoot + name)) {
    platform::ShowMessageBox(missingText);
    WriteErrorLog(std::string("teleport effect: ") + name + " is missing; the effect is off");
    return nullptr;
  }
  // An archive that exists but throws on opening is only logged, with no message box; the caller
  // sees the same null.
  try {
    return std::make_unique<Twb_MrgFile>(name);
  } catch (const std::exception& failure) {
    WriteErrorLog(std::string("teleport effect: ") + name + ": " + failure.what());
    return nullptr;
  }
}

std::unique_ptr<Twb_Mem8bit> LoadTeleportPicture(Twb_MrgFile& archive, const char* entry) {
  const int index = archive.IndexOf(entry);
  if (index < 0) return nullptr;
  archive.Seek(index, 0);
  auto picture = std::make_unique<Twb_Mem8bit>();
  picture->LoadFromMrg(archive, index);
  picture->SetKeyFlag(1);
  picture->SetColorKey(0);
  return picture;
}

void SendItemTeleport(bool confirmed, const std::string& text, uint8_t value) {
  if (!confirmed || !wb_Role1) return;
  // The place is stored before the request, which carries just the value. An unknown name stores
  // 0, shows the notice and sends nothing.
  wb_Role1->teleportPlace = TeleportPlaceNumber(text);
  if (wb_Role1->teleportPlace == 0) {
    Reach<ChatPort>().AddNotice("您无法传送到此处", 0);
    return;
  }
  if (ManManager && ManManager->GetIndexById(OwnRoleId()) != -1 && MasterSender())
    MasterSender()->SendTeleport(34, value);
}

// The final request of the own man's effect, once.
void SendFinalTeleportRequest(TeleportEffect& effect) {
  // teleportSent lets one request through per start; PlayKongFuEffect clears it for the own man.
  // It is set even without a sender, so the time-out in UpdateTeleportEffect can still end the
  // effect.
  if (!wb_Role1 || wb_Role1->teleportSent != 0 || effect.kind >= std::size(kTeleportKinds)) return;
  if (auto* sender = MasterSender()) sender->SendTeleport(kTeleportKinds[effect.kind].endRequest);
  wb_Role1->teleportSent = 1;
  if (Cursor && Cursor->QuickSlot != kTeleportNoQuickSlot)
    wb_Role1->ClearQuickSlot(Cursor->QuickSlot);
}

void DrawTeleportStripFrame(const Twb_Mem8bit* picture, int32_t frame, int32_t size, int32_t x,
                            int32_t y) {
  if (!picture || !picture->Pixels || !FramePic) return;
  // Frames lie below one another in the strip: frame 3 of size 150 is rows 450 to 600.
  FramePic->DrawAdditiveRectTo(x, y, *picture, Rect{0, frame * size, size, (frame + 1) * size}, 1);
}

}  // namespace

uint8_t TeleportPlaceNumber(std::string_view name) {
  for (size_t i = 0; i < kTeleportPlaces.size(); ++i)
    if (name == kTeleportPlaces[i]) return uint8_t(i + 1);
  return 0;
}

bool IsRememberablePlace(int32_t map) {
  // The bounds must be tested before the cast, which would turn map 66536 into the listed 1000.
  return map >= 0 && map <= 0xFFFF && InRanges(kRememberablePlaces, uint16_t(map));
}

void OnTeleportPlaceTyped(bool confirmed, const std::string& text) {
  SendItemTeleport(confirmed, text, 1);
}

void OnTeleportPlaceTyped3(bool confirmed, const std::string& text) {
  SendItemTeleport(confirmed, text, 3);
}

void OnRememberPlaceAnswer(bool confirmed, int32_t kind) {
  // A refusal clears the memory slot. Kind 1 sends 31; kind 2 sends 34 with value 2, next to the
  // values 1 and 3 of the typed places.
  if (!confirmed) {
    if (wb_Role1) wb_Role1->memorySlot = 0;
    return;
  }
  if (!MasterSender()) return;
  if (kind == 1) MasterSender()->SendTeleport(31);
  if (kind == 2) MasterSender()->SendTeleport(34, 2);
}

void PlayKongFuEffect(Twb_Man& man, uint8_t on, uint8_t kind) {
  TeleportEffect& effect = man.teleport;
  if (on == 0) {
    EndTeleportEffect(man);
    return;
  }
  effect.active = on;
  effect.soundPlayed = 0;
  effect.kind = kind;
  effect.drawY = man.GetY();
  if (man.IsOwnMan() && wb_Role1) wb_Role1->teleportSent = 0;
  effect.archive.reset();
  effect.pic1.reset();
  effect.pic2.reset();
  effect.start = wb_NowTime;
  // startY stays the ground height, while drawY is the one that rises; the rise does not touch the
  // man's own Y.
  effect.startY = man.GetY();
  effect.frame1 = effect.frame2 = 0;
  // Ours: a missing archive switches the effect off instead of leaving an undrawn man.
  const auto first = OpenTeleportArchive("pic\\KongFu3.mrg", "No Kongfu3.mrg");
  if (!first) {
    EndTeleportEffect(man);
    return;
  }
  effect.pic1 = LoadTeleportPicture(*first, "179");
  if (kind < std::size(kTeleportKinds)) {
    effect.archive = OpenTeleportArchive(kTeleportKinds[kind].archive, "No Kongfu4.mrg");
    if (!effect.archive) {
      effect.pic1.reset();
      EndTeleportEffect(man);
      return;
    }
    effect.pic2 = LoadTeleportPicture(*effect.archive, kTeleportKinds[kind].entry);
  }
  man.actionState = kManTeleporting;
  effect.elapsed = 0;
  PlayTeleportSoundNear(man, "120402b");
}

void CancelOwnTeleport() {
  Twb_Man* own = GetOwnMan();
  if (!own || own->actionState != kManTeleporting || own->teleport.active == 0) return;
  if (wb_Role1) wb_Role1->teleportSent = 0;
  own->teleport.active = 0;
  own->actionState = 0;
  own->SetY(own->teleport.startY);
}

void UpdateTeleportEffect(Twb_Man& man) {
  TeleportEffect& effect = man.teleport;
  const uint32_t now = wb_NowTime;
  // A start later than now would make the unsigned elapsed time huge.
  if (effect.active == 0 || now < effect.start) return;
  if (BattleRunning()) {
    EndTeleportEffect(man);
    return;
  }
  effect.elapsed = now - effect.start;
  const uint32_t frame1 = effect.elapsed / kTeleportFirstFrameMs;
  effect.frame1 = uint8_t(frame1 > 255 ? 0 : frame1);
  // At 1300 ms frame 20 becomes 8.
  while (effect.frame1 >= kTeleportFirstFrames)
    effect.frame1 = uint8_t(effect.frame1 - kTeleportLoopBack);
  if (effect.elapsed > kTeleportGlowMs && effect.elapsed <= kTeleportRiseEndMs) {
    constexpr double kHalfPi = 1.57079632679489661923;
    // A quarter sine over 3000 ms, of which just the second from 1000 to 2000 is used: the figure
    // goes from 50 to about 87 above startY, then stays there.
    const double rise =
        std::sin(double(effect.elapsed) / kTeleportRisePeriodMs * kHalfPi) * kTeleportRiseHeight;
    effect.drawY = effect.startY - int32_t(std::nearbyint(rise));
    return;
  }
  if (effect.elapsed <= kTeleportGlowMs) return;
  if (effect.pic2 && effect.kind < std::size(kTeleportKinds)) {
    const TeleportKind& kind = kTeleportKinds[effect.kind];
    if (effect.soundPlayed == 0) {
      PlayTeleportSoundNear(man, kind.sound);
      effect.soundPlayed = 1;
    }
    // Elapsed is above 2000 here, as the earlier phases have returned, so the subtraction cannot
    // wrap. Kind 0 has 16 frames and is done at 3600 ms.
    const uint32_t frame2 = (effect.elapsed - kTeleportRiseEndMs) / kTeleportSecondFrameMs;
    effect.frame2 = uint8_t(frame2 > 255 ? 0 : frame2);
    if (effect.frame2 >= kind.frames) {
      if (man.IsOwnMan()) SendFinalTeleportRequest(effect);
      // Dropping pic2 stops this block from running again, which leaves frame2 at its last value
      // and the figure hidden.
      effect.pic2.reset();
    }
  }
  // Ends an effect whose request went out but which still runs ten seconds after the start, and
  // puts the own man back at startY.
  if (wb_Role1 && wb_Role1->teleportSent == 1 && effect.elapsed >= kTeleportTimeOutMs &&
      man.IsOwnMan()) {
    wb_Role1->teleportSent = 0;
    EndTeleportEffect(man);
    man.SetY(effect.startY);
  }
}

void DrawTeleportingMan(Twb_Man& man, int32_t viewX, int32_t viewY, uint8_t spriteSet) {
  if (man.actionState != kManTeleporting) return;
  TeleportEffect& effect = man.teleport;
  const int32_t x = man.GetX() - viewX;
  const int32_t drawY = effect.drawY - viewY;
  // Drawn at startY, so the glow stays on the ground while the figure rises.
  DrawTeleportStripFrame(effect.pic1.get(), effect.frame1, kTeleportFirstFrameSize,
                         x - kTeleportFirstFrameSize / 2,
                         effect.startY - viewY - kTeleportFirstFrameSize / 2);
  if (effect.kind >= std::size(kTeleportKinds)) return;
  const TeleportKind& kind = kTeleportKinds[effect.kind];
  // For kind 0 the figure and caption show through frame 8, until 2900 ms.
  if (effect.frame2 <= kind.lastShownFrame) {
    if (MainRole && FramePic) {
      std::array<uint16_t, 3> items = man.WornEffectItems();
      const int32_t look = man.fixedLook ? man.fixedFigure : man.GetLook();
      if (spriteSet == 0)
        MainRole->DrawManFrame2(x, drawY, static_cast<MapDrawable*>(&man), look, 7, man.facing,
                                man.frame, items, *FramePic, 0, false, 1, true, 0, 0);
      else
        MainRole->DrawManFrame(x, drawY, static_cast<MapDrawable*>(&man), look, 7, man.facing,
                               man.frame, items, *FramePic, 0, false, 1, true, 0, 0);
    }
    DrawMapText(x - kind.captionLeft, drawY - 50, kTeleportCaptionColour, kind.captionWidth,
                kTeleportCaptionFont, kind.caption);
  }
  if (effect.pic2 && effect.elapsed > kTeleportRiseEndMs && effect.frame2 < kind.frames) {
    const int32_t half = kind.frameSize / 2;
    // The lifts of 160 for size 180 and 130 for size 150 both leave the frame's lower edge 20
    // below drawY.
    DrawTeleportStripFrame(effect.pic2.get(), effect.frame2, kind.frameSize, x - half,
                           drawY - (kind.frameSize == 180 ? 160 : 130));
  }
}
