// The item window's small panel of the gear sums: the series lines, the role's attack and
// defence, and the ice sums; three battle statuses of the own fighter raise what it shows.
#include <cstdio>
#include <optional>
#include <string>

#include "ui/kit_draw.h"
#include "ui/ports/battle_port.h"
#include "windows/skills/high_level_skill_ops.h"
#include "world/role/own_role.h"

namespace {

constexpr int32_t kPanelLineHeight = 16, kPanelWrapWidth = 160;
// Sixteen-bit colours with five bits of red, six of green and five of blue, from the top: yellow
// 0xFFE0 is red 0xF800 and green 0x07E0 together.
constexpr uint16_t kPanelBlue = 0x001F, kPanelWhite = 0xFFFF, kPanelGreen = 0x07E0, kPanelRed = 0xF800,
                   kPanelYellow = 0xFFE0, kPanelCyan = 0x07FF;

// The number is right-aligned in four places, 85 becoming two blanks and 85; a longer one widens
// the line rather than being cut.
std::string SeriesLine(const char* label, int32_t value) {
  char number[16], text[32];
  std::snprintf(number, sizeof number, "%d", value);
  std::snprintf(text, sizeof text, "%-4s%4s", label, number);
  return text;
}

std::string PowerLine(const char* label, int64_t value) {
  char number[24], text[40];
  std::snprintf(number, sizeof number, "%lld", static_cast<long long>(value));
  std::snprintf(text, sizeof text, "%-2s%5s", label, number);
  return text;
}

// The own fighter's status byte while a battle runs and the fighter carries the status.
std::optional<uint8_t> BattleStatus(int32_t status) {
  if (!Reach<BattlePort>().BattleRunning()) return std::nullopt;
  return Reach<BattlePort>().OwnFighterStatus(status);
}

struct PanelPlace {
  int32_t x, y;
};
// Where a line stands: in mode 1, with the button visible, otherwise.
struct PanelPlaces {
  PanelPlace mode1, button, other;
};

// Mode 1 decides first, so buttonVisible matters only in the other modes. The chosen place is an
// offset from x and y.
void PutPanelLine(int32_t x, int32_t y, const PanelPlaces& at, uint8_t mode, uint8_t buttonVisible,
         const std::string& text, uint16_t colour) {
  const PanelPlace p = mode == 1 ? at.mode1 : buttonVisible ? at.button : at.other;
  DrawKitText(0, x + p.x, y + p.y, 1, text, kPanelLineHeight, kPanelWrapWidth, 0, colour, 0);
}

}  // namespace

// Works on copies: the battle bonuses go into the shown figures alone and gearSums stays as it
// was, so repeated draws do not pile them up.
void HighLevelSkillOps::DrawGearPanel(int32_t x, int32_t y, uint8_t mode,
                                      uint8_t buttonVisible) const {
  const std::array<int32_t, 8>& c = s_.gearSums;
  const int64_t attack = wb_Role1 ? wb_Role1->attr41 : 0;
  const int64_t defence = wb_Role1 ? wb_Role1->attr42 : 0;
  std::array<int32_t, 3> shownDefence = {c[1], c[3], c[5]};
  int64_t shownAttack = attack, shownDefencePower = defence;
  // Tests that the status is there, not its value, so a status byte of 0 still brings the art's
  // bonus. With art 4127 at level 100 and a byte of 10, defence rises by 150 + 3 * 10 = 180.
  if (const auto s = BattleStatus(412701)) shownDefencePower += SkillBonusValue(4127) + 3 * *s;
  if (const auto s = BattleStatus(412801)) {
    // Here the byte counts once, not three times: art 4128 at level 100 and a byte of 10 give 50 +
    // 10 = 60 to each series.
    for (int32_t& d : shownDefence) d += SkillBonusValue(4128) + *s;
  }
  if (const auto s = BattleStatus(413001)) shownAttack += SkillBonusValue(4130) + 3 * *s;

  static constexpr const char* kAttackLabels[] = {"日攻", "月攻", "星攻"};
  static constexpr const char* kDefenceLabels[] = {"日防", "月防", "星防"};
  static constexpr uint16_t kSeriesColours[] = {kPanelBlue, kPanelWhite, kPanelGreen};
  static constexpr int32_t kColumns[] = {82, 154, 227};
  for (size_t k = 0; k < 3; ++k) {
    const int32_t col = kColumns[k];
    PutPanelLine(x, y, {{col, 75}, {col, 82}, {col, 338}}, mode, buttonVisible,
        SeriesLine(kAttackLabels[k], c[2 * k]), kSeriesColours[k]);
    PutPanelLine(x, y, {{col, 103}, {col, 110}, {col, 366}}, mode, buttonVisible,
        SeriesLine(kDefenceLabels[k], shownDefence[k]), kSeriesColours[k]);
  }
  PutPanelLine(x, y, {{320, 316}, {320, 361}, {320, 361}}, mode, buttonVisible,
      PowerLine("攻", shownAttack), kPanelRed);
  PutPanelLine(x, y, {{387, 316}, {387, 361}, {387, 361}}, mode, buttonVisible,
      PowerLine("防", shownDefencePower), kPanelYellow);
  // Outside mode 1 the ice lines trade places with the series lines: with the button visible they
  // stand at 338, below the series at 82 and 110, otherwise at 110, above the series at 338 and
  // 366.
  PutPanelLine(x, y, {{82, 316}, {82, 338}, {82, 110}}, mode, buttonVisible,
      "冰攻" + std::to_string(s_.iceSums[0]), kPanelCyan);
  PutPanelLine(x, y, {{154, 316}, {154, 338}, {154, 110}}, mode, buttonVisible,
      "冰防" + std::to_string(s_.iceSums[1]), kPanelCyan);
}
