// The banker dice game: the cup is shaken, the player bets on the table's 26 areas and throws;
// the server's dice and money (message 155) lift the cup and settle the round.
#include <string>

#include "base/port.h"
#include "games/board/dice_games.h"
#include "games/board/dice_parts.h"
#include "games/host/game_pictures.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "net/requests_recreation.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_dialogs.h"
#include "world/scene/scene_ctrl.h"

namespace {

struct BankerAreaSpec {
  Rect rect;
  int32_t ratio;
};

// Each entry is left, top, right, bottom and the payout ratio. The position in this table is the
// area number that Throw sends, so reordering the entries changes what is bet on. The rectangles
// do not overlap.
constexpr BankerAreaSpec kBankerAreas[NQV_DiceHandle::kAreas] = {
    {{253, 162, 317, 198}, 200}, {{322, 162, 386, 198}, 60},  {{393, 162, 457, 198}, 30},
    {{460, 162, 524, 198}, 20},  {{248, 202, 313, 241}, 12},  {{320, 202, 385, 241}, 8},
    {{395, 202, 460, 241}, 7},   {{464, 202, 529, 241}, 7},   {{242, 245, 313, 287}, 7},
    {{316, 245, 387, 287}, 7},   {{392, 245, 463, 287}, 8},   {{466, 245, 537, 287}, 12},
    {{237, 292, 308, 338}, 20},  {{314, 292, 385, 338}, 30},  {{392, 292, 463, 338}, 60},
    {{469, 292, 540, 338}, 200}, {{150, 342, 221, 390}, 200}, {{231, 342, 302, 390}, 200},
    {{310, 342, 381, 390}, 200}, {{393, 342, 464, 390}, 200}, {{472, 342, 543, 390}, 200},
    {{553, 342, 624, 390}, 200}, {{191, 155, 247, 235}, 1},   {{170, 245, 230, 338}, 1},
    {{539, 182, 607, 242}, 1},   {{548, 244, 611, 336}, 1},
};

// Where the three dice lie under the lifted cup.
constexpr int32_t kBankerDiceAt[3][2] = {{588, 95}, {565, 115}, {615, 120}};
// The lift starts at 0 and moves 3 pixels per drawn frame, so it ends after 27 frames, at -81.
constexpr int32_t kBankerLiftEnd = -80;
constexpr uint32_t kBankerShakeStepMs = 100, kBankerResultDelayMs = 2000;

}  // namespace

struct DiceBankerScreen {
  explicit DiceBankerScreen(Twb_MrgFile* table, Twb_MrgFile* background)
      : throwButton(table, {120, 400, 258, 443}, DicePictureName("BtnDice1a", "BtnDice1bs"),
                    DicePictureName("BtnDice1b", "BtnDice1as")),
        repeatButton(table, {310, 400, 448, 443}, DicePictureName("BtnDice2a", "BtnDice2bs"),
                     DicePictureName("BtnDice2b", "BtnDice2as")),
        leaveButton(table, {510, 400, 648, 443}, DicePictureName("Leavea", "Leaveas"),
                    DicePictureName("Leaveb", "Leavebs")),
        background(LoadGameJpeg(background, DicePictureName("DiceBG", "DiceBG1s"))),
        cup(LoadGameSprite(table, "Cup")),
        cupBase(LoadGameSprite(table, "CupBase")),
        chip(LoadGameSprite(table, "5o")) {
    for (int32_t n = 0; n < 6; ++n) {
      faces[size_t(n)] = LoadGameSprite(table, "Dice" + std::to_string(n + 1));
      shaking[size_t(n)] = LoadGameSprite(table, "Cup" + std::to_string(n + 1));
    }
  }
  // A die outside 1..6 yields null instead of an index outside the six faces.
  const Twb_Mem8bit* Face(int32_t die) const {
    return die >= 1 && die <= 6 ? faces[size_t(die - 1)].get() : nullptr;
  }

  DiceButton throwButton, repeatButton, leaveButton;
  std::unique_ptr<Twb_PlainPic> background;
  std::unique_ptr<Twb_Mem8bit> cup, cupBase, chip;
  std::array<std::unique_ptr<Twb_Mem8bit>, 6> faces, shaking;
  DiceBlink prompt;
};

NQV_DiceHandle::NQV_DiceHandle() {
  // Both archives are local and go away when this constructor returns, so the screen must load its
  // pictures from them while it is being built.
  const auto table = OpenOptionalArchive("pic\\Gamble1.mrg");
  const auto background = OpenOptionalArchive("pic\\GambleBG.mrg");
  screen_ = std::make_unique<DiceBankerScreen>(table.get(), background.get());
  for (int32_t n = 0; n < kAreas; ++n) {
    areas[size_t(n)].rect = kBankerAreas[n].rect;
    areas[size_t(n)].ratio = kBankerAreas[n].ratio;
  }
  NewRound();
}

// Defined here because the header only declares DiceBankerScreen, and the unique_ptr needs the
// complete type to delete it.
NQV_DiceHandle::~NQV_DiceHandle() = default;

void NQV_DiceHandle::ResetAreas() {
  for (BettingArea& area : areas) {
    area.bet = 0;
    area.mouseOver = 0;
  }
}

void NQV_DiceHandle::NewRound() {
  betsChanged = 0;
  // The lift leaves this at a negative offset, and ShakeCup uses it as a picture index, so it must
  // be back at 0 before shaking. lastBets is left alone on purpose: the repeat button needs it in
  // the new round.
  shakeFrame = 0;
  shakeRound = 0;
  lifting = 1;
  resultWatchRunning_ = false;
  ResetAreas();
  totalBet = 0;
  phase = kShaking;
  shakeSteps_.Start();
}

void NQV_DiceHandle::ShakeCup() {
  // Each due period advances one step, so a slow frame catches up. Six steps make a round and
  // three rounds end the shaking, 18 steps or about 1.8 seconds in all. The frame is back at 0 by
  // then, which is where LiftCup starts from.
  for (int64_t due = shakeSteps_.Take(kBankerShakeStepMs); due > 0; --due) {
    if (++shakeFrame <= 5) continue;
    shakeFrame = 0;
    if (++shakeRound >= 3) {
      phase = kBetting;  // the table is drawn from this frame on
      return;
    }
  }
  DrawDicePicture(screen_->shaking[size_t(shakeFrame)].get(), 486, 5);
}

void NQV_DiceHandle::DrawTable() {
  DrawDicePicture(screen_->cupBase.get(), 535, 85);
  for (const BettingArea& area : areas) {
    if (area.bet <= 0) continue;
    const Rect& r = area.rect;
    // One chip marks the area whatever the amount, centred by half-size offsets: the first area,
    // 253..317 by 162..198, puts it at (259, 160).
    DrawDicePicture(screen_->chip.get(), r.left + (r.right - r.left) / 2 - 26,
                    r.top + (r.bottom - r.top) / 2 - 20);
  }
}

void NQV_DiceHandle::LiftCup() {
  shakeFrame -= 3;
  if (shakeFrame < kBankerLiftEnd) {
    lifting = 0;
    // Clearing lifting stops further calls, so the watch starts once, and the delay before the
    // question counts from the fully raised cup.
    resultWatch_.Start();
    resultWatchRunning_ = true;
  }
}

void NQV_DiceHandle::DrawResult() {
  DrawTable();
  for (int32_t n = 0; n < 3; ++n) {
    DrawDicePicture(screen_->Face(dice[size_t(n)]), kBankerDiceAt[n][0], kBankerDiceAt[n][1]);
  }
  if (lifting) LiftCup();
  DrawDicePicture(screen_->cup.get(), 487, shakeFrame + 5);
  if (phase == kResult && resultWatchRunning_ && resultWatch_.Passed(kBankerResultDelayMs)) {
    // Leaving kResult first keeps the question from being asked again on the next frame. The
    // stakes are settled, and with totalBet at 0 the leave button has nothing to give back while
    // the question is open.
    phase = kAsked;
    totalBet = 0;
    if (OKCancelForm) {
      OKCancelForm->Ask(0, "要再试一下手气吗", [](bool confirmed, int32_t) {
        // The player may have left by the button before answering, so the game is looked up again
        // instead of capturing this.
        if (DiceGame) DiceGame->PlayAgain(confirmed);
      });
    }
  }
  if (phase == kAsked) DrawDiceText(330, 90, kDiceYellow, 300, ResultLine(), true);
}

std::string NQV_DiceHandle::ResultLine() const {
  // A result of 0 reads as a win of 0. The widening comes before the negation because the lowest
  // 32-bit value has no positive counterpart.
  return netResult >= 0 ? DiceNumberText("你赢了", netResult, "元")
                        : DiceNumberText("你输了", -int64_t(netResult), "元");
}

void NQV_DiceHandle::DrawTexts() {
  if (phase == kBetting && screen_->prompt.Shown()) {
    DrawDiceText(330, 90, kDiceYellow, 200, "请 下 注", true);
  }
  DrawDiceText(660, 344, kDiceYellow, 100, DiceNumberText("", totalBet), false);
  DrawDiceText(660, 255, kDiceYellow, 100, DiceNumberText("", DiceOwnMoney()), false);
}

void NQV_DiceHandle::Draw() {
  DrawDicePicture(screen_->background.get(), 0, 0);
  screen_->throwButton.Draw();
  screen_->repeatButton.Draw();
  screen_->leaveButton.Draw();
  if (phase == kShaking) ShakeCup();
  // A separate test, not an else: ShakeCup may just have switched to kBetting, and this frame
  // would otherwise show no cup.
  if (phase == kBetting) {
    DrawTable();
    DrawDicePicture(screen_->cup.get(), 485, 5);
    for (const BettingArea& area : areas) {
      if (!area.mouseOver || inputOpen) continue;
      DrawDiceText(mouseX + 20, mouseY + 10, kDiceWhite, 200,
                   DiceNumberText("倍    率:1:", area.ratio), false);
      DrawDiceText(mouseX + 20, mouseY + 30, kDiceWhite, 200, DiceNumberText("下注金额:", area.bet),
                   false);
    }
  } else if (phase != kShaking) {
    DrawResult();
  }
  DrawTexts();
}

// Packs each staked area as its number in one byte followed by the stake as a 16-bit word, which
// kBetLimit fits. Areas without a stake are stored as 0 in lastBets, so a repeat brings back
// exactly this throw. The phase stays kBetting here; the server's result moves it on.
void NQV_DiceHandle::Throw() {
  std::string bets;
  for (int32_t n = 0; n < kAreas; ++n) {
    const int32_t bet = areas[size_t(n)].bet;
    lastBets[size_t(n)] = bet > 0 ? bet : 0;
    if (bet <= 0) continue;
    bets += char(n);
    bets += WordToBinStr(uint16_t(bet));
  }
  screen_->throwButton.pressed = true;
  if (RecreationRequests* sender = RecreationSender()) sender->SendDiceBets(bets);
}

void NQV_DiceHandle::RepeatBets() {
  betsChanged = 1;
  screen_->repeatButton.pressed = true;
  // Earlier stakes are tried in area order and any that the remaining money cannot cover is
  // skipped. With 500 in hand and 300, 400 and 150 to repeat, 300 and 150 are placed, 400 is left
  // out and 50 remains.
  int64_t money = DiceOwnMoney() + totalBet;
  totalBet = 0;
  for (int32_t n = 0; n < kAreas; ++n) {
    BettingArea& area = areas[size_t(n)];
    area.bet = 0;
    const int32_t last = lastBets[size_t(n)];
    if (last == 0 || last > money) continue;
    area.bet = last;
    money -= last;
    totalBet += last;
  }
  SetDiceOwnMoney(money);
}

void NQV_DiceHandle::TakeBack(int32_t x, int32_t y) {
  for (BettingArea& area : areas) {
    if (!area.rect.Contains(x, y)) continue;
    SetDiceOwnMoney(DiceOwnMoney() + area.bet);
    totalBet -= area.bet;
    area.bet = 0;
  }
}

void NQV_DiceHandle::MouseDown(int32_t button, int32_t x, int32_t y) {
  constexpr int32_t kLeft = 0, kRight = 1;
  // Leaving is tested before the phase, so it works while the cup shakes and after the result too.
  if (button == kLeft && screen_->leaveButton.Contains(x, y)) return Leave(true);
  if (phase != kBetting) return;
  if (button == kRight) return TakeBack(x, y);
  if (button != kLeft || inputOpen) return;
  if (screen_->throwButton.Contains(x, y)) {
    if (totalBet > 0) Throw();
    return;
  }
  if (screen_->repeatButton.Contains(x, y)) {
    // A bet or an earlier repeat in this round sets betsChanged, so a repeat cannot overwrite
    // stakes already chosen.
    if (!betsChanged) RepeatBets();
    return;
  }
  bool hit = false;
  for (int32_t n = 0; n < kAreas; ++n) {
    if (!areas[size_t(n)].rect.Contains(x, y)) continue;
    // The amount arrives later through BetEntered, which finds its area by this number.
    selectedArea = n;
    hit = true;
  }
  if (!hit || !TextInputForm) return;
  // Set only once the form is known to exist, since BetEntered alone clears it; otherwise left
  // clicks on the table would stay blocked.
  inputOpen = 1;
  TextInputForm->AskNumber("请输入下注金额", 0, [](bool confirmed, int32_t amount) {
    if (DiceGame) DiceGame->BetEntered(confirmed, amount);
  });
}

void NQV_DiceHandle::MouseUp() {
  screen_->throwButton.pressed = false;
  screen_->repeatButton.pressed = false;
}

void NQV_DiceHandle::MouseMove(int32_t x, int32_t y) {
  mouseX = x;
  mouseY = y;
  if (phase != kBetting) return;
  for (BettingArea& area : areas) area.mouseOver = area.rect.Contains(x, y) ? 1 : 0;
}

void NQV_DiceHandle::BetEntered(bool confirmed, int32_t amount) {
  // Cleared ahead of the checks so that a refused or cancelled amount still reopens the table for
  // clicks.
  inputOpen = 0;
  if (!confirmed || selectedArea < 0 || selectedArea >= kAreas) return;
  BettingArea& area = areas[size_t(selectedArea)];
  if (amount > DiceOwnMoney()) return;
  if (amount > kBetLimit || area.bet > kBetLimit) {
    return Reach<ChatPort>().AddNotice("每次下注不可超过一万元", 0);
  }
  if (amount <= 0) return;
  betsChanged = 1;
  // The amount replaces the area's stake and is not added to it: with 1000 in hand and 200 staked,
  // entering 500 leaves 700 and raises totalBet by 300.
  SetDiceOwnMoney(DiceOwnMoney() + area.bet - amount);
  totalBet += amount - area.bet;
  area.bet = amount;
}

void NQV_DiceHandle::PlayAgain(bool confirmed) {
  if (!confirmed) return Leave(false);
  NewRound();
  FinishSceneEffect();
}

void NQV_DiceHandle::Leave(bool byButton) {
  if (byButton) {
    // Open stakes go back to the player, except in kResult, where the round is already decided but
    // totalBet is not yet cleared.
    if (phase != kResult) SetDiceOwnMoney(DiceOwnMoney() + totalBet);
    screen_->leaveButton.pressed = true;
  }
  LeaveDiceScene(savedSceneMode);
  if (RecreationRequests* sender = RecreationSender()) sender->SendDiceCommand(0);
  // Ownership moves to the retired tables instead of ending here, because this object's own
  // methods are still on the call stack. DiceGame is empty from now on, so late dialog answers
  // find no game.
  RetiredDice().banker = DiceGame.Release();
  FinishSceneEffect();
}
