// What a clicked carriage says: escorted passengers tell where they come from and go to (by the
// own role's escort state for their kind), bodyguards talk of the season, the feasts, the
// martial world and whom they guard.
#include <iterator>
#include <string>

#include "base/shared_random.h"
#include "world/men/followers/car.h"
#include "world/men/man.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"

namespace {

// Travel lines: rows 5g + d for group g and destination d (0 西夏, 1 大理, 2 华山(山脚),
// 3 衡山(山脚), 4 京城), then five of the road.
constexpr const char* kTravelLines[30] = {"我来自西夏",
                                          "我来自大理",
                                          "我来自华山山脚",
                                          "我来自衡山山脚",
                                          "我来自京城",
                                          "我正要去西夏",
                                          "我正要去大理",
                                          "我正要去华山山脚",
                                          "我正要去衡山山脚",
                                          "我正要去京城",
                                          "麻烦你送我去西夏",
                                          "麻烦你送我去大理",
                                          "麻烦你送我去华山山脚",
                                          "麻烦你送我去衡山山脚",
                                          "麻烦你送我去京城",
                                          "没想到到西夏的路上，风景真不错",
                                          "没想到到大理的路上，风景真不错",
                                          "没想到到华山的路上，风景真不错",
                                          "没想到到衡山的路上，风景真不错",
                                          "没想到到京城的路上，风景真不错",
                                          "还有多久到西夏？我有要紧事啊",
                                          "还有多久到大理？我有要紧事啊",
                                          "还有多久到华山山脚？我有要紧事啊",
                                          "还有多久到衡山山脚？我有要紧事啊",
                                          "还有多久到京城?我有要紧事啊",
                                          "今天天气真好！",
                                          "你看起来很强的样子，值得人信赖",
                                          "走得好累啊，真想休息一下",
                                          "真想早点到达目的地",
                                          "这么久没回去了，好想念我的故乡呀"};
// Season lines, four a season from spring.
constexpr const char* kSeasonLines[16] = {"春天的天气真暖和，是个游山玩水的好天气",
                                          "春天百花齐放，别忘了停下脚步来欣赏风景",
                                          "已经春天了，怎么还是有点冷",
                                          "最近天气不太稳定，各地都在打春雷",
                                          "好热的夏天呀，真想喝杯茶休息一下",
                                          "夏天还是要到海边看星星最好呀",
                                          "炎炎夏日，好想找个地方小睡一番",
                                          "今天是阳光普照的好天气，趁机会把自己晒黑",
                                          "已经秋天了，难怪有点寒意",
                                          "今年的枫叶很漂亮哦，要不要一起去赏枫",
                                          "秋天到了，记得出门多带件衣服",
                                          "秋风清，秋月明，又到中秋了",
                                          "快下雪了，天气会越来起冷",
                                          "这么冷的天气，老天爷真是不给人好日子过",
                                          "手都快冻僵了，快到京城喝杯热酒暖暖身子",
                                          "冬季万物凋零，令人感叹人生的无奈、世道的无情呀"};
// Rows 0 to 2 turn on the new year, 3 to 5 on the lantern feast, 6 to 8 on 端午 and 9 to 11 on 中秋;
// each group of three runs before, on and after the feast.
constexpr const char* kFeastLines[12] = {"快要过年了，得赶快去采购一些年货才行",
                                         "恭喜发财，新年快乐，祝你早日名扬Tarvel世界",
                                         "又过了一年，今年也要好好的努力",
                                         "元宵节又快到了，得先想好几个灯谜",
                                         "我得快去买灯笼、吃元宵、猜灯谜，过个好元宵节了",
                                         "元宵过了，今年的年节也过了，有点寂寞...",
                                         "过几天就端午了，好想吃粽子哦",
                                         "今天是端午节，别忘了吃粽子、喝雄黄酒、赏龙舟",
                                         "粽子吃太多了，肚子不太舒服",
                                         "天气有点凉了，再过几天就是中秋节了",
                                         "人有悲欢离合，月有阴晴圆缺，中秋节快乐",
                                         "中秋又过了，今年有赏到月亮吗?"};
constexpr const char* kLoreLines[4] = {"武学之道，永无止尽，必须时时修练",
                                       "Tarvel武林中，卧虎藏龙，谁也不敢自称武功天下第一",
                                       "听说很久以前有位剑客，一生未逢敌手，只求一败",
                                       "听说有位精通奇门五行的武学高人住在东方海上孤岛"};
constexpr const char* kFromYangzhou = "我来自扬州";
constexpr int32_t kYangzhouKind = 51501;
constexpr int32_t kRoadLines = 21;  // r 4 .. 8 say rows 25 .. 29
constexpr int32_t kNoPlace = -1;

// A passenger's destination and origin (rows of the travel lines' first group).
struct Journey {
  int32_t destination = 0, origin = 0;
};

// Works the journey out from the kind alone, so a passenger's origin and destination stay the same
// from click to click. The numbers are the places 0 to 4 of the travel lines, and a kind outside
// the three ranges tested falls through to the last tables.
Journey PassengerJourney(int32_t kind) {
  if (kind >= 51019 && kind <= 51054) {  // picker A
    static constexpr int8_t kTo[12] = {1, 2, 3, 0, 2, 3, 1, 0, 3, 1, 0, 2};
    // Three runs of twelve kinds share one table, and each three neighbouring kinds of a run share
    // an origin. Kind 51036 gives 17 % 12 = 5, so destination 3 and origin 5 / 3 = 1: from 大理 to
    // 衡山.
    const int32_t c = (kind - 51019) % 12;
    return {kTo[c], c / 3};
  }
  if (kind >= 51204 && kind <= 51209) {  // picker B, first type
    static constexpr int8_t kTo[6] = {1, 2, 3, 2, 3, 0};
    const int32_t c = (kind - 51204) % 6;
    return {kTo[c], c >= 3 ? 1 : 0};
  }
  if (kind >= 51283 && kind <= 51296) {  // picker B, second type
    static constexpr int8_t kTo[14] = {2, 3, 0, 1, 4, 4, 4, 4, 0, 1, 3, 0, 1, 2};
    static constexpr int8_t kFrom[14] = {4, 4, 4, 4, 2, 3, 0, 1, 2, 2, 2, 3, 3, 3};
    // Both tables share the index and must be changed together: 51287 gives 4, from 华山 (2) to 京城
    // (4).
    const int32_t c = (kind - 51283) % 14;
    return {kTo[c], kFrom[c]};
  }
  // Picker C.
  static constexpr int8_t kTo[8] = {2, 3, 0, 1, 4, 4, 4, 4};
  static constexpr int8_t kFrom[8] = {4, 4, 4, 4, 2, 3, 0, 1};
  // The second remainder keeps the index at 0 to 7 for kinds below 51297, where % yields negative
  // values. Kind 51501 gives 204 % 8 = 4, destination 京城.
  const int32_t c = ((kind - 51297) % 8 + 8) % 8;
  return {kTo[c], kind == kYangzhouKind ? kNoPlace : kFrom[c]};
}

// One draw decides the subject: 0 to 2 the destination, 3 the origin, 4 to 8 the road. An empty
// string means the passenger says nothing.
std::string PassengerLine(const Twb_Car& car) {
  const int32_t r = SharedRandom(9);
  const bool pickerA = car.kind >= 51019 && car.kind <= 51054;
  const Journey journey = PassengerJourney(car.kind);
  if (r <= 2) {
    if (!car.Owner().IsOwnMan()) return kTravelLines[5 + journey.destination];
    const int32_t e = wb_Role1 ? wb_Role1->EscortState(car.kind) : -1;
    // Escort states 0, 1 and 2 pick the groups starting at rows 10, 15 and 20; state 2 with
    // destination 3 gives row 23. State -1 would land on rows 5 to 9, the lines of other men's
    // passengers, so it is tested apart.
    const int32_t row = (e + 2) * 5 + journey.destination;
    return e == -1 || row < 0 || row >= int32_t(std::size(kTravelLines)) ? std::string()
                                                                         : kTravelLines[row];
  }
  if (r == 3) {
    if (journey.origin != kNoPlace) return kTravelLines[journey.origin];
    // 扬州 has no row among the travel lines. Only the own man's passenger names it; with another
    // man it stays silent.
    return car.Owner().IsOwnMan() ? kFromYangzhou : "";
  }
  // Draw 8 would be row 29, the homesick line, which these kinds leave out.
  if (pickerA && r == 8) return {};
  return kTravelLines[kRoadLines + r];
}

// first + count must not pass 4, or the line may come from the next season. A count of 3 leaves
// out the season's fourth line.
std::string SeasonLine(int32_t season, int32_t first, int32_t count) {
  return kSeasonLines[4 * season + first + SharedRandom(count)];
}

// The bodyguard's line of the feast days, by the game calendar's month and day.
std::string FeastLine(int32_t month, int32_t day, int32_t season) {
  // Months count from 0 here, and in a feast month a day outside the listed spans gets a season
  // line: month 7, day 20 gives row 11, while day 30 gives one of autumn's first three.
  switch (month) {
    case 0:
      if (day == 1) return kFeastLines[1];
      if (day >= 2 && day <= 8) return kFeastLines[2];
      if (day >= 9 && day <= 14) return kFeastLines[3];
      if (day == 15) return kFeastLines[4];
      if (day >= 16 && day <= 29) return kFeastLines[5];
      return SeasonLine(0, 0, 3);
    case 3:
      return day >= 6 && day <= 29 ? kFeastLines[6] : SeasonLine(1, 0, 3);
    case 4:
      if (day < 4) return kFeastLines[6];
      if (day == 4) return kFeastLines[7];
      return day <= 29 ? kFeastLines[8] : SeasonLine(1, 0, 3);
    case 7:
      if (day < 14) return kFeastLines[9];
      if (day == 14) return kFeastLines[10];
      return day <= 29 ? kFeastLines[11] : SeasonLine(2, 0, 3);
    case 11:
      return day > 29 ? SeasonLine(3, 0, 3) : kFeastLines[0];
    default: {
      // Draws 0 to 3 give a line of the season, draw 4 the travel line about fine weather.
      const int32_t n = SharedRandom(5);
      return n == 4 ? kTravelLines[25] : kSeasonLines[4 * season + n];
    }
  }
}

std::string BodyguardLine(const Twb_Car& car) {
  // The own man's bodyguard draws from 7 instead of 9, so the last line, which names the guarded
  // man, is heard only from other men's bodyguards.
  const int32_t r = SharedRandom(car.Owner().IsOwnMan() ? 7 : 9);
  // Month 12 folds to 0, which keeps the season index within 0 to 3; month 10 gives 10 / 3 = 3,
  // winter. Without a scene the talk is of spring.
  const int32_t month = SceneCtrl ? SceneCtrl->gameMonth % 12 : 0;
  const int32_t day = SceneCtrl ? SceneCtrl->gameDay : 0;
  const int32_t season = month / 3;
  if (r <= 2) return SeasonLine(season, 0, 4);
  if (r <= 4) return FeastLine(month, day, season);
  if (r <= 6) return kLoreLines[SharedRandom(4)];
  return "我是" + car.Owner().GetPlayerName() + "的" + "保镖";
}

}  // namespace

// Classes 3 to 6 are passengers and 7 is the bodyguard; wagons and the classes named from the NPC
// table have no lines.
std::string Twb_Car::ChooseLine() const {
  if (carClass >= 3 && carClass <= 6) return PassengerLine(*this);
  if (carClass == kBodyguard) return BodyguardLine(*this);
  return {};
}

void Twb_Car::Talk() {
  // Draw hides the bodyguard while the owner's cart is set, so it does not speak then either.
  if (carClass == kBodyguard && owner_.cart != 0) return;
  const std::string line = ChooseLine();
  if (!line.empty()) SetTalkBubble(line);
}
