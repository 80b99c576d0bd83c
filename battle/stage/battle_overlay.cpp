/*
 * Paints the overlay in a fixed order: sect pictures, debug counters, sparring text, then at most
 * one of watch line, end screen and event countdown. The top-line texts share one position and,
 * where the pointer matters, one backing box. Drawing is not purely read-only: the end screen's
 * countdown can set ForceResult and run UpdateResult on the battle state. CurrentOverlayFacts
 * gathers the role and scene values that the drawing takes as an argument.
 */
#include "battle/stage/battle_overlay.h"

#include <array>
#include <cstdio>
#include <string>

#include "base/port.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_canvas.h"
#include "battle/stage/battle_screen.h"
#include "ui/ports/shell_port.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/scene/client_switches.h"

namespace {

constexpr int32_t kLineX = 300, kLineY = 5;

std::string Num(int64_t n) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(n));
  return buf;
}

bool PointerInStrip(const TLUMEK_Fight& f) {
  return LayerWithin(f.MouseX, 301, 499) && LayerWithin(f.MouseY, 6, 21);
}

// The prompts blink with the "Chip2" set's frame.
bool BlinkOn(const TMyImage& chip2) { return chip2.Frame % 9 <= 5; }

// A null set draws nothing, so callers can pass a stage lookup straight in while its picture is
// not loaded.
void Draw(BattleCanvas& canvas, TMyImage* set, const CellCut& cut, int32_t x, int32_t y) {
  if (set) canvas.Cell(*set, cut, x, y);
}

void DrawStripBox(TLUMEK& stage, BattleCanvas& canvas) {
  Draw(canvas, stage.FightPicture("Table5a"), {0, 0, 0, 0, 226, 22}, 290, 1);
}

// Pictures outside the "Twelve" family's table are skipped.
void DrawSectArray(TLUMEK& stage, const Human& own, BattleCanvas& canvas) {
  // The count picks its picture backwards: 15 left gives set 1, 1 gives set 15 and 0 gives set 16.
  // Above 15 only the caption is drawn.
  if (own.SectMarkSkill != 0 && own.SectMarkReady == 0) {
    Draw(canvas, stage.Twelve(11), {0, 0, 0, 0, 96, 30}, 670, 140);
    if (own.SectMarkCount <= 15)
      Draw(canvas, stage.Twelve(16 - own.SectMarkCount), {0, 0, 0, 0, 20, 30}, 770, 140);
  }
  if (own.SectMarkSkill != 0 && own.SectMarkReady == 1) {
    // The division drops the last two digits: skill 412500 gives 4125 - 4124 = 1, so set 1.
    const int32_t k = own.SectMarkSkill / 100 - 4124;
    // Set 3's Frame times whichever picture k selects; without set 3 nothing is drawn, as there is
    // no frame to cut.
    TMyImage* clock = stage.Twelve(3);
    if (LayerWithin(k, 1, 16) && clock)
      Draw(canvas, stage.Twelve(k), {0, clock->Frame, 0, 0, 240, 120}, 560, 100);
  }
  // Independent of the mark skill. Banner 1 takes set 7 and banner 10 set 16, all timed by set 4's
  // Frame.
  const int32_t banner = own.SectMarkBanner;
  TMyImage* bannerClock = stage.Twelve(4);
  if (LayerWithin(banner, 1, 10) && bannerClock)
    Draw(canvas, stage.Twelve(banner + 6), {0, bannerClock->Frame, 0, 0, 240, 120}, 610, 100);
}

const char* BoolText(uint8_t v) { return v ? "True" : "False"; }

void DrawGmOverlay(const TLUMEK_Fight& f, BattleCanvas& canvas) {
  struct Line {
    int32_t y;
    std::string text;
    uint16_t colour;
  };
  // The (j,i) line prints AimY before AimX, while the other pairs print X first.
  const std::array<Line, 8> lines{{
      {30, "总人数:" + Num(f.SlotCount), kWhiteText},
      {50, "(mx,my):" + Num(f.MouseX) + "," + Num(f.MouseY), kRedText},
      {70, "(j,i):" + Num(f.AimY) + "," + Num(f.AimX), kYellowText},
      {90, std::string("思考人:") + BoolText(f.NpcThinker), kWhiteText},
      {110, "玩家数:" + Num(f.PlayerCount), kWhiteText},
      {130, "Npc 计:" + Num(f.NpcCount), kWhiteText},
      {150, "阵营数:" + Num(f.HighestCamp), kWhiteText},
      {170, "(gx,gy):" + Num(f.ViewX) + "," + Num(f.ViewY), kWhiteText},
  }};
  for (const Line& line : lines) canvas.Text(20, line.y, line.text, line.colour);
}

void DrawWatchLine(TLUMEK& stage, const TLUMEK_Fight& f, BattleCanvas& canvas,
                   const OverlayFacts& facts) {
  if (LayerWithin(facts.ownScene, 17011, 17090)) {
    canvas.Text(kLineX, kLineY, "观战", kWhiteText);
  } else if (LayerWithin(f.MouseX, 316, 452) && LayerWithin(f.MouseY, 6, 21)) {
    DrawStripBox(stage, canvas);
    canvas.Text(kLineX, kLineY, " 点选滑鼠左键离开战场", kBlueText);
  } else {
    canvas.Text(kLineX, kLineY, "  按<F11> 键结束观战 ", kWhiteText);
  }
}

// A code refused here, 6 and 33 included, falls through to the event countdown in
// DrawBattleOverlay.
bool IsShownResult(uint16_t r) {
  return LayerWithin(r, 1, 999) && r != 6 && r != 33;
}

void DrawEndScreen(TLUMEK& stage, TLUMEK_Fight& f, const TMyImage& chip2, BattleCanvas& canvas,
                   const OverlayFacts& facts) {
  // Leaving before the countdown means that this kind never has its result forced from here.
  if (f.BattleKind == 14) return;
  const int64_t e = f.ResultTimer.ElapsedMs();
  // Only the last two digits count: 122 and 322 both give 22.
  const int32_t m = f.ResultCode() % 100;
  std::string countdown, prefix = "   ";
  if (m == 11 || m == 22) {
    // Integer division truncates toward zero, so s stays 0 from 14001 ms and turns negative only
    // at 16000 ms. From then on every drawn frame forces the result again while the code still
    // ends in 11 or 22.
    int64_t s = (15000 - e) / 1000;
    if (s < 0) {
      f.ForceResult = 1;
      f.UpdateResult();
      s = 0;
    }
    countdown = Num(s) + " 秒";
    prefix.clear();
  }
  const uint8_t kind = f.BattleKind;
  if (m == 22 && e > 1000 && kind != 11 && kind != 13 && kind != 15 && kind != 17) {
    TMyImage* box = stage.FightPicture("Table6a");
    Draw(canvas, box, {0, 0, 0, 0, 188, 74}, 306, 206);
    // The second piece starts where the first ends: 206 + 74 = 280.
    Draw(canvas, box, {0, 0, 0, 38, 188, 70}, 306, 280);
    // Signed subtraction lets a loss show as a negative gain: 100 now against 120 at entry gives
    // -20.
    const int32_t studyGain = int32_t(facts.studyPoints) - int32_t(f.EntryStudyPoints);
    // Subtracting the low 32 bits wraps correctly across a 2^32 boundary, as long as the gain
    // itself fits in a signed 32-bit value.
    const int32_t expGain =
        int32_t(uint32_t(uint64_t(facts.combatExp)) - uint32_t(uint64_t(f.EntryCombatExp)));
    canvas.Text(335, 230, "得到学点: " + Num(studyGain), kYellowText);
    canvas.Text(335, 250, "累积学点: " + Num(facts.studyPoints), kYellowText);
    canvas.Text(335, 270, "得到实战经验: " + Num(expGain), kYellowText);
  }
  if (e <= 1000) return;
  const bool inStrip = PointerInStrip(f);
  if (inStrip) DrawStripBox(stage, canvas);
  // Only the text blinks; the box under it is already drawn and stays steady.
  if (!BlinkOn(chip2)) return;
  if (inStrip)
    canvas.Text(kLineX, kLineY, prefix + "点选滑鼠左键离开战场 " + countdown, kBlueText);
  else
    canvas.Text(kLineX, kLineY, prefix + "按键盘任何键离开战场 " + countdown, kWhiteText);
}

void DrawEventCountdown(const TLUMEK_Fight& f, const TMyImage& chip2, BattleCanvas& canvas) {
  static constexpr std::array<const char*, 6> kPrefixes = {
      "光明顶总坛战再过 ",   "总坛攻防战再过 ",       "武林大会擂台战再过 ",
      " 门派竞技再过 ",      "Tarvel玩家大对决再过 ", "跨伺服器擂台战再过 ",
  };
  const uint8_t kind = f.BattleKind;
  // Kind 13 at 4200 ms shows (15000 - 4200) / 1000 = 10. Unlike the end screen's, this countdown
  // just stops at 0 and changes no state.
  const int64_t span = (kind == 11 || kind == 13 || kind == 15) ? 15000 : 12000;
  int64_t s = (span - int64_t(f.ResultTimer.ElapsedMs())) / 1000;
  if (s < 0) s = 0;
  if (!BlinkOn(chip2)) return;
  // A decided outcome wins over the event's own caption; an EventKind past the table shows no
  // text.
  if (f.OutcomeDecided)
    canvas.Text(kLineX, kLineY, "圣兽毁灭,总坛攻防战结束 " + Num(s) + " 秒", kWhiteText);
  else if (f.EventKind < kPrefixes.size())
    canvas.Text(kLineX, kLineY, kPrefixes[f.EventKind] + Num(s) + " 秒即将结束", kWhiteText);
}

}  // namespace

OverlayFacts CurrentOverlayFacts() {
  OverlayFacts facts;
  if (wb_Role1) facts.studyPoints = wb_Role1->studyPoints;
  facts.combatExp = Reach<ShellPort>().OwnRoleState().totalCombatExp;
  facts.ownScene = OwnManMap();
  facts.debugSwitch = GmSwitch != 0;
  return facts;
}

void DrawBattleOverlay(TLUMEK& stage, TLUMEK_Fight& fight, TMyImage& chip2, BattleCanvas& canvas,
                       const OverlayFacts& facts) {
  const Human& own = fight.Players[0];
  DrawSectArray(stage, own, canvas);
  if (LayerWithin(fight.BattleKind, 13, 15) && facts.debugSwitch &&
      own.ManId == kFieldInspectorManId)
    DrawGmOverlay(fight, canvas);
  if (fight.JumpTexts.IsShowing() && fight.JumpTexts.Kind == TJumpTimeText::kSparring) {
    const std::string text = fight.JumpTexts.Text();
    if (!text.empty()) {
      if (PointerInStrip(fight)) DrawStripBox(stage, canvas);
      if (BlinkOn(chip2)) canvas.Text(kLineX, kLineY, text, kWhiteText);
    }
  }
  const uint16_t result = fight.ResultCode();
  // The watch line needs result 0; once a shown result arrives, a watcher gets the end screen too.
  if (fight.JoinMode == 6 && result == 0)
    DrawWatchLine(stage, fight, canvas, facts);
  else if (IsShownResult(result))
    DrawEndScreen(stage, fight, chip2, canvas, facts);
  else if (fight.EventEnding)
    DrawEventCountdown(fight, chip2, canvas);
}
