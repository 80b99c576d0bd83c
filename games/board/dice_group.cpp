// The group dice game: the group leader sets the stake, the members confirm it, then everybody
// throws two dice in the order the server gives (message 171); the server settles the pot.
#include <string>

#include "base/port.h"
#include "games/board/dice_games.h"
#include "games/board/dice_parts.h"
#include "games/host/game_pictures.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "net/requests_recreation.h"
#include "net/requests_role.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_dialogs.h"
#include "world/men/man.h"
#include "world/men/managers/group_manager.h"
#include "world/role/own_role_id.h"

namespace {

// The leader and every member the group can hold have a place in the lists.
static_assert(NQV_MultiDiceHandle::kPlayers == Twb_Group::kMaxMembers + 1);

constexpr int32_t kGroupRollingFrames = 13;
constexpr uint32_t kGroupRollStepMs = 50, kGroupResultShownMs = 5000;

// The plain and the simplified entry name of one label picture, and where it is drawn;
// DicePictureName picks between the two when the screen loads.
struct GroupLabelSpec {
  const char* plain;
  const char* simplified;
  int32_t x, y;
};

// The last three entries are the fields behind the numbers: DrawTexts writes each number 15 pixels
// right of and 10 below its field, so the field at (640, 80) holds the stake at (655, 90). Move
// them together.
constexpr GroupLabelSpec kGroupLabels[] = {
    {"Bet", "Bets", 640, 50},    {"Total", "Totals", 640, 150}, {"Money", "Moneys", 640, 250},
    {"Space", "Space", 640, 80}, {"Space", "Space", 640, 180},  {"Space", "Space", 640, 280},
};

// The state texts of the blinking line: text, x and width.
struct GroupStateText {
  const char* text;
  int32_t x, width;
};

// DrawTexts uses the state value itself as the index here, so the entries must stay in the numeric
// order of the first states. The states past the end of this table have their own branches there.
constexpr GroupStateText kGroupStateTexts[] = {
    {"确认赌注后请掷骰子", 295, 350}, {"等待队长输入赌注", 300, 300}, {"请先确认赌注", 330, 300},
    {"等待赌局开始", 330, 300},       {"等待他人掷骰子", 325, 300},
};

void GroupNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

}  // namespace

// Every picture of the table, loaded once at construction. The archives are used only while
// loading, which is why the constructor of the handle can keep them as locals.
struct DiceGroupScreen {
  DiceGroupScreen(Twb_MrgFile* game, Twb_MrgFile* table, Twb_MrgFile* background)
      : stakeButton(game, {140, 400, 278, 443}, DicePictureName("Con1", "Con1s"),
                    DicePictureName("Con2", "Con2s")),
        throwButton(game, {340, 400, 478, 443}, DicePictureName("Throw1", "Throw1s"),
                    DicePictureName("Throw2", "Throw2s")),
        leaveButton(table, {540, 400, 678, 443}, DicePictureName("Leavea", "Leaveas"),
                    DicePictureName("Leaveb", "Leavebs")),
        background(LoadGameJpeg(background, "BG2")) {
    // Keeps labels and kGroupLabels index for index, because Draw takes the picture from one and
    // the position from the other.
    for (size_t n = 0; n < labels.size(); ++n) {
      labels[n] =
          LoadGameSprite(game, DicePictureName(kGroupLabels[n].plain, kGroupLabels[n].simplified));
    }
    // The rolling frames are the archive entries "100" to "112".
    for (int32_t n = 0; n < kGroupRollingFrames; ++n) {
      rolling[size_t(n)] = LoadGameSprite(game, std::to_string(100 + n));
    }
    for (int32_t n = 0; n < 6; ++n) faces[size_t(n)] = LoadGameSprite(game, std::to_string(n + 1));
  }
  // The server's die value picks the picture: 4 gives faces[3]. Anything outside 1 to 6 gives
  // null, which DrawDicePicture skips, so a bad value draws nothing instead of reading past the
  // array.
  const Twb_Mem8bit* Face(int32_t die) const {
    return die >= 1 && die <= 6 ? faces[size_t(die - 1)].get() : nullptr;
  }

  DiceButton stakeButton, throwButton, leaveButton;
  std::unique_ptr<Twb_PlainPic> background;
  std::array<std::unique_ptr<Twb_Mem8bit>, std::size(kGroupLabels)> labels;
  std::array<std::unique_ptr<Twb_Mem8bit>, kGroupRollingFrames> rolling;
  std::array<std::unique_ptr<Twb_Mem8bit>, 6> faces;
  DiceBlink stateText, throwText;
};

NQV_MultiDiceHandle::NQV_MultiDiceHandle() {
  const auto game = OpenOptionalArchive("pic\\Gamble2.mrg");
  const auto table = OpenOptionalArchive("pic\\Gamble1.mrg");
  const auto background = OpenOptionalArchive("pic\\GambleB2.mrg");
  screen_ = std::make_unique<DiceGroupScreen>(game.get(), table.get(), background.get());
  NewRound();
}

NQV_MultiDiceHandle::~NQV_MultiDiceHandle() = default;

// Clears the last round and reads the group afresh, both at construction and when Draw has shown a
// result long enough. Membership changes between rounds are therefore picked up here.
void NQV_MultiDiceHandle::NewRound() {
  moneyAtRoundStart = int32_t(DiceOwnMoney());
  throwReported = 0;
  // Starting at 1 makes the first roll of a round 11 steps, or 550 ms; StepRoll restarts at 0, so
  // a further cycle takes 12 steps, or 600 ms.
  frameCounter = 1;
  secondsCounter = 1;
  confirmed = {};
  points = {};
  resultMoney = 0;
  stake = 0;
  pot = 0;
  lastDice = {1, 1};
  playerIds = {};
  const Twb_Group* group = GroupManager ? GroupManager->ownGroup : nullptr;
  if (group) {
    // The group's id serves as the leader's player id and has place 0; IsLeader and RemovePlayer
    // rely on that.
    playerIds[0] = group->id;
    int32_t place = 1;
    for (int32_t n = 0; n < group->count && n < Twb_Group::kMaxMembers; ++n) {
      // Empty member slots are skipped without using up a place, so the players stay packed from
      // place 1 on.
      if (const Twb_Man* member = group->members[size_t(n)]) {
        playerIds[size_t(place++)] = member->Id();
      }
    }
  }
  // Must come after the ids are filled in, since IsLeader reads place 0.
  state = IsLeader() ? kSetStake : kWaitStake;
}

// Without a group place 0 holds 0, and the first test keeps that from matching an own id of 0.
bool NQV_MultiDiceHandle::IsLeader() const {
  return playerIds[0] != 0 && playerIds[0] == OwnRoleId();
}

// Starts at place 1, so the leader's own entry does not count as a member's confirmation.
bool NQV_MultiDiceHandle::NoneConfirmed() const {
  for (int32_t n = 1; n < kPlayers; ++n) {
    if (confirmed[size_t(n)]) return false;
  }
  return true;
}

// Free places hold 0, so a search for id 0 finds the first free place instead of giving -1.
int32_t NQV_MultiDiceHandle::PlaceOf(int32_t playerId) const {
  for (int32_t n = 0; n < kPlayers; ++n) {
    if (playerIds[size_t(n)] == playerId) return n;
  }
  return -1;
}

// Closes the gap by moving the later players down one place: with place 2 removed, the player at 3
// moves to 2. The three lists shift together because they share the place as index. Place 0, the
// leader, is refused.
void NQV_MultiDiceHandle::RemovePlayer(int32_t place) {
  if (place < 1 || place >= kPlayers) return;
  for (int32_t n = place; n + 1 < kPlayers; ++n) {
    playerIds[size_t(n)] = playerIds[size_t(n + 1)];
    confirmed[size_t(n)] = confirmed[size_t(n + 1)];
    points[size_t(n)] = points[size_t(n + 1)];
  }
  playerIds.back() = 0;
  confirmed.back() = 0;
  points.back() = 0;
}

void NQV_MultiDiceHandle::StartOwnTurn() {
  state = kOwnTurn;
  secondsCounter = 1;
  throwWatch_.Start();
}

// Leaving kOwnTurn is what stops RunClock from sending the throw again on the next frame. The
// state changes even when there is no sender.
void NQV_MultiDiceHandle::SendThrow() {
  if (RecreationRequests* sender = RecreationSender()) sender->SendTeamDiceStep(3);
  state = kOwnThrow;
}

void NQV_MultiDiceHandle::AskStake() {
  if (!TextInputForm) return;
  // The answer arrives later, so the callback looks the game up again instead of holding a pointer
  // to one that may have been left meanwhile.
  TextInputForm->AskNumber("请输入下注金额", 0, [](bool ok, int32_t amount) {
    if (MultiDiceGame) MultiDiceGame->StakeEntered(ok, amount);
  });
}

// One button with two jobs: the leader enters or changes the stake with it, a member confirms the
// stake with it. Once a member has confirmed, the leader can no longer change it.
void NQV_MultiDiceHandle::PressStake() {
  switch (state) {
    case kSetStake:
    case kStakeSet:
      screen_->stakeButton.pressed = true;
      if (!IsLeader()) return;
      if (NoneConfirmed()) return AskStake();
      return GroupNotice("队员已确认赌注,不可变更赌注");
    case kWaitStake:
      return GroupNotice("等待队长输入赌注");
    case kConfirm:
      screen_->stakeButton.pressed = true;
      if (stake > DiceOwnMoney()) return GroupNotice("钱不够");
      if (RecreationRequests* sender = RecreationSender()) sender->SendTeamDiceStep(2);
      return;
    case kWaitOthers:
    case kOtherThrow:
      screen_->stakeButton.pressed = true;
      return GroupNotice("赌局已开始");
    default:
      return;
  }
}

void NQV_MultiDiceHandle::PressThrow() {
  switch (state) {
    case kSetStake:
      return GroupNotice("请先设定赌注");
    case kWaitStake:
      return GroupNotice("等待队长输入赌注");
    case kConfirm:
      return GroupNotice("请先确认赌注");
    // The leader opens the throwing from here, and only after at least one member has confirmed;
    // everybody else throws from kOwnTurn.
    case kStakeSet:
      if (!IsLeader()) return;
      if (NoneConfirmed()) return GroupNotice("需有队员确认赌注");
      screen_->throwButton.pressed = true;
      return SendThrow();
    case kOwnTurn:
      screen_->throwButton.pressed = true;
      return SendThrow();
    default:
      return;
  }
}

// Leave gives the game away, so nothing here may touch the object after it; the return sees to
// that.
void NQV_MultiDiceHandle::MouseDown(int32_t x, int32_t y) {
  if (screen_->leaveButton.Contains(x, y)) return Leave();
  if (screen_->stakeButton.Contains(x, y)) return PressStake();
  if (screen_->throwButton.Contains(x, y)) PressThrow();
}

void NQV_MultiDiceHandle::MouseUp() {
  screen_->stakeButton.pressed = false;
  screen_->throwButton.pressed = false;
  screen_->leaveButton.pressed = false;
}

// The state is read when the answer arrives, not when the box opened. A first stake goes out as
// step 1 and a changed one as step 5.
void NQV_MultiDiceHandle::StakeEntered(bool ok, int32_t amount) {
  if (!ok) return;
  RecreationRequests* sender = RecreationSender();
  if (state == kSetStake && amount > 0 && amount <= DiceOwnMoney()) {
    if (sender) sender->SendTeamDiceBet(1, amount);
  } else if (state == kStakeSet && amount > 0 && amount <= DiceOwnMoney() + stake) {
    if (sender) sender->SendTeamDiceBet(5, amount);
  } else {
    GroupNotice("设定赌注失败");
  }
}

// The leader may go only before the throwing starts or once the result is shown. A member who
// leaves the table leaves the party as well.
void NQV_MultiDiceHandle::Leave() {
  const bool leader = IsLeader();
  if (leader && state != kSetStake && state != kStakeSet && state != kResult) {
    return GroupNotice("队长于赌局开始后不得离开赌局");
  }
  screen_->leaveButton.pressed = true;
  LeaveDiceScene(savedSceneMode);
  if (RecreationRequests* sender = RecreationSender()) sender->SendDiceCommand(0);
  if (!leader) {
    if (RoleRequests* role = RoleSender()) role->SendLeaveParty();
  }
  // Has to stay last: the game is handed to RetiredDice instead of being destroyed while its own
  // method is still running.
  RetiredDice().group = MultiDiceGame.Release();
}

// Throws for the player once the time is up. Otherwise the counter catches up with the watch,
// however long the last frame took: at 3200 ms it stands at 4. It stops at kThrowSeconds, so the
// time left never shows below 0.
void NQV_MultiDiceHandle::RunClock() {
  const int64_t elapsed = throwWatch_.Elapsed();
  if (elapsed >= int64_t(kThrowSeconds) * 1000) return SendThrow();
  while (secondsCounter < kThrowSeconds && elapsed >= int64_t(secondsCounter) * 1000) {
    ++secondsCounter;
  }
}

void NQV_MultiDiceHandle::Roll() {
  if (!rolling_) {
    rolling_ = true;
    rollSteps_.Start();
  }
  // StepRoll can end the roll in the middle of the loop; the steps still due are then dropped.
  for (int64_t due = rollSteps_.Take(kGroupRollStepMs); due > 0 && rolling_; --due) StepRoll();
}

// Moves the roll on by one frame and decides at the end of a cycle whether it stops. Another
// player's throw stops after one cycle; the own throw keeps cycling until the own points are above
// 0.
void NQV_MultiDiceHandle::StepRoll() {
  if (++frameCounter <= 11) return;
  if (state == kOtherThrow) {
    state = kWaitOthers;
  } else if (const int32_t own = PlaceOf(OwnRoleId()); own >= 0 && points[size_t(own)] > 0) {
    state = kWaitOthers;
    // Step 4 goes out once a round; NewRound clears the flag.
    if (!throwReported) {
      throwReported = 1;
      if (RecreationRequests* sender = RecreationSender()) sender->SendTeamDiceStep(4);
    }
  }
  frameCounter = 0;
  rolling_ = state == kOtherThrow || state == kOwnThrow;
}

// Besides painting, this drives the game: the throw clock, the roll and the start of the next
// round all advance only when a frame is drawn.
void NQV_MultiDiceHandle::Draw() {
  DrawDicePicture(screen_->background.get(), 0, 0);
  screen_->stakeButton.Draw();
  screen_->throwButton.Draw();
  screen_->leaveButton.Draw();
  for (size_t n = 0; n < screen_->labels.size(); ++n) {
    DrawDicePicture(screen_->labels[n].get(), kGroupLabels[n].x, kGroupLabels[n].y);
  }
  // Runs before the state tests below, so a throw sent by the clock starts rolling in the same
  // frame.
  if (state == kOwnTurn) RunClock();
  // Makes the next throw start its step watch anew instead of catching up on the time between two
  // throws.
  if (state != kOtherThrow && state != kOwnThrow) rolling_ = false;
  if (state == kOtherThrow || state == kOwnThrow) {
    Roll();
    const int32_t frame =
        frameCounter >= 0 && frameCounter < kGroupRollingFrames ? frameCounter : 0;
    DrawDicePicture(screen_->rolling[size_t(frame)].get(), 265, 0);
  } else if (state == kWaitOthers || state == kOwnTurn || state == kResult) {
    DrawDicePicture(screen_->Face(lastDice[0]), 332, 207);
    DrawDicePicture(screen_->Face(lastDice[1]), 394, 221);
  }
  if (GroupManager && GroupManager->ownGroup) DrawTexts();
  // The result stays 5 s from the first frame that shows it.
  if (state != kResult) {
    resultShown_ = false;
  } else if (!resultShown_) {
    resultShown_ = true;
    resultWatch_.Start();
  } else if (resultWatch_.Passed(kGroupResultShownMs)) {
    // NewRound leaves kResult, so the next frame clears resultShown_ and a later result gets its
    // full time again.
    NewRound();
  }
}

void NQV_MultiDiceHandle::DrawTexts() {
  DrawDiceText(655, 90, kDiceYellow, 100, DiceNumberText("", stake), false);
  DrawDiceText(655, 190, kDiceYellow, 100, DiceNumberText("", pot), false);
  DrawDiceText(655, 290, kDiceYellow, 100, DiceNumberText("", DiceOwnMoney()), false);
  for (int32_t n = 0; n < kPlayers; ++n) {
    if (!playerIds[size_t(n)]) continue;
    // Each place has a column 38 pixels wide, so place 2 starts at x = 84. Yellow marks a
    // confirmed player, red one who has not confirmed.
    DrawDiceText(8 + 38 * n, 40, confirmed[size_t(n)] ? kDiceYellow : kDiceRed, 38,
                 DiceNumberText("", points[size_t(n)], "点"), false);
  }
  if (state < std::size(kGroupStateTexts)) {
    const GroupStateText& line = kGroupStateTexts[state];
    if (screen_->stateText.Shown())
      DrawDiceText(line.x, 90, kDiceYellow, line.width, line.text, true);
  } else if (state == kOwnTurn) {
    if (screen_->throwText.Shown()) DrawDiceText(330, 90, kDiceYellow, 300, "请 掷 骰 子", true);
    DrawDiceText(330, 130, kDiceYellow, 300,
                 DiceNumberText("剩余时间: ", kThrowSeconds - secondsCounter), true);
  } else if (state == kResult && screen_->stateText.Shown()) {
    DrawDiceText(300, 90, kDiceYellow, 300, ResultLine(), true);
  }
}

// Compares the money after the round with the money at its start: 1000 then and 1600 now shows a
// win of 600. A loss shows the stake, not the difference. Equal amounts give an empty text, which
// DrawDiceText skips.
std::string NQV_MultiDiceHandle::ResultLine() const {
  const int32_t own = PlaceOf(OwnRoleId());
  if (own < 0 || !confirmed[size_t(own)]) return "此赌局结束";
  if (resultMoney > moneyAtRoundStart)
    return DiceNumberText("你赢了", int64_t(resultMoney) - moneyAtRoundStart, "元");
  if (resultMoney < moneyAtRoundStart) return DiceNumberText("你输了", stake, "元");
  return {};
}
