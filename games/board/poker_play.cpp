// The card table's own actions: plays checked and sent, pass, the move clock's end, emotes,
// leaving, the run by state and the presses.
#include <algorithm>
#include <string>

#include "base/port.h"
#include "games/board/poker_score_sheet.h"
#include "games/board/poker_table.h"
#include "games/board/sgame_widgets.h"
#include "games/board/sheet_animation.h"
#include "games/board/wex_feeling.h"
#include "games/board/wex_msg_form.h"
#include "games/board/wex_num.h"
#include "net/requests_recreation.h"
#include "ui/kit_clock.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_menu.h"

namespace {

// How long Tick stays in kCutCard before it goes on to kDealing.
constexpr uint32_t kPokerCutCardWaitMs = 3000;

}  // namespace

// Sends the table number, 1 for a play, the kind and then the card codes. The result tells whether
// the combination may go on the table, not whether a message went out: it is also true without a
// sender. The hand itself is not changed here.
bool TWex_Poker::CheckAndPlay(std::span<const uint8_t> cards) {
  const PokerCombo play = ClassifyPlay(cards);
  if (!PlayBeats(play, tableCombo)) return false;
  std::string data{char(tableNumber), char(1), char(play.kind)};
  for (uint8_t card : cards) data += char(card);
  if (RecreationSender()) RecreationSender()->SendGameTableCommand(190, data);
  return true;
}

// The marks match the cards by index, so any reordering of the own hand would move them onto other
// cards.
void TWex_Poker::DeselectAll() { seats[0].selected.fill(false); }

void TWex_Poker::PlaySelected() {
  if (!ownTurn) return;
  const PokerSeat& own = seats[0];
  bool holdsThree = false;
  std::vector<uint8_t> chosen;
  for (size_t i = 0; i < own.cards.size(); ++i) {
    // Checked before the skip below, so that an unselected 3 of clubs counts as held too.
    holdsThree = holdsThree || own.cards[i] == kClubsThree;
    if (!own.selected[i] || own.cards[i] == 0) continue;
    chosen.push_back(own.cards[i]);
    if (chosen.size() > size_t(kPokerShownMax)) {
      Reach<ChatPort>().AddNotice("错误牌组", 0);
      return DeselectAll();
    }
  }
  if (chosen.empty()) return;
  // While the own hand holds the 3 of clubs, each play must contain it.
  if (holdsThree && std::find(chosen.begin(), chosen.end(), kClubsThree) == chosen.end()) {
    Reach<ChatPort>().AddNotice("要先出梅花3", 0);
    return DeselectAll();
  }
  // ClassifyPlay knows no combination of three or four cards. Two or five cards that fail in
  // CheckAndPlay stay selected instead, without a notice here.
  if (chosen.size() == 3 || chosen.size() == 4) {
    Reach<ChatPort>().AddNotice("错误牌组", 0);
    return DeselectAll();
  }
  if (CheckAndPlay(chosen)) DeselectAll();
}

void TWex_Poker::Pass() { SendTable(190, {2}); }

void TWex_Poker::ClearSelection() { DeselectAll(); }

void TWex_Poker::ClockExpired() {
  if (!ownTurn) return;
  // The table is a free lead when nobody has played or the last play was the own one; otherwise
  // running out of time passes.
  if (lastPlayer != 0 && lastPlayer != seats[0].id) return Pass();
  // A held 3 of clubs has the lowest play order and suit, so this lead also meets the rule in
  // PlaySelected.
  const uint8_t card = LowestCard(seats[0].cards);
  if (card != 0) SendTable(190, {1, kPokerSingle, card});
}

void TWex_Poker::SendEmote(uint8_t emote) {
  if (emotePanel) {
    const auto& pass = emotePanel->Animations[0][8];
    // While this animation runs, a further emote is neither sent nor shown.
    if (pass && pass->Running) return;
  }
  SendTable(192, {emote});
  if (emotePanel) emotePanel->Show(1, emote);
}

void TWex_Poker::AskLeave() {
  if (confirmBox) confirmBox->Show();
  // The notice names the loss for leaving now: a stake of 100 gives 1300. The 64-bit factor keeps
  // the product from overflowing an int.
  const std::string text = "现在离开会损失" + std::to_string(13 * int64_t(baseStake)) + "两";
  Reach<ChatPort>().AddNotice(text, 0);
}

void TWex_Poker::LeaveConfirmed() {
  SendTable(190, {3});
  LeaveToHall();
}

void TWex_Poker::CancelLeave() {
  if (confirmBox) confirmBox->Visible = false;
}

void TWex_Poker::Tick(int32_t, int32_t) {
  ended_ = false;
  switch (state) {
    case kShuffling:
      if (washAni) washAni->Step();
      return;
    case kDealing:
      if (deckCount > 0) --deckCount;
      if (deckCount == 0 && dealEndPending) {
        // Cleared before sending, so the message goes out once although deckCount stays 0 on later
        // ticks.
        dealEndPending = false;
        SendTable(189, {2});
      }
      return;
    case kPlaying:
      if (moveClock) moveClock->Tick();
      return;
    case kResult:
      if (scoreSheet) scoreSheet->Tick();
      return;
    case kCutCard:
      if (MainLoopClock - cutCardTime > kPokerCutCardWaitMs) state = kDealing;
      return;
    default:
      return;
  }
}

void TWex_Poker::MouseDown(int32_t button, int32_t, int32_t x, int32_t y) {
  if (button != 0) return;
  ended_ = false;
  void* over = MouseOver;
  // Presses go to the buttons first, then to the confirm box, the score sheet and the emote panel,
  // and reach the cards last.
  for (TB_SGameBtn* b : {playButton.get(), passButton.get(), recButton.get(), leaveButton.get()}) {
    if (b && over == b) return b->Press(0, x, y);
  }
  if (confirmBox && confirmBox->Visible && confirmBox->TakePress(over)) return;
  if (scoreSheet && scoreSheet->Visible && scoreSheet->TakePress(over)) return;
  if (emotePanel && emotePanel->TakePress(over)) return;
  if (state != kPlaying) return;
  PokerSeat& own = seats[0];
  // Runs from the last card down, so where slots overlap the later card gets the press. Cards can
  // be marked out of turn; PlaySelected checks the turn.
  for (int32_t i = own.cardCount - 1; i >= 0; --i) {
    if (own.cards[size_t(i)] == 0) continue;
    Rect r = own.slots[size_t(i)];
    // The last card also takes presses up to 50 pixels to the right of its slot.
    if (i == own.cardCount - 1) r.right += 50;
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) {
      own.selected[size_t(i)] = !own.selected[size_t(i)];
      return;
    }
  }
}

