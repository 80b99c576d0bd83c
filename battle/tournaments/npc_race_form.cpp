/*
 * Shows a two-line menu over a list of text lines, sends the request behind the clicked line and
 * refills the list from the server's answers. A request carries one selector byte, followed by the
 * typed name when another player's team is wanted. Answers come back separately through
 * ShowNpcRaceAnswer, which picks the Show method by sub-code; each of these hands its data to
 * FillLines together with the reader for that layout. Both directions meet in the global
 * NpcRaceForm, so an answer that finds no window is dropped.
 */
#include "battle/tournaments/npc_race_form.h"

#include <iterator>
#include <string>

#include "base/file_log.h"
#include "battle/tournaments/contest_lines.h"
#include "battle/tournaments/contest_requests.h"
#include "net/msg_fields.h"
#include "world/men/man_manager.h"

namespace {

constexpr const char* kNpcRaceMenu[] = {"查询自己团队的比赛成员", "查询其他团队的比赛成员"};
constexpr int32_t kNpcRaceMenuTop = 80, kNpcRaceListTop = 170;
constexpr uint8_t kNpcRaceSub = 13;
constexpr char kNpcRaceOwnTeam = 5, kNpcRaceOtherTeam = 6;

void StopOwnManForNpcRace() {
  if (Twb_Man* own = GetOwnMan()) own->StopAtCurrentPosition();
}

}  // namespace

void Ttal_NpcRaceForm::Paint() {
  DrawBackground();
  DrawHeading("请点选查询项目", 50, 40);
  DrawMenu(kNpcRaceMenu, kNpcRaceMenuTop);
  DrawLineList(kNpcRaceListTop);
}

void Ttal_NpcRaceForm::MouseDown(TShiftState, int32_t, int32_t) {
  // The hit test takes the same menu array and top as Paint, so both must change together or
  // clicks miss the drawn lines.
  switch (MenuLineAt(kNpcRaceMenu, kNpcRaceMenuTop)) {
    case 0:
      return AskOwnTeam();
    case 1:
      return AskContestPlayerName([](bool ok, const std::string& name) {
        // The name prompt can be answered after this window is gone, so the callback looks the
        // window up again instead of capturing this.
        if (NpcRaceForm) NpcRaceForm->PlayerNameEntered(ok, name);
      });
    default:
      return;
  }
}

void Ttal_NpcRaceForm::Open() {
  // Emptied before the handler is tested, so lines of an earlier visit go even when no handler
  // exists.
  Lines.clear();
  StopOwnManForNpcRace();
  if (!MenuHandler) return;
  MenuHandler->SetModal(1, this);
  MenuHandler->SetFocus(this);
}

void Ttal_NpcRaceForm::AskOwnTeam() {
  SendContestRequest(kNpcRaceSub, std::string(1, kNpcRaceOwnTeam));
}

void Ttal_NpcRaceForm::PlayerNameEntered(bool ok, const std::string& name) {
  StopOwnManForNpcRace();
  // The selector is a char, so the sum puts byte 6 in front of the name. A cancelled prompt or an
  // empty name sends nothing.
  if (ok && !name.empty()) SendContestRequest(kNpcRaceSub, kNpcRaceOtherTeam + name);
}

void Ttal_NpcRaceForm::ShowOwnSchedule(std::string_view data) {
  FillLines("team own schedule", data, [](MsgFieldReader& d, ContestLines& lines) {
    AddTeamScheduleLines(d, "个人预定赛程", false, lines);
  });
}

void Ttal_NpcRaceForm::ShowOtherSchedule(std::string_view data) {
  FillLines("team other schedule", data, [](MsgFieldReader& d, ContestLines& lines) {
    AddTeamScheduleLines(d, "其他玩家赛程", true, lines);
  });
}

void Ttal_NpcRaceForm::ShowTopEight(std::string_view data) {
  FillLines("team top eight", data, [](MsgFieldReader& d, ContestLines& lines) {
    AddNameLines(d, "前八强名单", "  ", lines);
  });
}

void Ttal_NpcRaceForm::ShowResults(std::string_view data) {
  FillLines("team results", data,
            [](MsgFieldReader& d, ContestLines& lines) { AddResultLines(d, "队伍名称", lines); });
}

void Ttal_NpcRaceForm::ShowOwnTeam(std::string_view data) {
  FillLines("own team", data, [](MsgFieldReader& d, ContestLines& lines) {
    AddNameLines(d, "团队的成员", kContestMemberPrefix, lines);
  });
}

void Ttal_NpcRaceForm::ShowTeam(std::string_view data) {
  FillLines("team", data, [](MsgFieldReader& d, ContestLines& lines) {
    AddNameLines(d, "队伍名称", kContestMemberPrefix, lines);
  });
}

void OpenNpcRaceForm() {
  EnsureContestForm(NpcRaceForm).Open();
}

void ShowNpcRaceAnswer(uint8_t sub, std::string_view data) {
  if (!NpcRaceForm) {
    WriteClientLog("contest window: a team answer of sub-code " + std::to_string(sub) +
                   " without the window, dropped");
    return;
  }
  using Show = void (Ttal_NpcRaceForm::*)(std::string_view);
  // Sub-codes 14 to 19 in order.
  static constexpr Show kNpcRaceAnswers[] = {
      &Ttal_NpcRaceForm::ShowOwnSchedule, &Ttal_NpcRaceForm::ShowOtherSchedule,
      &Ttal_NpcRaceForm::ShowTopEight,    &Ttal_NpcRaceForm::ShowResults,
      &Ttal_NpcRaceForm::ShowOwnTeam,     &Ttal_NpcRaceForm::ShowTeam};
  // Sub-code 14 is entry 0 and 19 is entry 5, so the table's order must follow the sub-codes.
  constexpr uint8_t kFirstNpcRaceSub = 14;
  // The lower test keeps 13 from becoming index -1; 20 gives index 6, past the six entries, and is
  // ignored.
  if (sub < kFirstNpcRaceSub || sub - kFirstNpcRaceSub >= int32_t(std::size(kNpcRaceAnswers)))
    return;
  (NpcRaceForm.get()->*kNpcRaceAnswers[sub - kFirstNpcRaceSub])(data);
}

void SetNpcRaceFormLines(const std::vector<std::string>& lines) {
  if (!NpcRaceForm) {
    WriteClientLog("contest window: the team contest's overview without the window, dropped");
    return;
  }
  NpcRaceForm->Lines = lines;
}
