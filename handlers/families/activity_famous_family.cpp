/*
 * Follows a famous-family battle from the choice of battlefield to its close, and fills the
 * championship menu. FamousFight is the state the battle handlers share: FamousBattleOpened opens
 * it for the leader and FamousBattleJoining for a joiner, and CloseFamousFight is called when the
 * battle closes. Messages about joining, leaving or changing the field are ignored while it is
 * absent. ChampionshipPages works apart from this, reading its page before it touches the menu.
 */
#include "handlers/families/activity_famous_family.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "base/display_text.h"
#include "base/errors.h"
#include "base/file_log.h"
#include "battle/tournaments/championship_menu.h"
#include "battle/tournaments/famous_fight_chooser.h"
#include "battle/tournaments/famous_fight_form.h"
#include "handlers/families/activity_support.h"
#include "world/men/training_pills.h"

namespace {

constexpr uint16_t kFirstField = 1750, kSecondField = 1751;
constexpr uint8_t kLastChampionKind = 4, kFirstChampionPage = 251;
constexpr uint8_t kChampionDate = 1, kChampionLines = 2, kChampionResults = 3;

// A man into the first free place of his camp: the place's name noticed with "已加入"; a full
// camp shows nothing. Camps outside 1..3 are skipped by the window.
void JoinCamp(int32_t id, uint8_t camp) {
  // FamousFight is used unchecked, so the caller must have made sure that the window exists. An
  // empty result means the man got no place.
  if (const std::optional<FamousFightPlace> place = FamousFight->AddMember(id, camp)) {
    ActivityNotice(place->name.Text() + "已加入");
  }
}

// The championship date: "yyyy/m/d , hh:mm:ss", the year in four digits.
std::string ChampionDate(double days) {
  const std::optional<platform::LocalTime> t = DateTimeParts(days);
  // The date is built before the menu is fetched, so a bad one leaves the menu as it was.
  if (!t) throw RangeError("championship date outside the years 1 to 9999");
  char text[64];
  std::snprintf(text, sizeof text, "%04d/%d/%d , %02d:%02d:%02d", t->year, t->month, t->day,
                t->hour, t->minute, t->second);
  return text;
}

std::vector<std::string> TextRecords(FamilyBody& body) {
  std::vector<std::string> texts;
  while (!body.AtEnd()) texts.push_back(body.TextL1());
  return texts;
}

}  // namespace

void FamousBattlefields(uint8_t, FamilyBody& body) {
  OpenFamousFightChooser(body.Rest());
}

void FamousBattleOpened(uint8_t, FamilyBody& body) {
  switch (body.Byte()) {
    case 1: {
      const uint8_t battle = body.Byte();
      const uint16_t countdown = body.Word();
      // A battle already on screen is kept, and the message then gives no notice either.
      if (FamousFight) return;
      ActivityNotice("名门之战成功开启");
      OpenFamousFightAsLeader(battle, countdown);
      ReleaseShortcutItems();
      return;
    }
    case 2:
      return ActivityNotice("名门之战场次已满");
    case 3:
      return ActivityNotice("不合法");
    default:
      return;
  }
}

// The window opens before the records are read: a record cut short ends the message with the
// members read so far in place.
void FamousBattleJoining(uint8_t, FamilyBody& body) {
  const uint8_t battle = body.Byte();
  const uint16_t countdown = body.Word();
  if (FamousFight) return;
  ActivityNotice("请选择欲加入的阵营");
  // Opened with no members; the loop adds them straight through AddMember instead of JoinCamp, so
  // those already in the battle are not announced one by one.
  OpenFamousFightAsJoiner(battle, countdown, {});
  while (!body.AtEnd()) {
    const int32_t id = body.Id();
    const uint8_t camp = body.Byte();
    FamousFight->AddMember(id, camp);
  }
}

void FamousFighterJoined(uint8_t, FamilyBody& body) {
  if (!FamousFight) return;
  switch (body.Byte()) {
    case 1: {
      const int32_t id = body.Id();
      const uint8_t camp = body.Byte();
      // Checked here so that a bad camp is logged, and so that KeepOnlyCampButton below gets a
      // number from 1 to kCamps.
      if (camp < 1 || camp > Ttal_FamousFight::kCamps) {
        WriteClientLog("famous-family battle: joiner " + std::to_string(id) + " in camp " +
                       std::to_string(camp) + " skipped");
        return;
      }
      JoinCamp(id, camp);
      // The own role's arrival also narrows the camp buttons to the camp joined; other joiners
      // only fill a place.
      if (IsOwnManId(id)) {
        FamousFight->KeepOnlyCampButton(camp);
        ReleaseShortcutItems();
      }
      return;
    }
    case 2:
      return ActivityNotice("此阵营人数已满");
    case 3:
      return ActivityNotice("此场次已开战");
    default:
      return;
  }
}

void FamousFighterLeft(uint8_t, FamilyBody& body) {
  const int32_t id = body.Id();
  if (!FamousFight) return;
  // Gives one notice for each place that RemoveMember returns, and none if the id held no place.
  for (const FamousFightPlace& place : FamousFight->RemoveMember(id)) {
    ActivityNotice(place.name.Text() + "已离开");
  }
}

void FamousFieldChanged(uint8_t, FamilyBody& body) {
  const uint16_t field = body.Word();
  if (!FamousFight) return;
  // 1750 selects scene 1 and 1751 scene 2; other numbers change nothing and stay silent.
  if (field == kFirstField) {
    ActivityNotice("开启人将战场变更为三叉林");
    SetFamousFightScene(1);
  } else if (field == kSecondField) {
    ActivityNotice("开启人将战场变更为冰 原");
    SetFamousFightScene(2);
  }
}

void FamousBattleClosed(uint8_t, FamilyBody&) {
  // The notice and the close do not depend on FamousFight being set.
  ActivityNotice("场次关闭");
  CloseFamousFight();
}

void FamousLeftBattle(uint8_t, FamilyBody& body) {
  if (const Twb_Man* man = ManOnMap(body.Id())) ActivityNotice(man->GetPlayerName() + "离开战斗");
}

void FamousTooFew(uint8_t, FamilyBody&) {
  ActivityNotice("人数不足，或不合理");
}

void FamousBattleFull(uint8_t, FamilyBody& body) {
  const uint8_t result = body.Byte();
  if (result == 1) ActivityNotice("此战役上限人数已满");
  if (result == 2) ActivityNotice("此场次已开战");
}

// The body is read whole before the window changes: a page cut short opens nothing.
void ChampionshipPages(uint8_t, FamilyBody& body) {
  const uint8_t kind = body.Byte();
  // Kinds 0 to 4 pass. The page is 251 + kind, so kind 4 gives 255, the most a byte holds; a fifth
  // kind would wrap to page 0.
  if (kind > kLastChampionKind) {
    WriteClientLog("championship page kind " + std::to_string(kind) + " ignored");
    return;
  }
  std::string date;
  std::vector<std::string> lines;
  uint16_t held = 0, shown = 0;
  if (kind == kChampionDate) {
    date = ChampionDate(body.Real());
    // The rest of the body becomes a single line, unlike the length-led texts of the other two
    // kinds.
    lines.emplace_back(body.Rest());
  } else if (kind == kChampionLines) {
    lines = TextRecords(body);
  } else if (kind == kChampionResults) {
    held = body.Word();
    shown = body.Word();
    lines = {"比赛已举办 " + std::to_string(held) + " 届",
             " 第 " + std::to_string(shown) + " 届 比赛成绩"};
    // Numbering starts at 1 behind the two heading lines, so the first result is the third line of
    // the list: three spaces, "1" and its text.
    int32_t n = 0;
    for (const std::string& text : TextRecords(body)) {
      lines.push_back("   " + std::to_string(++n) + " " + text);
    }
  }
  Ttal_Pop_5& menu = ChampionshipMenuWindow();
  // Kinds 0 and 4 do no more than show their page; the date, the editions and the list keep what
  // an earlier page left there.
  menu.ShowPage(0, uint8_t(kind + kFirstChampionPage));
  if (kind == kChampionDate) menu.DateText = date;
  if (kind == kChampionResults) {
    menu.EditionsHeld = held;
    menu.EditionShown = shown;
  }
  if (kind >= kChampionDate && kind <= kChampionResults) menu.TextList = std::move(lines);
}
