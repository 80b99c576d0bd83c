/*
 * Checks what a caller asks for, then gets the one menu window, fills the fields its kind needs
 * and shows the page last. A refused request is logged and returns before the window is fetched,
 * so it neither creates nor changes a menu.
 */
#include "battle/tournaments/championship_menu_openers.h"

#include <utility>

#include "base/file_log.h"
#include "base/now_time.h"
#include "battle/tournaments/championship_menu.h"
#include "battle/tournaments/championship_menu_lines.h"

namespace {

bool Pop5Byte(int32_t value) {
  return value >= 0 && value <= 255;
}

// The check precedes the narrowing to uint8_t, which would otherwise turn 256 into kind 0.
bool Pop5Refused(int32_t lineCount, int32_t kind) {
  if (Pop5Byte(lineCount) && Pop5Byte(kind)) return false;
  WriteClientLog("championship menu: no page of " + std::to_string(lineCount) + " lines of kind " +
                 std::to_string(kind));
  return true;
}

}  // namespace

void ShowChampionship(int32_t lineCount, int32_t kind) {
  if (Pop5Refused(lineCount, kind)) return;
  ChampionshipMenuWindow().ShowPage(uint8_t(lineCount), uint8_t(kind));
}

void ShowChampionPage(int32_t lineCount, int32_t kind) {
  // An open menu is tested first, so a bad request made then is dropped without a log line.
  if (ChampionshipMenu || Pop5Refused(lineCount, kind)) return;
  ChampionshipMenuWindow().ShowPage(uint8_t(lineCount), uint8_t(kind));
}

void OpenTaskQuestion(uint8_t kind, uint32_t startTime) {
  if (!ChampionshipTaskOf(kind)) {
    WriteClientLog("championship menu: kind " + std::to_string(kind) + " asks no task question");
    return;
  }
  Ttal_Pop_5& menu = ChampionshipMenuWindow();
  menu.StartTime = startTime;
  menu.RemainingSeconds = menu.SecondsLeft(wb_NowTime);
  // The 2 matches the two answer lines every task kind has.
  menu.ShowPage(2, kind);
}

void ShowChampionshipNews(uint8_t kind, const std::string& date, std::vector<std::string> lines,
                          uint16_t held, uint16_t shown) {
  if (kind < 252 || kind > 254) {
    WriteClientLog("championship menu: kind " + std::to_string(kind) + " is no news page");
    return;
  }
  Ttal_Pop_5& menu = ChampionshipMenuWindow();
  menu.DateText = date;
  menu.TextList = std::move(lines);
  menu.EditionsHeld = held;
  menu.EditionShown = shown;
  // News kinds have no menu lines, hence the count of 0.
  menu.ShowPage(0, kind);
}
