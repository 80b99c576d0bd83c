// Family 93 category 2: timed effects started and ended, refused uses and restriction flags.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/effect_table.h"
#include "base/errors.h"
#include "base/globals.h"
#include "features/trade/mall_utils.h"
#include "handlers/families/net_notice.h"
#include "handlers/families/net_notice_cases.h"
#include "net/net_common.h"
#include "ui/ports/items_port.h"
#include "ui/ports/scene_port.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"

namespace {

constexpr uint8_t kEffectsEnded = 3;
// Body bytes of one record: 4 + 1 + 8 + 12 = 25 for a started effect, 4 for an ended one. They
// must match what EffectStarted and EffectEnded read, since the list loop uses them to decide
// whether another record fits.
constexpr int64_t kStartedRecordSize = 4 + 1 + 8 + 3 * 4, kEndedRecordSize = 4;
// Flags from 2 up suppress the line with the remaining time. The lines for an unknown effect and
// for a remaining time of 0 ignore the flag.
constexpr uint8_t kQuietFlag = 2;
constexpr int32_t kTooLittleOnline = 27, kTooMuchOnline = 28;

const TEffectTB* EffectOf(int32_t id) {
  // Null both when the table is not loaded and when it lacks the id, so callers need one test
  // before they fall back to wording without a title.
  return EffectTable ? EffectTable->FindById(id) : nullptr;
}

// The item's name, or nothing for an id past the 16-bit item ids.
std::string NoticeItemName(int32_t id) {
  // The range test comes before the cast because the cast would wrap: 65537 would name item 1.
  return id > 0 && id <= 0xFFFF ? ItemName(uint16_t(id)) : std::string();
}

void EffectStarted(TNetCommon_Read& r) {
  const int32_t id = r.ReadSignedInt();
  const uint8_t flag = r.ReadByte();
  const int64_t remainingMs = r.ReadInt64();
  const int32_t a = r.ReadSignedInt(), b = r.ReadSignedInt(), c = r.ReadSignedInt();
  // The effect manager counts the remaining time down every second.
  if (remainingMs < 0) throw RangeError("effect remaining time below zero");
  // The scene gets the effect before the table lookup, so an effect the table does not know, or
  // one with a quiet flag, still runs. 90500 ms left is shown as 90 seconds.
  Reach<ScenePort>().AddEffect(id, remainingMs, a, b, c);
  const TEffectTB* effect = EffectOf(id);
  if (!effect) {
    NoticeLine("效果添加成功");
  } else if (remainingMs == 0) {
    NoticeLine(effect->StartText());
  } else if (flag < kQuietFlag) {
    NoticeLine(effect->StartText() + ",剩余时间为" + FormatDuration(uint32_t(remainingMs / 1000)));
  }
}

void EffectEnded(TNetCommon_Read& r) {
  const int32_t id = r.ReadSignedInt();
  // The id has been read by now, so skipping a 0 entry still leaves the reader at the next record.
  if (id == 0) return;
  Reach<ScenePort>().EndEffect(id);
  const TEffectTB* effect = EffectOf(id);
  NoticeLine(effect ? effect->Title() + "效果到达使用时间" : "效果到达使用时间");
}

// The refusal of a use whose reason is negative: the item's name or else the effect's, with the
// wording of the reason.
void UseRefusedWith(int32_t effectId, int32_t itemId, const char* itemForm, const char* effectForm,
                    const char* unknownEffect) {
  char text[160];
  // The item takes precedence when both ids are set; with neither above 0 nothing is shown. Both
  // forms must hold exactly one %s, and snprintf cuts the text to fit the buffer.
  if (itemId > 0) {
    std::snprintf(text, sizeof text, itemForm, NoticeItemName(itemId).c_str());
    NoticeLine(text);
  } else if (effectId > 0) {
    const TEffectTB* effect = EffectOf(effectId);
    if (!effect) {
      NoticeLine(unknownEffect);
      return;
    }
    std::snprintf(text, sizeof text, effectForm, effect->Title().c_str());
    NoticeLine(text);
  }
}

}  // namespace

void ReportOnlineTimeRefusal(int32_t reason, int32_t hours) {
  char text[96];
  if (reason == kTooLittleOnline) {
    if (hours == 0) return NoticeLine("上线时间不足");
    std::snprintf(text, sizeof text, "上线时间不足，需要%d小时", int(hours));
  } else if (reason == kTooMuchOnline) {
    if (hours == 0) return NoticeLine("上线时间过高");
    std::snprintf(text, sizeof text, "上线时间高于%d小时,不可使用", int(hours));
  } else {
    return;
  }
  NoticeLine(text);
}

void NetNoticeEffectRefused(TNetCommon_Read& r) {
  const uint8_t reason = r.ReadByte();
  // The meaning of the id depends on the reason: an effect for 4, an item for 5.
  const int32_t id = r.ReadSignedInt();
  switch (reason) {
    case 1:
    case 3:
      NoticeLine("效果添加失败");
      break;
    case 2:
      NoticeLine("条件不足,无法添加效果");
      break;
    case 4: {
      const TEffectTB* effect = EffectOf(id);
      NoticeLine(effect ? effect->Title() + "效果内无法使用" : "效果内无法使用");
      break;
    }
    case 5:
      if (id != 0) NoticeLine("<" + NoticeItemName(id) + ">物品已使用");
      break;
    default:
      break;
  }
}

void NetNoticeEffectsChanged(TNetCommon_Read& r) {
  const uint8_t kind = r.ReadByte();
  const uint8_t count = r.ReadByte();
  const bool started = kind == 1 || kind == 2 || kind == 4;
  if (!started && kind != kEffectsEnded) return;
  const int64_t recordSize = started ? kStartedRecordSize : kEndedRecordSize;
  // A count the body cannot hold ends the list where the body ends.
  for (int n = 0; n < count && r.Remaining() >= recordSize; ++n) {
    if (started)
      EffectStarted(r);
    else
      EffectEnded(r);
  }
}

void NetNoticeUseRefused(TNetCommon_Read& r) {
  // Only the low byte of the word counts, taken as signed: 0xFF is -1 and 0xFE is -2. Negative
  // reasons other than these two reach the last line.
  const int8_t reason = int8_t(r.ReadWord() & 0xFF);
  const int32_t effectId = r.ReadSignedInt();
  const int32_t itemId = r.ReadSignedInt();
  // From 0 up the third field holds hours, not an item id.
  if (reason >= 0) return ReportOnlineTimeRefusal(reason, itemId);
  if (reason == -1) return UseRefusedWith(effectId, itemId, "[%s]已使用", "[%s]已使用", "无法使用");
  if (reason == -2) {
    return UseRefusedWith(effectId, itemId, "[%s]使用期间，无法自修", "[%s]使用期间，无法自修",
                          "无法使用");
  }
  UseRefusedWith(effectId, itemId, "%s无法使用", "%s效果添加失败", "效果添加失败");
}

void NetNoticeEffectFlags(TNetCommon_Read& r) {
  const uint32_t flags = uint32_t(r.ReadSignedInt());
  // The role keeps a copy if it exists; the scene is told either way.
  if (wb_Role1) wb_Role1->effectRestrictionFlags = flags;
  Reach<ScenePort>().SetRestrictionFlags(1, flags);
}
