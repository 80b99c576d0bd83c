/*
 * Sends the martial championship's queries and shows their answers. A click picks a menu line,
 * which sends a request with the stored category, in two cases after asking for a player's name.
 * The answer comes back separately through ShowWugonRaceAnswer, which picks the method that
 * refills the list by its kind. Nothing here waits for an answer, so the window may be gone when
 * one arrives.
 */
#include "battle/tournaments/wugon_race_form.h"

#include <string>

#include "base/file_log.h"
#include "battle/tournaments/contest_lines.h"
#include "battle/tournaments/contest_requests.h"
#include "net/msg_fields.h"

namespace {

constexpr const char* kWugonMenu[] = {"本身赛程预定时间", "玩家下一场比赛对手及时间",
                                      "玩家比赛成绩", "晋级前八强名单"};
// Painting and hit testing share the menu's top; if they differed, a click would pick another line
// than the one seen.
constexpr int32_t kWugonMenuTop = 80, kWugonListTop = 170;
constexpr uint8_t kWugonRaceSub = 3;
// The same numbers name the query in a request and the kind in its answer. They do not follow the
// menu: its third line sends 4, its fourth sends 3.
enum : uint8_t { kWugonOwn = 1, kWugonPlayer = 2, kWugonTopEight = 3, kWugonResults = 4 };

}  // namespace

void Twb_WugonRaceForm::Paint() {
  DrawBackground();
  DrawHeading("请点选查询项目", 40, 40);
  DrawMenu(kWugonMenu, kWugonMenuTop);
  DrawLineList(kWugonListTop);
}

void Twb_WugonRaceForm::MouseDown(TShiftState, int32_t, int32_t) {
  switch (MenuLineAt(kWugonMenu, kWugonMenuTop)) {
    case 0:
      return AskOwnSchedule();
    case 1:
      // The callback holds no pointer to the window but looks at the global again, so a name that
      // comes after the window is gone is ignored.
      return AskContestPlayerName([](bool ok, const std::string& name) {
        if (WugonRaceForm) WugonRaceForm->AskPlayerSchedule(ok, name);
      });
    case 2:
      return AskContestPlayerName([](bool ok, const std::string& name) {
        if (WugonRaceForm) WugonRaceForm->AskPlayerResults(ok, name);
      });
    case 3:
      return AskTopEight();
    default:
      return;
  }
}

void Twb_WugonRaceForm::Open(uint8_t category) {
  Category = category;
  Lines.clear();
  FocusContestForm(*this);
}

void Twb_WugonRaceForm::AskOwnSchedule() {
  // The braces build a string of two bytes, not text: category 2 gives the bytes 2 and 1.
  SendContestRequest(kWugonRaceSub, {char(Category), char(kWugonOwn)});
}

void Twb_WugonRaceForm::AskPlayerSchedule(bool ok, const std::string& name) {
  // A refused or empty name sends nothing. The name follows the two bytes without a length or
  // terminator.
  if (ok && !name.empty())
    SendContestRequest(kWugonRaceSub, std::string{char(Category), char(kWugonPlayer)} + name);
}

void Twb_WugonRaceForm::AskPlayerResults(bool ok, const std::string& name) {
  if (ok && !name.empty())
    SendContestRequest(kWugonRaceSub, std::string{char(Category), char(kWugonResults)} + name);
}

void Twb_WugonRaceForm::AskTopEight() {
  SendContestRequest(kWugonRaceSub, {char(Category), char(kWugonTopEight)});
}

void Twb_WugonRaceForm::ShowOwnSchedule(std::string_view data) {
  FillLines("martial own schedule", data, [](MsgFieldReader& d, ContestLines& lines) {
    AddOwnScheduleLines(d, ContestSchedule::kMartial, lines);
  });
}

void Twb_WugonRaceForm::ShowPlayerSchedule(std::string_view data) {
  FillLines("martial player schedule", data, [](MsgFieldReader& d, ContestLines& lines) {
    AddPlayerScheduleLines(d, ContestSchedule::kMartial, lines);
  });
}

void Twb_WugonRaceForm::ShowResults(std::string_view data) {
  FillLines("martial results", data,
            [](MsgFieldReader& d, ContestLines& lines) { AddResultLines(d, "选手 ", lines); });
}

void Twb_WugonRaceForm::ShowTopEight(std::string_view data) {
  FillLines("martial top eight", data, [](MsgFieldReader& d, ContestLines& lines) {
    AddNameLines(d, "前八强名单", "  ", lines);
  });
}

void OpenWugonRaceForm(uint8_t category) {
  EnsureContestForm(WugonRaceForm).Open(category);
}

void ShowWugonRaceAnswer(uint8_t kind, std::string_view data) {
  // An answer never creates the window, since only opening it sets the category.
  if (!WugonRaceForm) {
    WriteClientLog("contest window: a martial answer of kind " + std::to_string(kind) +
                   " without the window, dropped");
    return;
  }
  Twb_WugonRaceForm& window = *WugonRaceForm;
  switch (kind) {
    case kWugonOwn:
      return window.ShowOwnSchedule(data);
    case kWugonPlayer:
      return window.ShowPlayerSchedule(data);
    case kWugonTopEight:
      return window.ShowTopEight(data);
    case kWugonResults:
      return window.ShowResults(data);
    // An unknown kind leaves the present lines as they are.
    default:
      return;
  }
}
