/*
 * Shows the winners of one contest edition and lets the player ask for another. An answer fills
 * the list and then focuses the window; a click on the menu line opens a number prompt, whose
 * result goes to EditionEntered and from there to the server. The reply comes back through the
 * Show functions, which create the window if needed. Each window's menu row must be the same for
 * painting and for clicks, so both use one constant.
 */
#include "battle/tournaments/contest_history_forms.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "battle/tournaments/contest_lines.h"
#include "battle/tournaments/contest_requests.h"
#include "battle/tournaments/faction_race_form.h"
#include "net/msg_fields.h"
#include "world/role/own_role.h"

namespace {

constexpr const char* kHistoryMenu[] = {"查询历届成绩"};
constexpr int32_t kWugonHistoryMenuTop = 80, kWugonHistoryListTop = 170;
constexpr int32_t kFactionHistoryMenuTop = 110, kFactionHistoryListTop = 200;
constexpr uint8_t kWugonHistorySub = 4, kFactionHistorySub = 8;
// The one school whose history lists its first seven; the others list their winner alone.
constexpr uint16_t kFactionHistorySevenSchool = 23;
constexpr size_t kFactionHistorySevenNames = 7;

// The edition goes out low byte first: 300 is 0x012C and becomes 2C 01.
std::string HistoryEditionBytes(int32_t number) {
  return {char(number & 0xFF), char((number >> 8) & 0xFF)};
}

}  // namespace

// The click's own coordinates are unused; MenuLineAt reads the manager's mouse. The menu has one
// line, so any result but 0 means a miss.
void ContestHistoryForm::MouseDown(TShiftState, int32_t, int32_t) {
  if (MenuLineAt(kHistoryMenu, MenuTop()) != 0) return;
  // The window lives in its global for the rest of the run.
  AskContestEdition([this](bool ok, int32_t number) { EditionEntered(ok, number); });
}

bool ContestHistoryForm::FillHistory(uint16_t held, uint16_t shown, std::string_view names,
                                     size_t limit) {
  return FillLines("history", names, [&](MsgFieldReader& d, ContestLines& lines) {
    char text[64];
    std::snprintf(text, sizeof text, "比赛已举办 %u 届", unsigned(held));
    lines.push_back(text);
    std::snprintf(text, sizeof text, " 第 %u 届 比赛成绩", unsigned(shown));
    lines.push_back(text);
    // Fewer names than the limit simply end the list, and names beyond it stay unread. A name cut
    // short throws, and FillLines then drops the two heading lines as well.
    for (size_t rank = 1; rank <= limit && !d.AtEnd(); ++rank)
      lines.push_back("   " + std::to_string(rank) + " " + d.TextL1());
  });
}

void ContestHistoryForm::PaintHistory(int32_t menuTop, int32_t listTop) const {
  DrawMenu(kHistoryMenu, menuTop);
  DrawLineList(listTop);
}

void Twb_WugonHistoryForm::Paint() {
  DrawBackground();
  DrawHeading("请点选查询项目", 40, 40);
  PaintHistory(kWugonHistoryMenuTop, kWugonHistoryListTop);
}

void Twb_WugonHistoryForm::ShowHistory(uint16_t held, uint16_t shown, std::string_view names) {
  if (FillHistory(held, shown, names, SIZE_MAX)) FocusContestForm(*this);
}

void Twb_WugonHistoryForm::EditionEntered(bool ok, int32_t number) {
  if (!ContestEditionSendable(ok, number)) return;
  std::string data = HistoryEditionBytes(number);
  // Without an own role the choice counts as 0, and the request carries just the two edition
  // bytes.
  const uint8_t choice = wb_Role1 ? wb_Role1->championshipChoice : 0;
  if (choice != 0) data += char(choice);
  SendContestRequest(kWugonHistorySub, data);
}

int32_t Twb_WugonHistoryForm::MenuTop() const {
  return kWugonHistoryMenuTop;
}

void Twb_FactionHistoryForm::Paint() {
  DrawBackground();
  DrawHeading(SchoolName + "英雄榜", 40, 40);
  DrawHeading("请点选查询项目", 40, 70);
  PaintHistory(kFactionHistoryMenuTop, kFactionHistoryListTop);
}

void Twb_FactionHistoryForm::ShowHistory(uint16_t school, uint16_t held, uint16_t shown,
                                         std::string_view names) {
  // The school is stored only after the list was filled, so heading, list and the school sent with
  // the next request stay in step when an answer is rejected.
  if (!FillHistory(held, shown, names,
                   school == kFactionHistorySevenSchool ? kFactionHistorySevenNames : 1))
    return;
  School = school;
  SchoolName = ContestSchoolName(school);
  FocusContestForm(*this);
}

void Twb_FactionHistoryForm::EditionEntered(bool ok, int32_t number) {
  if (!ContestEditionSendable(ok, number)) return;
  // Both numbers go low byte first: school 23 and edition 5 become 17 00 05 00.
  SendContestRequest(kFactionHistorySub, std::string{char(School & 0xFF), char(School >> 8)} +
                                             HistoryEditionBytes(number));
}

int32_t Twb_FactionHistoryForm::MenuTop() const {
  return kFactionHistoryMenuTop;
}

// The window is created before the names are read, so a cut answer can leave it existing but not
// focused.
void ShowWugonHistoryAnswer(uint16_t held, uint16_t shown, std::string_view names) {
  EnsureContestForm(WugonHistoryForm).ShowHistory(held, shown, names);
}

void ShowFactionHistoryAnswer(uint16_t school, uint16_t held, uint16_t shown,
                              std::string_view names) {
  EnsureContestForm(FactionHistoryForm).ShowHistory(school, held, shown, names);
}
