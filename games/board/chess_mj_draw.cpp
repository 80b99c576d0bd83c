// The tile table's frame: the table, the seats, the hands, the wall and the discards by the
// state, then the animations, buttons, clock, sheets and panel, and the seats' hints.
#include <algorithm>
#include <string>

#include "games/board/chess_mj_layout.h"
#include "games/board/chess_mj_pictures.h"
#include "games/board/chess_mj_score.h"
#include "games/board/chess_mj_table.h"
#include "games/board/sgame_widgets.h"
#include "games/board/sheet_animation.h"
#include "games/board/wex_feeling.h"
#include "games/board/wex_game_parts.h"
#include "games/board/wex_msg_form.h"
#include "games/board/wex_num.h"
#include "games/host/game_pictures.h"
#include "gfx/mouse_over.h"
#include "gfx/simplified_chinese.h"
#include "gfx/wb_pic.h"
#include "ui/kit_clock.h"
#include "ui/wb_menu.h"

namespace {

constexpr int32_t kChessMjSmallW = 43, kChessMjSmallH = 47;
constexpr int32_t kChessMjLargeW = 86, kChessMjLargeH = 94;
constexpr uint32_t kChessMjLiveDiscardMs = 1000;
constexpr uint32_t kChessMjHintRestMs = 400;

// The frame of piece 1..14 on the small or the large sheet: a row of seven per colour.
Rect ChessMjPieceFrame(uint8_t piece, bool large) {
  // Codes k and k + 7 share a column. Piece 9 on the small sheet gives column (9 - 1) % 7 = 1, so
  // left 43 and right 86, in the second row from 47 to 93. That row is one pixel shorter than the
  // first on both sheets, hence the literal bottoms.
  const int32_t c = (piece - 1) % 7;
  const int32_t w = large ? kChessMjLargeW : kChessMjSmallW;
  const int32_t top = piece <= 7 ? 0 : (large ? kChessMjLargeH : kChessMjSmallH);
  const int32_t bottom = piece <= 7 ? (large ? kChessMjLargeH : kChessMjSmallH) : (large ? 187 : 93);
  return Rect{w * c, top, w * c + w, bottom};
}

}  // namespace

TWex_ChessMJ::Pictures::Pictures(Twb_MrgFile* archive)
    : back(LoadGameSprite(archive, "F_back")),
      felt(LoadGameSprite(archive, "F_back2")),
      head(LoadGameSprite(archive, "F_Head")),
      bankerMark(LoadGameSprite(archive, IsSimplifiedChinese(0) ? "F_masters" : "F_master")),
      small(LoadGameSprite(archive, "F_Chess")),
      large(LoadGameSprite(archive, "F_ChessB")),
      faceDown(LoadGameSprite(archive, "F_ChessC")),
      seatFaceDown{LoadGameSprite(archive, "F_ChessR"), LoadGameSprite(archive, "F_ChessU"),
                   LoadGameSprite(archive, "F_ChessL")} {
  for (int32_t p = 1; p <= kWexPortraitCount; ++p)
    portraits[size_t(p - 1)] = LoadGameSprite(archive, WexPortraitEntry(p));
}

TWex_ChessMJ::Pictures::~Pictures() = default;

void TWex_ChessMJ::DrawPiece(uint8_t piece, int32_t x, int32_t y, bool large) {
  // Code 0 means no piece, so callers can pass an empty slot or a cleared lastDiscard and nothing
  // is drawn.
  if (piece < 1 || piece > kChessMjLastPiece) return;
  DrawWexPicture(large ? pictures_->large.get() : pictures_->small.get(), ChessMjPieceFrame(piece, large),
                 x, y);
}

// Advances the game first, then paints from back to front, so the sheets and the emote panel cover
// the table. FinishIfEnding may free this table, so each exit returns directly from it and no
// member is touched afterwards; code added after such a call would run on a deleted object.
void TWex_ChessMJ::Draw() {
  if (ending_) return;
  Run();
  if (ending_) return FinishIfEnding();
  DrawTable();
  Twb_MenuHandler* handler = MenuHandler.get();
  if (wash_->Running) wash_->Update();
  if (handler) {
    for (TB_SGameBtn* button : {eatButton.get(), getButton.get(), leaveButton.get()}) {
      button->Draw(*handler);
      if (ending_) return FinishIfEnding();
    }
  }
  for (auto& arrow : arrows_) {
    if (arrow->Running) arrow->Update();
  }
  moveClock->Draw();
  if (handler) {
    score->Draw(*handler);
    if (ending_) return FinishIfEnding();
  }
  if (winAni_->Running) winAni_->Update();
  if (fedAni_->Running) fedAni_->Update();
  if (handler) {
    feeling->Draw(*handler);
    confirm->Draw(*handler);
    if (ending_) return FinishIfEnding();
  }
  // Hover is measured after painting, so the hints drawn by DrawTable use the flags of the
  // previous frame.
  UpdateHover();
}

void TWex_ChessMJ::DrawTable() {
  constexpr int32_t x0 = kChessMjOriginX, y0 = kChessMjOriginY;
  DrawWexPicture(pictures_->back.get(), x0, y0);
  DrawWexPicture(pictures_->felt.get(), x0 + 82, y0 + 108);
  for (size_t i = 0; i < seats_.size(); ++i) {
    const ChessMjPoint d = kChessMjSeatOffsets[i];
    DrawWexPicture(pictures_->head.get(), x0 + d.x, y0 + d.y);
    const int32_t portrait = seats_[i].portrait;
    // Portrait 0, as SetSeats leaves it for a player it cannot find, draws nothing over the head
    // picture.
    if (portrait >= 1 && portrait <= 18) {
      DrawWexPicture(pictures_->portraits[size_t(portrait - 1)].get(), seats_[i].head.left,
                     seats_[i].head.top);
    }
  }
  // SeatOf gives 0 for an id not at the table, and then no seat is marked.
  if (banker >= 1 && banker <= 4) {
    const ChessMjPoint d = kChessMjSeatOffsets[size_t(banker - 1)];
    DrawWexPicture(pictures_->bankerMark.get(), x0 + d.x + 42, y0 + d.y - 2);
  }
  if (state == kDealing) {
    DrawDealing();
  } else if (state >= kPlaying) {
    // Reached in kPlaying and the states ordered after it, so a state added to the enum is
    // included or left out by its position.
    DrawHands();
    DrawWall();
    DrawDiscards();
    if (state == kPlaying && liveDiscard) DrawLastDiscard();
  }
  DrawHints();
}

// The own slots 1 to 4 show a face-down picture where no code is held, while an empty fifth slot
// shows nothing. For the other seats a non-zero fifth slot is only a sign that a piece is there;
// its code matters once the hands are revealed.
void TWex_ChessMJ::DrawHands() {
  const ChessMjSeat& own = seats_[0];
  for (size_t slot = 0; slot < 5; ++slot) {
    const Rect& r = own.slots[slot];
    if (own.pieces[slot] != 0) {
      DrawPiece(own.pieces[slot], r.left, r.top, false);
    } else if (slot < 4) {
      DrawWexPicture(pictures_->faceDown.get(), r.left, r.top);
    }
  }
  for (size_t seat = 1; seat < seats_.size(); ++seat) {
    const ChessMjSeat& s = seats_[seat];
    for (size_t slot = 0; slot < 5; ++slot) {
      const Rect& r = s.slots[slot];
      if (state == kRevealed) {
        DrawPiece(s.pieces[slot], r.left, r.top, false);
      } else if (slot < 4 || s.pieces[slot] != 0) {
        DrawWexPicture(pictures_->seatFaceDown[seat - 1].get(), r.left, r.top);
      }
    }
  }
}

void TWex_ChessMJ::DrawWall() {
  for (int32_t i = 1; i <= wallCount; ++i) {
    const ChessMjPoint p = ChessMjWallPoint(i);
    DrawWexPicture(pictures_->faceDown.get(), kChessMjOriginX + p.x, kChessMjOriginY + p.y);
  }
}

void TWex_ChessMJ::DrawDiscards() {
  // The newest discard stays out of the rows while it is shown large; with 5 discards and a live
  // one, 4 are drawn.
  const size_t shown = discards.size() - (liveDiscard && !discards.empty() ? 1 : 0);
  for (size_t j = 0; j < shown; ++j) {
    const ChessMjPoint p = ChessMjDiscardPoint(int32_t(j));
    DrawPiece(discards[j], kChessMjOriginX + p.x, kChessMjOriginY + p.y, false);
  }
}

void TWex_ChessMJ::DrawLastDiscard() {
  if (discarder >= 1 && discarder <= 4) {
    const ChessMjPoint p = kChessMjLastDiscardPoints[size_t(discarder - 1)];
    DrawPiece(lastDiscard, kChessMjOriginX + p.x, kChessMjOriginY + p.y, true);
  }
  // Painting is what ends the large display: once more than a second has passed since
  // PieceDiscarded set stepTime, later frames show the piece in the rows.
  if (MainLoopClock - stepTime > kChessMjLiveDiscardMs) liveDiscard = false;
}

void TWex_ChessMJ::DrawDealing() {
  DrawWall();
  // The wall falls from 32 to 16 and each piece gone counts as dealt, four to a seat in seat
  // order. At wallCount 26, dealt is 6: seat 1 shows min(6, 4) = 4, seat 2 shows 6 - 4 = 2, and
  // seats 3 and 4 are clamped up to 0.
  const int32_t dealt = 32 - wallCount;
  for (int32_t seat = 1; seat <= 4; ++seat) {
    const int32_t shown = std::min(std::max(dealt - 4 * (seat - 1), 0), 4);
    const Twb_Mem8bit* picture =
        seat == 1 ? pictures_->faceDown.get() : pictures_->seatFaceDown[size_t(seat - 2)].get();
    for (int32_t slot = 0; slot < shown; ++slot) {
      const Rect& r = seats_[size_t(seat - 1)].slots[size_t(slot)];
      DrawWexPicture(picture, r.left, r.top);
    }
  }
}

void TWex_ChessMJ::DrawHints() {
  // Hints wait until the mouse has rested for more than 400 ms, so they do not flash up as it
  // crosses the table.
  if (!MenuHandler || MainLoopClock - MenuHandler->LastMoveTime <= kChessMjHintRestMs) return;
  for (const ChessMjSeat& seat : seats_) {
    if (seat.headHover) DrawWexHint(seat.head.left + 2, seat.head.top + 2, seat.name);
    if (seat.plateHover && (currency == 1 || currency == 2)) {
      DrawWexHint(seat.plate.left + 2, seat.plate.top + 2,
                  std::string(TableCurrencyName(currency)) + ":" + seat.chips);
    }
  }
}

void TWex_ChessMJ::UpdateHover() {
  const int32_t x = ::MouseX, y = ::MouseY;
  for (ChessMjSeat& seat : seats_) {
    seat.headHover = ChessMjInside(seat.head, x, y);
    seat.plateHover = ChessMjInside(seat.plate, x, y);
  }
}
