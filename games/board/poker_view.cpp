// The card table's making and drawing: pictures, buttons, animations and widgets, the table by
// state, the hands and the shown cards, the seat hints and the game master's lines.
#include <string>

#include "base/port.h"
#include "games/board/poker_score_sheet.h"
#include "games/board/poker_table.h"
#include "games/board/sgame_widgets.h"
#include "games/board/sheet_animation.h"
#include "games/board/wex_feeling.h"
#include "games/board/wex_game_parts.h"
#include "games/board/wex_msg_form.h"
#include "games/board/wex_num.h"
#include "games/host/game_pictures.h"
#include "gfx/simplified_chinese.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_pic.h"
#include "gfx/wb_tpu_chin.h"
#include "net/requests_recreation.h"
#include "ui/kit_clock.h"
#include "ui/ports/role_port.h"
#include "ui/wb_menu.h"

namespace {

// Cell size on the small card picture; DrawCard doubles both for the big one.
constexpr int32_t kPokerCardWidth = 68, kPokerCardHeight = 90;
// The row of each suit (clubs, diamonds, hearts, spades) on the card pictures.
constexpr int32_t kPokerSuitRows[4] = {180, 0, 90, 270};
// The shown cards' points, local seats 1..4.
constexpr int32_t kPokerShownX[4] = {267, 391, 267, 144};
// Relative to the table origin; PokerShownOffset then shifts each row left so that it is centred
// on its point.
constexpr int32_t kPokerShownY[4] = {254, 196, 108, 196};
// How long the pointer must rest before hints appear, and how long the last play stays enlarged.
constexpr uint32_t kPokerHintRestMs = 400, kPokerBigDisplayMs = 1000;
// Indexed by the combination's kind; entry 0 also serves as the fallback for a kind outside the
// table.
constexpr const char* kPokerKindNames[7] = {"随意", "单张", "一对", "顺子",
                                            "葫芦", "四条", "同花顺"};
constexpr const char* kPokerSuitNames[5] = {"无", "梅花", "方块", "红心", "黑桃"};

// Picks between two archive entry names, or other strings, by the current Chinese script setting.
const char* PokerSimplified(const char* simplified, const char* traditional) {
  return IsSimplifiedChinese(0) ? simplified : traditional;
}

// Half the width of a row of n cards, as a shift to the left. Cards are 68 wide and 14 apart, so
// one gives 34, two (68 + 14) / 2 = 41, and five (68 + 56) / 2 = 62; other counts use the
// five-card value. Big cards double both width and step, hence the doubled shift.
int32_t PokerShownOffset(int32_t n, bool big) {
  const int32_t small = n == 1 ? -34 : n == 2 ? -41 : -62;
  return big ? 2 * small : small;
}

}  // namespace

// Builds everything the drawing and the record handlers use. The callbacks capture this, which
// works because the table owns the widgets that hold them.
TWex_Poker::TWex_Poker() : archive(OpenWexGameArchive()) {
  Twb_MrgFile* a = archive.get();
  const int32_t x0 = kPokerOriginX, y0 = kPokerOriginY;
  // Shared by the four table buttons and the two in the confirm box; all start on the bottom row
  // at 55 x 34, and the confirm pair is moved afterwards.
  const auto button = [a, y0](const char* name, int32_t x) {
    auto b = std::make_unique<TB_SGameBtn>(a, name);
    b->SetBounds(uint16_t(x), uint16_t(y0 + 438), 55, 34);
    b->ButtonKind = 2;
    return b;
  };
  playButton = button(PokerSimplified("Btn_porks", "Btn_pork"), x0 + 164);
  passButton = button("Btn_pass", x0 + 224);
  recButton = button(PokerSimplified("Btn_Recs", "Btn_Rec"), x0 + 284);
  leaveButton = button(PokerSimplified("Btn_bleaves", "Btn_bleave"), x0 + 344);
  playButton->OnClick = [this](TShiftState, int32_t) { PlaySelected(); };
  passButton->OnClick = [this](TShiftState, int32_t) { Pass(); };
  recButton->OnClick = [this](TShiftState, int32_t) { ClearSelection(); };
  leaveButton->OnClick = [this](TShiftState, int32_t) { AskLeave(); };
  backPic = LoadGameSprite(a, "F_back");
  deskPic = LoadGameSprite(a, "F_Desk");
  headPic = LoadGameSprite(a, "F_Head");
  smallCards = LoadGameSprite(a, "F_poker");
  bigCards = LoadGameSprite(a, "F_Bpoker");
  backUp = LoadGameSprite(a, "F_porkU");
  backLeft = LoadGameSprite(a, "F_porkL");
  backRight = LoadGameSprite(a, "F_porkR");
  for (int32_t p = 1; p <= kWexPortraitCount; ++p)
    portraits[size_t(p - 1)] = LoadGameSprite(a, WexPortraitEntry(p));
  washAni = MakeWexAni(a, "A_PWash", 12, 1);
  washAni->EndMode = 2;
  // Tells the server that the shuffle has been shown. The table number is read when this fires,
  // not when the callback is made.
  washAni->OnEnd = [this] { SendTable(189, {1}); };
  for (int32_t s = 0; s < 4; ++s)
    arrowAnis[size_t(s)] = MakeWexAni(a, "A_Arr" + std::to_string(s + 1), 8, 1);
  const bool simple = IsSimplifiedChinese(0);
  winAni = MakeWexAni(a, simple ? "A_wins" : "A_win", 4, 1);
  fourAni = MakeWexAni(a, simple ? "A_fours" : "A_four", 8, 1);
  four2Ani = MakeWexAni(a, simple ? "A_four2s" : "A_four2", 53, 1);
  sameAni = MakeWexAni(a, simple ? "A_sames" : "A_same", 8, 1);
  same2Ani = MakeWexAni(a, simple ? "A_same2s" : "A_same2", 53, 1);
  // Needed once only, as the rectangles depend on constants alone.
  LayoutSlots();
  confirmBox = std::make_unique<TWex_MsgForm>(a, "F_Confirm");
  confirmBox->SetBounds(uint16_t(x0 + 174), uint16_t(y0 + 198), 186, 90);
  confirmBox->FirstButton = button("Btn_LYes", x0 + 189);
  confirmBox->SecondButton = button("Btn_LNO", x0 + 275);
  // Keeps the x each button was given but moves it from the bottom row up into the box, and widens
  // it to 70.
  for (TB_SGameBtn* b : {confirmBox->FirstButton.get(), confirmBox->SecondButton.get()})
    b->SetBounds(b->X, uint16_t(y0 + 230), 70, 34);
  confirmBox->FirstButton->OnClick = [this](TShiftState, int32_t) { LeaveConfirmed(); };
  confirmBox->SecondButton->OnClick = [this](TShiftState, int32_t) { CancelLeave(); };
  // The first callback is for Again and sends 2, the second for Over and sends 1. The sheet's
  // countdown ends in the second, so doing nothing leaves the table.
  scoreSheet = std::make_unique<TWex_PScoreForm>(
      a, x0 + 82, y0 + 108,
      [this] {
        SendTable(191, {2});
        scoreSheet->Visible = false;
      },
      [this] {
        SendTable(191, {1});
        scoreSheet->Visible = false;
        // Must stay last: ending the game may free the table and the score sheet with it.
        LeaveToHall();
      });
  emotePanel = std::make_unique<TWex_Feeling>(a, 1);
  emotePanel->Place(x0 + 416, y0 + 419);
  emotePanel->OnChoose = [this](uint8_t emote) { SendEmote(emote); };
  moveClock = std::make_unique<TWex_Num>(a, 0);
  moveClock->SetBounds(uint16_t(x0 + 267), uint16_t(y0 + 243), 55, 55);
  // The clock is started by SetTurn and stopped by an own play, an own pass or the result.
  moveClock->OnTimeUp = [this] { ClockExpired(); };
  Reset();
}

// Takes table coordinates and adds the origin. Seat rectangles are already absolute and go
// straight to DrawWexPicture instead.
void TWex_Poker::Draw(int32_t x, int32_t y, const Twb_Mem8bit* picture) {
  DrawWexPicture(picture, kPokerOriginX + x, kPokerOriginY + y);
}

// Columns follow the rank and rows the suit. Rank 3 of clubs is cut from x 136..204, y 180..270 on
// the small picture, and from 272..408, 360..540 on the big one. A value that is no card draws
// nothing.
void TWex_Poker::DrawCard(uint8_t card, bool big, int32_t x, int32_t y) {
  if (!IsCard(card)) return;
  const int32_t scale = big ? 2 : 1;
  const int32_t r = CardRank(card), u = kPokerSuitRows[CardSuit(card) - 1];
  const Rect source{kPokerCardWidth * scale * (r - 1), u * scale, kPokerCardWidth * scale * r,
                    (u + kPokerCardHeight) * scale};
  DrawWexPicture(big ? bigCards.get() : smallCards.get(), source, kPokerOriginX + x,
                 kPokerOriginY + y);
}

// Redraws the deal from deckCount alone. The remaining pile rises one pixel for each 13 cards, and
// the dealt cards go round from startSeat. With startSeat 3 and 46 left, six are out: seats 3 and
// 4 show two backs, seats 1 and 2 show one.
void TWex_Poker::DrawDealing() {
  for (int32_t k = 0; k < deckCount; ++k) Draw(233, 198 - k / 13, backUp.get());
  int32_t b = startSeat;
  for (int32_t i = 0; i < 52 - deckCount; ++i) {
    const PokerSeat& seat = seats[size_t(b - 1)];
    const Twb_Mem8bit* back = b == 2 ? backRight.get() : b == 4 ? backLeft.get() : backUp.get();
    // Card i belongs to round i / 4 + 1, which is also how many backs its seat has by then;
    // earlier ones are simply painted again.
    for (int32_t j = 0; j < i / 4 + 1 && j < kPokerHandSize; ++j)
      DrawWexPicture(back, seat.slots[size_t(j)].left, seat.slots[size_t(j)].top);
    b = b % 4 + 1;
  }
}

// Starts at index 1 because the own hand is drawn face up elsewhere. Only counts are known for the
// others, so backs are drawn, limited to the 13 slots.
void TWex_Poker::DrawOtherHands() {
  const Twb_Mem8bit* backs[4] = {nullptr, backRight.get(), backUp.get(), backLeft.get()};
  for (size_t s = 1; s < 4; ++s) {
    for (int32_t j = 0; j < seats[s].cardCount && j < kPokerHandSize; ++j)
      DrawWexPicture(backs[s], seats[s].slots[size_t(j)].left, seats[s].slots[size_t(j)].top);
  }
}

void TWex_Poker::DrawShownCards() {
  for (size_t s = 0; s < 4; ++s) {
    // Left out while DrawLastPlay shows the same cards enlarged, or they would appear twice.
    // lastPlaySeat counts from 1 and s from 0.
    if (bigDisplay && lastPlaySeat == s + 1) continue;
    const int32_t n = seats[s].shownCount;
    for (int32_t k = 0; k < n; ++k)
      DrawCard(seats[s].shown[size_t(k)], false, kPokerShownX[s] + PokerShownOffset(n, false) + 14 * k,
               kPokerShownY[s]);
  }
}

// Ends the enlarged view itself once the time is over; from the next frame DrawShownCards draws
// that play at normal size.
void TWex_Poker::DrawLastPlay() {
  if (MainLoopClock - bigDisplayTime > kPokerBigDisplayMs) {
    bigDisplay = false;
    return;
  }
  if (lastPlaySeat < 1 || lastPlaySeat > 4) return;
  const size_t s = lastPlaySeat - 1;
  const int32_t n = seats[s].shownCount;
  // Uses the same points as the small cards, with the step doubled to 28 and the row raised by 50.
  for (int32_t k = 0; k < n; ++k)
    DrawCard(seats[s].shown[size_t(k)], true, kPokerShownX[s] + PokerShownOffset(n, true) + 28 * k,
             kPokerShownY[s] - 50);
}

// Relies on TakeOwnCards keeping the remaining cards packed at the front, since only the first
// cardCount entries are drawn.
void TWex_Poker::DrawOwnHand() {
  const PokerSeat& own = seats[0];
  for (int32_t i = 0; i < own.cardCount && i < kPokerHandSize; ++i) {
    const Rect& slot = own.slots[size_t(i)];
    // A selected card stands 10 pixels higher than its slot.
    const int32_t lift = own.selected[size_t(i)] ? 10 : 0;
    // Slots are absolute but DrawCard adds the origin, so it is taken off here.
    DrawCard(own.cards[size_t(i)], false, slot.left - kPokerOriginX,
             slot.top - lift - kPokerOriginY);
  }
}

// The hover flags are those stored at the end of the previous Draw. Chips are shown only for
// currency kinds 1 and 2.
void TWex_Poker::DrawHints(Twb_MenuHandler& handler) {
  if (MainLoopClock - handler.LastMoveTime <= kPokerHintRestMs) return;
  for (const PokerSeat& seat : seats) {
    if (seat.headHover) DrawWexHint(seat.head.left + 2, seat.head.top + 2, seat.name);
    if (seat.plateHover && (currencyKind == 1 || currencyKind == 2)) {
      const std::string text = std::string(TableCurrencyName(currencyKind)) + ":" + seat.chips;
      DrawWexHint(seat.plate.left + 2, seat.plate.top + 2, text);
    }
  }
}

// Later pictures cover earlier ones, so the order is background, seats, cards, hints, then the
// game master's lines.
void TWex_Poker::DrawTable(Twb_MenuHandler& handler) {
  Draw(0, 0, backPic.get());
  Draw(82, 108, deskPic.get());
  for (size_t s = 0; s < 4; ++s) {
    // The seat frame's corner is the name plate's.
    DrawWexPicture(headPic.get(), seats[s].plate.left, seats[s].plate.top);
    const int32_t p = seats[s].portrait;
    // Keeps the index inside the 18 portraits; 0 means the seat has none.
    if (p >= 1 && p <= 18)
      DrawWexPicture(portraits[size_t(p - 1)].get(), seats[s].head.left, seats[s].head.top);
  }
  switch (state) {
    case kShuffling:
      for (int32_t i = 1; i <= 4; ++i) Draw(233, 198 - i, backUp.get());
      break;
    case kDealing:
      DrawDealing();
      break;
    case kPlaying:
      DrawOtherHands();
      DrawShownCards();
      DrawOwnHand();
      // After the own hand, so that the enlarged play lies on top of it.
      if (bigDisplay) DrawLastPlay();
      break;
    case kResult:
      DrawOtherHands();
      DrawOwnHand();
      break;
    case kCutCard:
      // Three backs step up to y 195 and the cut card goes at 194, so it looks like the top card
      // of the pile.
      for (int32_t i = 1; i <= 3; ++i) Draw(233, 198 - i, backUp.get());
      DrawCard(cutCard, false, 233, 194);
      break;
    default:
      break;
  }
  DrawHints(handler);
  if (Reach<RolePort>().OwnRoleGameMaster() && FramePic && TextRenderer) {
    // Out-of-range kinds and suits fall back to entry 0, so a bad value can't read past the name
    // tables.
    const std::string lines[3] = {kPokerKindNames[tableCombo.kind <= 6 ? tableCombo.kind : 0],
                                  std::to_string(tableCombo.keyRank),
                                  kPokerSuitNames[tableCombo.keySuit <= 4 ? tableCombo.keySuit : 0]};
    for (int32_t i = 0; i < 3; ++i)
      TextRenderer->DrawTextToPic(kPokerOriginX + 20, kPokerOriginY + 180 + 20 * i, 0, 0x0841,
                                  0xFFE0, 120, 20, lines[i], *FramePic, 0);
  }
}

void TWex_Poker::DrawWidgets(Twb_MenuHandler& handler) {
  if (washAni && washAni->Running) washAni->Paint();
  // A button's click fires while it is drawn and may end the game: then nothing more is drawn.
  const std::shared_ptr<bool> alive = alive_;
  for (TB_SGameBtn* b : {playButton.get(), passButton.get(), recButton.get(), leaveButton.get()}) {
    b->Draw(handler);
    if (Ended(alive)) return;
  }
  for (auto& arrow : arrowAnis) arrow->Update();
  moveClock->Draw();
  for (TWex_Ani* ani : {winAni.get(), fourAni.get(), four2Ani.get(), sameAni.get(), same2Ani.get()})
    ani->Update();
  emotePanel->Draw(handler);
  scoreSheet->Draw(handler);
  // Over on the score sheet may just have ended the game, and the confirm box would be gone with
  // it.
  if (Ended(alive)) return;
  confirmBox->Draw(handler);
}

// Runs one frame: game logic first, then the table, then the widgets, whose clicks are handled
// while they are drawn. Without a menu handler there is no pointer to work with, so nothing runs.
void TWex_Poker::Draw() {
  if (!MenuHandler) return;
  Twb_MenuHandler& handler = *MenuHandler;
  ended_ = false;
  // A local copy keeps the token readable after the table is freed. Ended tests it before ended_,
  // so the member isn't read once the table is gone.
  const std::shared_ptr<bool> alive = alive_;
  Tick(handler.MouseX, handler.MouseY);
  if (Ended(alive)) return;
  DrawTable(handler);
  DrawWidgets(handler);
  if (Ended(alive)) return;
  // Right and bottom edges are excluded: a head 60 wide covers 60 pixel columns, not 61.
  const auto inside = [&handler](const Rect& r) {
    return handler.MouseX >= r.left && handler.MouseX < r.right && handler.MouseY >= r.top &&
           handler.MouseY < r.bottom;
  };
  // Stored for the next frame's DrawHints, and reached only when the game hasn't ended during this
  // call.
  for (PokerSeat& seat : seats) {
    seat.headHover = inside(seat.head);
    seat.plateHover = inside(seat.plate);
  }
}
