/*
 * Opens the show and picture archives once, in the constructor, and afterwards answers lookups by
 * archive number or picture name. Archive numbers start at 1 while the arrays start at 0, so each
 * access shifts by one. An archive that could not be opened stays as a null slot, which the
 * lookups pass on or skip. The on-screen test and the two sound tables stand apart from that
 * object.
 */
#include "world/skills/show_state.h"

#include <cstdio>
#include <string>

#include "gfx/wb_file.h"

namespace {

// Archive numbers, not array slots; each of the nine appears once, so a default search misses
// none.
constexpr std::array<int32_t, kShowPictureArchiveCount> kPictureSearchOrder = {2, 9, 8, 7, 6,
                                                                               5, 4, 3, 1};

// Number 1 has no digit in its name: "dat\KKF.dat", "dat\KKF2.dat", ...
std::string NumberedName(const char* prefix, int32_t number, const char* suffix) {
  // Ample for the names built here, and snprintf cuts a longer one instead of writing past the
  // end.
  char name[64];
  if (number == 1) {
    std::snprintf(name, sizeof name, "%s%s", prefix, suffix);
  } else {
    std::snprintf(name, sizeof name, "%s%d%s", prefix, int(number), suffix);
  }
  return name;
}

}  // namespace

KFShowState::KFShowState() {
  // Slot n - 1 takes archive n, so number 10 lands in slot 9.
  for (int32_t n = 1; n <= kShowArchiveCount; ++n)
    showArchives_[size_t(n - 1)] = OpenOptionalArchive(NumberedName("dat\\KKF", n, ".dat"));
  for (int32_t n = 1; n <= kShowPictureArchiveCount; ++n)
    pictureArchives_[size_t(n - 1)] = OpenOptionalArchive(NumberedName("pic\\KongFu", n, ".mrg"));
}

// Defined here, where gfx/wb_file.h is included: the header only declares Twb_MrgFile, and
// unique_ptr needs the complete type to delete it.
KFShowState::~KFShowState() = default;

Twb_MrgFile* KFShowState::ShowArchive(int32_t number) const {
  // Tested before the shift to a slot, since 0 would turn into a huge index. kSelfMadeShowArchive
  // (99) gets null here too. The returned pointer stays owned by this object.
  if (number < 1 || number > kShowArchiveCount) return nullptr;
  return showArchives_[size_t(number - 1)].get();
}

Twb_MrgFile* KFShowState::PictureArchive(int32_t number) const {
  if (number < 1 || number > kShowPictureArchiveCount) return nullptr;
  return pictureArchives_[size_t(number - 1)].get();
}

ShowPictureEntry KFShowState::FindPicture(std::string_view name) const {
  return FindPicture(name, kPictureSearchOrder);
}

ShowPictureEntry KFShowState::FindPicture(std::string_view name,
                                          std::span<const int32_t> order) const {
  // The first hit wins: a name held by both 2 and 9 comes from 2 in the default order. A number
  // outside 1 .. 9 in a given order is skipped like an archive left out.
  for (int32_t number : order) {
    Twb_MrgFile* archive = PictureArchive(number);
    if (!archive) continue;
    const int entry = archive->IndexOf(name);
    if (entry >= 0) return {archive, entry};
  }
  return {};
}

// The bounds are inclusive: x = 800 passes and 801 does not. The parameters are 64-bit so that
// DrawPictures can test its sums before it narrows them to int32_t.
bool IsNearScreen(int64_t x, int64_t y) {
  return x >= -200 && x <= 800 && y >= -200 && y <= 600;
}

// Position is the sound number: number 1 is "100602A". The names are not sorted throughout, as
// number 114 goes back to "100605A", so a new order would change which sound a number plays.
const TextArray<1, 120> SelfArtSoundNames = {
    "100602A", "100603A", "100603B", "100604A", "100604B", "100607B", "100608B", "100609B",
    "100701A", "100702B", "100703B", "100705B", "100708B", "100710B", "100801B", "100802B",
    "100804B", "100805B", "100806B", "100807B", "100808B", "100809B", "100810B", "100901A",
    "100901B", "100902B", "100903B", "100904B", "100905B", "100906B", "100907B", "100908B",
    "101001A", "101003B", "101004B", "101006B", "101007B", "101008B", "101010B", "101101B",
    "101102B", "101104B", "101105B", "101107B", "101108B", "101109B", "101110B", "101201A",
    "101201B", "101203B", "101204B", "101205B", "101206B", "101207B", "101208B", "101209B",
    "101210B", "101301A", "101301B", "101302B", "101303B", "101304B", "101305B", "101307B",
    "101308B", "101309B", "101310B", "120201B", "120202B", "120203B", "120204B", "120205B",
    "120206B", "120207B", "120208B", "120209B", "120210B", "120301B", "120303B", "120304B",
    "120305B", "120306B", "120307B", "120309B", "120402B", "120404B", "120405B", "120406B",
    "120408B", "120409B", "120501B", "120502B", "120503B", "120504B", "120505B", "120506B",
    "120507B", "120603B", "120605B", "120701B", "120702B", "120703B", "120704B", "120705B",
    "120901B", "120903B", "120904B", "120905B", "120906B", "120907B", "120908B", "120909B",
    "120910B", "100605A", "100605B", "100606B", "100609A", "100704B", "100707B", "100709B",
};

// Runs parallel to SelfArtSoundNames, so both must change together. Titles repeat, for example at
// numbers 6 and 72, and so cannot serve to find a number.
const TextArray<1, 120> SelfArtSoundTitles = {
    "行云流水", "剑气狂啸", "掌如雷鸣", "剑如行云", "剑如流水", "平地雷响", "剑风飒飒", "石破天惊",
    "排山倒海", "招中有招", "一气呵成", "一挥而就", "迅如雷电", "招无虚发", "及锋而试", "奋力一击",
    "虚虚实实", "变化莫测", "望风披靡", "咄咄逼人", "幻化无形", "风驰电掣", "席卷天下", "绵绵不绝",
    "致命一击", "掌风呼啸", "迎面而来", "气贯日月", "惊憾人心", "丝丝入扣", "连绵不绝", "动人心魄",
    "招招致命", "肃杀之气", "杀气腾腾", "会心一击", "惊天憾地", "千变万化", "招不虚发", "风起云涌",
    "鬼哭神号", "疾如电光", "风云际会", "气贯山河", "睥睨天下", "气吞山河", "风云变色", "不卑不亢",
    "游目骋怀", "一针见血", "英华发外", "剑拔弩张", "绵延百里", "腾云驾雾", "急如星火", "踔厉风发",
    "掷地有声", "一泻千里", "闪电凌空", "剑气寒森", "惊虹掣电", "凌空飘飞", "风轻夜静", "开碑裂心",
    "势如破竹", "横扫千军", "速战速决", "憾人心弦", "古怪诡奇", "所向披靡", "层见叠出", "平地雷响",
    "靡靡之音", "听风辨形", "龙吟虎啸", "火水相济", "电光一击", "雷电一闪", "刚猛无俦", "激荡冲突",
    "听风辨形", "疾风闪电", "百步穿杨", "直撄其锋", "虚无缥缈", "变化万千", "形相观雅", "剑气内蕴",
    "烟波浩渺", "慈和温存", "奥妙莫测", "寒风扑面", "曲直如意", "雷震疾风", "震天憾地", "灵光一现",
    "浑然天成", "惊涛骇浪", "决战天下", "独霸一方", "挥掌凌空", "繁弦急管", "长江三叠", "直上凌云",
    "朝阳白雾", "拳藏袖底", "闷雷作响", "声震屋瓦", "天际长虹", "白虹贯日", "拨云见日", "掌力虚飘",
    "剑绝风清", "随心所欲", "星火燎原", "攻于无形", "急转直下", "先发致人", "致命一击", "剑气飞扬",
};
