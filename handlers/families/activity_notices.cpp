/*
 * Turns short server messages into something the player sees or the server gets back: a request, a
 * choice list, a notice line, or a flash picture started or stopped on a man. Handlers that serve
 * several sub-codes pick their case by the sub-code, while the light effects pick theirs by a kind
 * byte in the body. The names of NPCs, maps and pictures come from local helpers that return empty
 * text when nothing is found.
 */
#include "handlers/families/activity_notices.h"

#include <cstdio>
#include <string>

#include "base/globals.h"
#include "base/shared_random.h"
#include "handlers/core/social/held_players.h"
#include "handlers/families/activity_answers.h"
#include "handlers/families/activity_texts.h"
#include "net/commute.h"
#include "net/net_common.h"
#include "net/requests_role.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/skills_port.h"
#include "world/men/man.h"
#include "world/men/man_flash.h"
#include "world/men/man_manager.h"
#include "world/men/managers/flash_pic.h"
#include "world/scene/npc_table.h"

namespace {

constexpr uint8_t kFirstTarget = 1, kLastTarget = 24;
constexpr int32_t kTargetBase = 12021, kTargetsEach = 4;
constexpr int32_t kFieldActionDraw = 99999;
constexpr uint8_t kClaimList = 26;
constexpr uint8_t kExchangeList = 94, kPokeTopPrizeList = 100, kOfferingList = 114;
constexpr uint8_t kArtAndExperience = 118;
constexpr int32_t kGmLineColour = 1;
constexpr uint8_t kEffectsOfThree = 1, kEffectGained = 2, kEffectRemoved = 3, kEffectQuiet = 4;
constexpr int32_t kEffectPairs = 3;

std::string Decimal(int64_t n) {
  // The longest 64-bit number takes 20 characters with its sign, so 24 bytes hold it and the
  // closing zero.
  char text[24];
  std::snprintf(text, sizeof text, "%lld", static_cast<long long>(n));
  return text;
}

// The name of the place a map lies in; empty for the maps without one.
std::string MapName(uint16_t map) {
  static constexpr const char* kThousands[] = {"蝴蝶谷", "恒山", "崆峒", "衡山",  "京城",
                                               "西夏城", "泰山", "扬州", "辽国"};
  // The thousands digit picks the name: 4151 / 1000 - 1 = 3, the fourth one. From 9000 on, just
  // the numbers listed in the switch have a name.
  if (map >= 1000 && map < 9000) return kThousands[map / 1000 - 1];
  switch (map) {
    case 9000:
      return kThousands[8];
    case 9151:
      return "大兴安岭";
    case 9350:
      return "外国市集";
    case 9351:
      return "大里城";
    case 9352:
      return "回族市集";
    default:
      return {};
  }
}

std::string NpcName(uint16_t number) {
  if (!NpcTable) return {};
  const uint16_t index = NpcTable->FindNpcRecord(number);
  // Index 0 means no record; Holds is asked before Record so that an index outside the table is
  // not read.
  return index != 0 && NpcTable->Holds(index) ? NpcTable->Record(index).Name() : std::string();
}

std::string FlashPictureName(int32_t id) {
  const TFlashPicRecord* record = FlashPicManager ? FlashPicManager->FindRecord(id) : nullptr;
  return record ? record->displayName : std::string();
}
bool HasFlashPicture(int32_t id) {
  return FlashPicManager && FlashPicManager->FindRecord(id);
}

// The man of the id: the own man when it is his, else the man in the scene; nothing otherwise.
Twb_Man* EffectMan(int32_t id, bool& own) {
  Twb_Man* ownMan = GetOwnMan();
  own = ownMan && ownMan->Id() == id;
  if (own) return ownMan;
  return ManOnMap(id);
}

}  // namespace

void FieldActionTarget(uint8_t, FamilyBody& body) {
  const uint8_t n = body.Byte();
  if (n < kFirstTarget || n > kLastTarget || !RoleSender()) return;
  RoleRequests::FieldAction action;
  action.opponent = 0;
  action.s1 = 1;
  action.battleKind = 3;
  action.battleType = 1;
  // Four neighbouring targets share a ground: 1 to 4 give 12021, 5 gives 12022 and 24 gives 12026.
  action.ground = kTargetBase + (n - 1) / kTargetsEach;
  action.random = SharedRandom(kFieldActionDraw);
  RoleSender()->SendFieldAction(action);
}

void FixedRequest(uint8_t sub, FamilyBody&) {
  constexpr uint8_t kFirst = 26, kLast = 29;
  // Indexed by sub-code minus 26, so the order matters. The last request contains a zero byte and
  // needs its explicit length 2; built as a plain C string it would end after the first byte.
  static const std::string kRequests[] = {"\x53\x14", "\x12\xF2",
                                          std::string("\x26") + kActivityAnswerText,
                                          std::string("\x16\x00", 2)};
  if (sub >= kFirst && sub <= kLast && Commute) Commute->Send(kRequests[sub - kFirst]);
}

void PrizeClaim(uint8_t, FamilyBody& body) {
  const uint8_t result = body.Byte();
  if (result == 1) return Reach<ChatPort>().ShowChoiceList(kClaimList, {});
  NoticeOfResult({"资格不符", "已领过奖品.."}, 2, result);
}

void NpcAppeared(uint8_t, FamilyBody& body) {
  const uint16_t npc = body.Word(), map = body.Word();
  int32_t x = body.Word(), y = body.Word();
  const bool gm = Reach<RolePort>().OwnRoleGameMaster();
  // Built before the shifts below, so the game master's line keeps the coordinates as they were
  // sent.
  const std::string gmLine =
      "** " + Decimal(map) + "-" + Decimal(x) + "-" + Decimal(y) + " **";
  // These maps show coordinates shifted by a fixed offset, with map 4000 shifted both ways: (100,
  // 50) there reads 12900,9650. The 32-bit x and y leave room for the sum, which could pass the
  // 16-bit limit.
  if (map == 2000 || map == 4000) x += 12800;
  if (map == 3000 || map == 4000) y += 9600;
  if (map == 5000) x += 25600;
  ActivityNotice(NpcName(npc) + " " + "出现在" + MapName(map) + Decimal(x) + "," + Decimal(y));
  if (gm) ActivityNotice(gmLine, kGmLineColour);
}

void ActivityChoiceList(uint8_t sub, FamilyBody& body) {
  // The list numbers 13, 16 and 30 differ from the sub-codes. The first two lists get the rest of
  // the body as their content, the third opens with none.
  switch (sub) {
    case kExchangeList:
      return Reach<ChatPort>().ShowChoiceList(13, std::string(body.Rest()));
    case kPokeTopPrizeList:
      return Reach<ChatPort>().ShowChoiceList(16, std::string(body.Rest()));
    case kOfferingList:
      return Reach<ChatPort>().ShowChoiceList(30, {});
    default:
      return;
  }
}

void ArtGained(uint8_t sub, FamilyBody& body) {
  const uint16_t art = body.Word();
  // Sub-code 117 ends after the art; the experience field is read for 118 alone.
  if (sub != kArtAndExperience) {
    return ActivityNotice("获得武功:" + Reach<SkillsPort>().GetKFName(art));
  }
  const int32_t experience = body.Int();
  ActivityNotice("得到:" + Reach<SkillsPort>().GetKFName(art) + "  " + "经验值:" +
                 Decimal(experience));
}

void LightEffects(uint8_t, FamilyBody& body) {
  TNetCommon_Read reader;  // this case reads leniently: a cut field reads as 0
  reader.SetData(std::string(body.Rest()));
  const uint8_t kind = reader.ReadByte();
  // Kind 0 stops before the man id is read.
  if (kind == 0) return;
  const int32_t id = reader.ReadInt();
  bool own = false;
  Twb_Man* man = EffectMan(id, own);
  switch (kind) {
    case kEffectsOfThree:
      // Without a man the loop does not start. The duration is read even when the effect is 0,
      // which keeps the next pair aligned.
      for (int32_t pair = 0; pair < kEffectPairs && man; ++pair) {
        const uint16_t effect = reader.ReadWord();
        const int32_t duration = reader.ReadSignedInt();
        if (effect != 0) ShowFlashPicture(*man, effect, duration);
      }
      return;
    case kEffectGained:
    case kEffectQuiet: {
      const uint16_t effect = reader.ReadWord();
      const int32_t duration = reader.ReadSignedInt();
      if (!man || effect == 0) return;
      const bool set = ShowFlashPicture(*man, effect, duration);
      // Kinds 2 and 4 both show the picture; the notice is for kind 2, on the own man, once the
      // picture was set and has a record to take the name from.
      if (kind == kEffectGained && own && set && HasFlashPicture(effect)) {
        ActivityNotice("恭喜你！获得光影[" + FlashPictureName(effect) + "]");
      }
      return;
    }
    case kEffectRemoved: {
      const uint16_t effect = reader.ReadWord();
      if (!man || effect == 0) return;
      // StopFlashPicture stands first in the condition so that it runs for other men too; with own
      // in front, their pictures would stay.
      if (StopFlashPicture(*man, effect) && own && HasFlashPicture(effect)) {
        ActivityNotice("你已删除光影[" + FlashPictureName(effect) + "]");
      }
      return;
    }
    default:
      return;
  }
}
