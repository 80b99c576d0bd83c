/*
 * Works out what the end of a mini-game pays and reports, as a plain value for the caller to act
 * on. MiniGameRewards settles the effective result, which for a game master can differ from the
 * cell, then switches on the game number to a helper or a short case. These write through one
 * RewardBuilder, which drops event results while training, and Take moves the finished outcome
 * out. A game that matches no case gives an empty outcome.
 */
#include "world/scene/services/mini_game_rewards.h"

#include <algorithm>
#include <initializer_list>

namespace {

bool OneOf(int32_t n, std::initializer_list<int32_t> list) {
  return std::find(list.begin(), list.end(), n) != list.end();
}

std::string WithNumber(const char* text, int32_t n) {
  return text + std::to_string(n);
}

// The result a game master's game ends with, whatever was played; the cell's own otherwise.
int32_t GameMasterResult(int32_t game, int32_t result) {
  if (OneOf(game, {3, 9, 14, 16, 17, 19, 22, 23, 25, 27, 28, 30, 31, 32})) return 1;
  // 10 is the one result that game 26 reports as a success below.
  if (game == 26) return 10;
  // 7 is the lowest result that passes the r > 6 test of game 46.
  if (game == 46) return 7;
  if (game == 49) return 20;
  return result;
}

class RewardBuilder {
 public:
  explicit RewardBuilder(const MiniGameEnd& end) : end_(end) {}

  void Message(int32_t kind, int32_t value) {
    // A second call replaces the first message, and both numbers are cut to 8 bits, so a value
    // above 255 would wrap.
    out_.training = TrainingResult{uint8_t(kind), uint8_t(value)};
  }
  void Notice(std::string text) { out_.notices.push_back(std::move(text)); }
  // A report to the event pack, made only for games an event started.
  void Event(int32_t result) {
    if (!end_.training) out_.eventResult = result;
  }
  void CursorReset() { out_.cursorReset = true; }
  MiniGameOutcome Take() { return std::move(out_); }

 private:
  // Held by reference, so the builder must not outlive the MiniGameEnd it was made from.
  const MiniGameEnd& end_;
  MiniGameOutcome out_;
};

void SchoolSkillNotice(RewardBuilder& b, int32_t school, int32_t points,
                       std::initializer_list<std::pair<int32_t, const char*>> texts) {
  for (const auto& [s, text] : texts)
    if (s == school) b.Notice(WithNumber(text, points));
}

void DrinkingGame(RewardBuilder& b, const MiniGameEnd& e, int32_t r) {
  if (r == 1) {
    if (!e.training) return b.Event(1);
    b.Message(4, 1);
    b.Notice("基本内功熟练度加10，酒醉度加最大的一半");
  } else {
    if (!e.training) return b.Event(0);
    b.Message(4, 0);
    b.Notice("酒量尚需练习");
  }
}

void LightGame(RewardBuilder& b, const MiniGameEnd& e, int32_t r) {
  constexpr int32_t kResults[] = {3, 5, 7, 9, 11};
  constexpr int32_t kPoints[] = {3, 8, 12, 17, 25};
  // Exact matches pay: a cell of 7 is index 2, giving message value 3 and 12 points. Other cells,
  // such as 4, fall through to the failure message.
  for (int32_t i = 0; i < 5; ++i) {
    if (r != kResults[i]) continue;
    b.Message(1, i + 1);
    SchoolSkillNotice(
        b, e.school, kPoints[i],
        {{19, "恒山身法熟练度加"}, {25, "基本暗器熟练度加"}, {36, "搏击格斗熟练度加"}});
    return;
  }
  b.Message(1, 0);
  b.Notice("能力太差尚待加强");
}

void JumpGame(RewardBuilder& b, const MiniGameEnd& e, int32_t r) {
  const bool won = r == 1;
  if (e.training)
    b.Message(3, won ? 1 : 0);
  else
    b.Event(won ? 1 : 0);
  // Stays 0 just for schools missing from the notice list below, so no notice with 0 points
  // appears. A school added there needs its points here too.
  int32_t points = 0;
  if (won)
    points = OneOf(e.school, {11, 15})       ? 15
             : OneOf(e.school, {12, 19})     ? 12
             : OneOf(e.school, {32, 33, 36}) ? 10
                                             : 0;
  else
    points = OneOf(e.school, {11, 19}) ? 3 : OneOf(e.school, {12, 15, 32, 33, 36}) ? 2 : 0;
  SchoolSkillNotice(b, e.school, points,
                    {{11, "武当身法熟练度加"},
                     {12, "峨嵋身法熟练度加"},
                     {15, "华山身法熟练度加"},
                     {19, "基本轻功熟练度加"},
                     {32, "雪遁步行熟练度加"},
                     {33, "基本身法熟练度加"},
                     {36, "月影舞步熟练度加"}});
}

void BirdGame(RewardBuilder& b, int32_t r) {
  constexpr int32_t kResults[] = {9, 18, 27, 36};
  constexpr int32_t kPoints[] = {5, 20, 50, 100};
  b.CursorReset();
  for (int32_t i = 0; i < 4; ++i) {
    if (r != kResults[i]) continue;
    // A cell of 27 is index 2, so the message carries 30 while the notice names 50 points.
    b.Message(6, 10 * (i + 1));
    b.Notice(WithNumber("天罗地网势熟练度加", kPoints[i]));
    return;
  }
  b.Message(6, 0);
  b.Notice("古墓弟子为你感到惭愧");
}

void PaperGame(RewardBuilder& b, const MiniGameEnd& e, int32_t r) {
  if (e.training)
    b.Message(2, r >= 1 && r <= 10 ? r : 0);
  else
    b.Event(r + 2);
  b.Notice(r != 0 ? WithNumber("血刀刀法熟练度加", r * 10) : "血刀弟子为你感到惭愧");
}

void PoisonGame(RewardBuilder& b, int32_t r) {
  b.CursorReset();
  if (r <= 0) return b.Notice("星宿弟子全部倒下被你打败，齐喊有够逊");
  r = std::min(r, 127);
  b.Message(5, r);
  // Small positive results are rounded up in the notice alone: 4 sends message value 4 but names 5
  // points, and 200 was capped to 127 for both.
  b.Notice(WithNumber("毒术熟练度加", r >= 10 ? r : 5));
}

void EagleGame(RewardBuilder& b, const MiniGameEnd& e, int32_t r) {
  // The event test uses the uncapped cell; in training the cap of 9 limits the notice to 90
  // points.
  if (!e.training) return b.Event(r < 9 ? 0 : 1);
  r = std::min(r, 9);
  b.Message(7, r);
  SchoolSkillNotice(b, e.school, r * 10, {{10, "翻腾术熟练度加"}, {23, "金雁功熟练度加"}});
}

}  // namespace

bool MiniGameIsCounted(int32_t game) {
  return (game >= 1 && game <= 9) || (game >= 11 && game <= 17) || game == 19 || game == 20 ||
         OneOf(game, {47, 48, 52, 53, 54, 60});
}

MiniGameOutcome MiniGameRewards(const MiniGameEnd& e) {
  RewardBuilder b(e);
  int32_t r = e.gameMaster ? GameMasterResult(e.game, e.result) : e.result;
  const int32_t g = e.game;
  switch (g) {
    case 1:
      DrinkingGame(b, e, r);
      break;
    case 2:
      LightGame(b, e, r);
      break;
    case 4:
      JumpGame(b, e, r);
      break;
    case 5:
      BirdGame(b, r);
      break;
    case 6:
      PaperGame(b, e, r);
      break;
    case 7:
      PoisonGame(b, r);
      break;
    case 8:
      EagleGame(b, e, r);
      break;
    case 9:
      // The result cell plays no part here: the finish mark or the game-master flag decides.
      r = e.needleMarkX || e.gameMaster ? 1 : 0;
      if (e.training || r != 1)
        b.Message(8, r);
      else
        b.Event(1);
      break;
    case 11: {
      // A score of 40 with 5 catches gives 55 and a notice of 550 points. The clamp keeps the
      // value within the message's single byte.
      const int32_t v = std::clamp(e.fishScore + 3 * e.fishCatches, 0, 255);
      b.Message(10, v);
      b.Notice(WithNumber("基本内功熟练度上升", v * 10) + "点");
      break;
    }
    case 12:
      b.Message(11, r);
      b.Notice(WithNumber("基本身法熟练度加", r));
      b.Notice("门派技能熟练度加50");
      break;
    case 13:
      b.Message(9, r);
      b.Notice(WithNumber("天罗地网势熟练度加", r * 10));
      b.Notice("门派技能熟练度加50");
      break;
    case 19:
      b.Event(e.needleMarkX || e.gameMaster ? 1 : 0);
      break;
    case 20:
      b.Event(e.ballLost ? 0 : 1);
      break;
    case 25:
      b.Event(r != 0 ? 1 : 0);
      b.CursorReset();
      break;
    case 64:
      b.CursorReset();
      break;
    case 26:
      b.Event(r == 10 ? 1 : 0);
      break;
    case 46:
      b.Event(r > 6 ? 1 : 0);
      break;
    case 49:
      if (e.eventGame26) b.Event(r < 25 ? 0 : 1);
      b.CursorReset();
      break;
    case 53:
      // Catches count once here, not three times as in game 11, and a sum of 10 is enough.
      b.Event(e.fishScore + e.fishCatches > 9 ? 1 : 0);
      break;
    case 54:
      b.Event(e.fruitScore > 19 ? 1 : 0);
      break;
    default:
      // These games hand the result on unchanged, after any game-master replacement.
      if (OneOf(g, {3, 14, 15, 16, 17, 18, 47, 48, 52, 60}) || (g >= 21 && g <= 24) ||
          (g >= 27 && g <= 35))
        b.Event(r);
      break;
  }
  return b.Take();
}
