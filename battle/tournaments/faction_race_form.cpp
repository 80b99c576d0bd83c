/*
 * Shows one school's contest and asks the server about it. A menu click sends a query at once or
 * first asks for a player's name, and the answer comes back through ShowFactionRaceAnswer, which
 * picks the filler by its kind. Open sets School, which goes into each request and which
 * FactionRaceSchool reports to callers.
 */
#include "battle/tournaments/faction_race_form.h"

#include <string>

#include "base/file_log.h"
#include "base/text_tables.h"
#include "battle/tournaments/contest_lines.h"
#include "battle/tournaments/contest_requests.h"
#include "net/msg_fields.h"
#include "ui/ports/chat_port.h"
#include "world/role/own_role.h"

namespace {

constexpr const char* kFactionMenu[] = {"本身赛程预定时间", "玩家下一场比赛对手及时间",
                                        "玩家比赛成绩"};
constexpr int32_t kFactionMenuTop = 110, kFactionListTop = 200;
constexpr uint8_t kFactionRaceSub = 7;
enum : uint8_t { kFactionOwn = 1, kFactionPlayer = 2, kFactionResults = 3 };

// The school goes low byte first, then the query, then the name without a length or an end mark.
// School 12 with query 2 starts 0C 00 02.
std::string FactionRequest(uint16_t school, uint8_t query, const std::string& name = {}) {
  return std::string{char(school & 0xFF), char(school >> 8), char(query)} + name;
}

}  // namespace

std::string ContestSchoolName(uint16_t school) {
  // The range test guards the table lookup; a code such as 9 shows as its digits.
  if (school >= SchoolNamesByCode.kFirst && school <= SchoolNamesByCode.kLast)
    return std::string(SchoolNamesByCode[school]);
  return std::to_string(school);
}

void Twb_FactionRaceForm::Paint() {
  DrawBackground();
  DrawHeading(SchoolName + "门派竞技", 40, 40);
  DrawHeading("请点选查询项目", 40, 70);
  DrawMenu(kFactionMenu, kFactionMenuTop);
  DrawLineList(kFactionListTop);
}

void Twb_FactionRaceForm::MouseDown(TShiftState, int32_t, int32_t) {
  // Painting and hit testing use the same texts and top, and the cases follow the order of
  // kFactionMenu, so reordering the texts means reordering the cases.
  switch (MenuLineAt(kFactionMenu, kFactionMenuTop)) {
    case 0:
      return AskOwnSchedule();
    case 1:
      // The prompt can answer after this window is gone, so the callback looks the window up again
      // instead of capturing it.
      return AskContestPlayerName([](bool ok, const std::string& name) {
        if (FactionRaceForm) FactionRaceForm->AskPlayerSchedule(ok, name);
      });
    case 2:
      return AskContestPlayerName([](bool ok, const std::string& name) {
        if (FactionRaceForm) FactionRaceForm->AskPlayerResults(ok, name);
      });
    default:
      return;
  }
}

void Twb_FactionRaceForm::Open(uint16_t school) {
  School = school;
  SchoolName = ContestSchoolName(school);
  // Otherwise the previous school's lines would stay under the new heading.
  Lines.clear();
  FocusContestForm(*this);
}

void Twb_FactionRaceForm::AskOwnSchedule() {
  // Having no own role counts as belonging to another school: a notice appears and nothing is
  // sent.
  if (!wb_Role1 || wb_Role1->GetSchool() != School) {
    Reach<ChatPort>().AddNotice("门派不符合", 0);
    return;
  }
  SendContestRequest(kFactionRaceSub, FactionRequest(School, kFactionOwn));
}

void Twb_FactionRaceForm::AskPlayerSchedule(bool ok, const std::string& name) {
  // A prompt that ends without ok, or with an empty name, sends nothing.
  if (ok && !name.empty())
    SendContestRequest(kFactionRaceSub, FactionRequest(School, kFactionPlayer, name));
}

void Twb_FactionRaceForm::AskPlayerResults(bool ok, const std::string& name) {
  if (ok && !name.empty())
    SendContestRequest(kFactionRaceSub, FactionRequest(School, kFactionResults, name));
}

// The three fillers differ only in the label and the line builder they give to FillLines.
void Twb_FactionRaceForm::ShowOwnSchedule(std::string_view data) {
  FillLines("school own schedule", data, [](MsgFieldReader& d, ContestLines& lines) {
    AddOwnScheduleLines(d, ContestSchedule::kSchool, lines);
  });
}

void Twb_FactionRaceForm::ShowPlayerSchedule(std::string_view data) {
  FillLines("school player schedule", data, [](MsgFieldReader& d, ContestLines& lines) {
    AddPlayerScheduleLines(d, ContestSchedule::kSchool, lines);
  });
}

void Twb_FactionRaceForm::ShowResults(std::string_view data) {
  FillLines("school results", data,
            [](MsgFieldReader& d, ContestLines& lines) { AddSchoolResultLines(d, lines); });
}

void OpenFactionRaceForm(uint16_t school) {
  // An existing window is reused and switched to the new school.
  EnsureContestForm(FactionRaceForm).Open(school);
}

uint16_t FactionRaceSchool() {
  return FactionRaceForm ? FactionRaceForm->School : 0;
}

void ShowFactionRaceAnswer(uint8_t kind, std::string_view data) {
  if (!FactionRaceForm) {
    WriteClientLog("contest window: a school answer of kind " + std::to_string(kind) +
                   " without the window, dropped");
    return;
  }
  Twb_FactionRaceForm& window = *FactionRaceForm;
  // An answer carries the same number as the query that asked for it, so one enum serves both.
  // Other kinds are ignored without a log line.
  switch (kind) {
    case kFactionOwn:
      return window.ShowOwnSchedule(data);
    case kFactionPlayer:
      return window.ShowPlayerSchedule(data);
    case kFactionResults:
      return window.ShowResults(data);
    default:
      return;
  }
}
