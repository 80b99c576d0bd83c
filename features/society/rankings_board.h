// The NPC's rankings board: the player picks one top-ten list of its mode (the players' lists,
// the trades', or the schools' masters) and the board asks the server for it and closes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rect.h"
#include "ui/form_global.h"
#include "ui/wb_menu.h"

// The lists' titles by list code 1..36.
inline constexpr std::array<const char*, 36> RankingNames = {
    "十大恶人", "十大善人", "十大首富", "十大名人", "十大高手", "十大逃犯", "十大组织", "十大历练",
    "十大导师", "十大伐木", "十大工匠", "十大织布", "十大裁缝", "十大猎人", "十大采矿", "十大打铁",
    "十大铸剑", "十大农夫", "十大捕鱼", "十大厨师", "少 林 派", "武 当 派", "峨 嵋 派", "华 山 派",
    "恒 山 派", "全 真 教", "古 墓 派", "血 刀 门", "星 宿 派", "灵 鹫 宫", "丐    帮", "桃 花 岛",
    "明    教", "大理段氏", "昆仑",     "逍遥派"};
inline constexpr const char* kNoSchoolList = "无 门 派";
inline constexpr const char* kCleverestList = "十大金头脑";
inline constexpr const char* kOfficialsList = "十大名官";

class TVorn_billboard : public Twb_Form {
 public:
  static constexpr int32_t kMaxShown = 17;
  static constexpr int32_t kRows = 9;

  TVorn_billboard();

  // Mode 1 the players' lists, 2 the trades', 3 the schools'; focused and modal.
  void SetMode(uint8_t mode);
  // Entry i's rectangle as drawn.
  Rect EntryRect(int32_t i) const;
  // The first shown entry holding the point; -1 none.
  int32_t EntryAt(int32_t x, int32_t y) const;
  // The request code of an entry of the mode; 0 for none.
  static uint8_t RequestCode(uint8_t mode, int32_t entry);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void Close();

  uint8_t BoardMode = 0;
  std::vector<std::string> Entries;
  int32_t Shown = 0;
  int32_t FirstShown = 0;
  int32_t Picked = -1;
};

inline FormGlobal<TVorn_billboard> Billboard;

// The NPC services' opener: nothing while a board or a top-ten list is open.
void OpenRankingBoard(uint8_t mode);
