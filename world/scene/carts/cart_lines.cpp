/*
 * Holds the built-in tables of lines and station names and finds where a station lies on a line.
 * Line numbers and station ids count from 1 and index the tables directly, so the order of the
 * entries must not change. The two tables write the same stop differently, so
 * StationPositionOnLine strips both texts with PlainStopName before comparing them.
 */
#include "world/scene/carts/cart_lines.h"

#include <string>
#include <string_view>

namespace {

constexpr const char* kLine1[] = {"京 城 站", "扬 州 站", "衡 山 站", "大 理 站", "苗族市集",
                                  "西 夏 站", "回族市集", "华 山 站", "外国市集", "京 城 站"};
constexpr const char* kLine2[] = {"京 城 站", "外国市集", "华 山 站", "回族市集", "西 夏 站",
                                  "苗族市集", "大 理 站", "衡 山 站", "扬 州 站", "京 城 站"};
constexpr const char* kLine3[] = {"西夏站",       "高昌迷宫站", "血刀山洞站", "大理站",
                                  "峨嵋逍遥洞站", "梅庄山洞站", "扬州山洞站", "扬州站",
                                  "京城站",       "丐帮山洞站", "雁门马洞站", "西夏站"};
constexpr const char* kLine4[] = {"西夏站", "雁门马洞站", "丐帮山洞站", "京城站",
                                  "扬州站", "扬州山洞站", "梅庄山洞站", "峨嵋逍遥洞站",
                                  "大理站", "血刀山洞站", "高昌迷宫站", "西夏站"};
constexpr const char* kLine5[] = {"扬州港", "艋舯港", "扬州港"};
constexpr const char* kLine6[] = {"扬州港", "赤嵌港", "扬州港"};

const CartLine kLines[kCartLines] = {
    {"京华上行线", CartKind::kCart, 1, kLine1},   {"京衡下行线", CartKind::kCart, 1, kLine2},
    {"西雁下行线", CartKind::kCoach, 4, kLine3},  {"西高上行线", CartKind::kCoach, 4, kLine4},
    {"扬州艋舯线", CartKind::kFerry, 14, kLine5}, {"扬州赤嵌线", CartKind::kFerry, 14, kLine6},
};

constexpr const char* kStationNames[kCartStationIds] = {
    "京城站",       "衡山站",     "大理站",   "西夏站",   "华山站",   "高昌迷宫站", "血刀山洞站",
    "峨嵋逍遥洞站", "雁门马洞站", "扬州",     "梅庄山洞", "扬州山洞", "丐帮山洞",   "扬州港",
    "赤嵌港",       "艋舯港",     "外国市集", "苗族市集", "回族市集"};

// A stop text as a station name: without spaces and without a closing "站".
std::string PlainStopName(std::string_view text) {
  std::string plain;
  for (char c : text) {
    if (c != ' ') plain += c;
  }
  constexpr std::string_view kStationWord = "站";
  // Cuts the word's full byte length, because the one character takes several bytes.
  if (plain.ends_with(kStationWord)) plain.resize(plain.size() - kStationWord.size());
  return plain;
}

}  // namespace

const CartLine* FindCartLine(int32_t line) {
  return line >= 1 && line <= kCartLines ? &kLines[line - 1] : nullptr;
}

const char* CartStationName(int32_t id) {
  return id >= 1 && id <= kCartStationIds ? kStationNames[id - 1] : "";
}

int32_t StationPositionOnLine(int32_t id, int32_t line) {
  const CartLine* route = FindCartLine(line);
  if (!route || id < 1 || id > kCartStationIds) return 0;
  // A ferry leaves the home port first and calls at its one far port second.
  if (route->kind == CartKind::kFerry && id >= 14 && id <= 16) return id == 14 ? 1 : 2;
  const std::string name = PlainStopName(kStationNames[id - 1]);
  for (size_t k = 0; k < route->stations.size(); ++k) {
    if (PlainStopName(route->stations[k]) == name) return int32_t(k) + 1;
  }
  return 0;
}
