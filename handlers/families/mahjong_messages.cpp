// Message 184, 51 to 65: the mahjong table's deal, draws, discards, melds and results. Every
// case but the end of the table (62 with 2 or 3) does nothing while no table exists.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/errors.h"
#include "games/board/mahjong_table.h"
#include "handlers/core/social/held_players.h"
#include "handlers/families/misc_184_cases.h"
#include "net/msg_sender.h"
#include "net/requests_table_games.h"
#include "ui/ports/chat_port.h"
#include "world/men/man.h"
#include "world/ports/board_games_port.h"
#include "world/role/own_role_id.h"
#include "world/scene/scene_ctrl.h"

namespace {

// Seat totals and scores travel with this added, which lets a negative amount be sent as a
// positive number.
constexpr int32_t kValueOffset = 60000;
constexpr uint8_t kFirstFlower = 41, kLastFlower = 49;
// The position is added to this code to make the marker shown inside an open or added kong.
constexpr uint8_t kFaceDown = 50;
constexpr uint8_t kMeldPong = 2, kMeldChow = 3, kMeldKong = 4, kMeldConcealedKong = 5;
constexpr uint8_t kOfferDeal = 1, kOfferDiscard = 2, kOfferDraw = 3;
constexpr uint8_t kDeclareFlowers = 43, kPass = 52, kNextDeal = 51;
constexpr uint8_t kMahjongGameMode = 3;

bool IsFlower(uint8_t tile) {
  return tile >= kFirstFlower && tile <= kLastFlower;
}

// With no sender available the command is dropped without notice.
void SendMahjong(uint8_t sub, const std::string& data) {
  if (auto* sender = TableGameSender()) sender->SendMahjongCommand(sub, data);
}

// Seats are numbered from 1 as the server sends them. SeatToPosition turns one into the index used
// for the exposed melds, concealed kongs and announcements, so a seat must not be used there
// directly.
uint8_t ReadSeat(FamilyBody& body) {
  const uint8_t seat = body.Byte();
  if (seat < 1 || seat > 4) throw RangeError("mahjong seat " + std::to_string(seat));
  return seat;
}

// The four seats' totals or scores, sent with the value offset added; one the offset cannot be
// taken from is malformed and nothing of the message is applied.
std::array<int32_t, 5> ReadSeatValues(FamilyBody& body) {
  // Slot 0 stays 0 so that the seat number is the index.
  std::array<int32_t, 5> values{};
  for (uint8_t seat = 1; seat <= 4; ++seat) {
    const int32_t sent = body.Int();
    // The test comes before the subtraction because signed overflow is undefined in C++. Sent
    // 60250 gives 250 and 59900 gives -100.
    if (sent < INT32_MIN + kValueOffset) throw RangeError("mahjong value below its offset");
    values[seat] = sent - kValueOffset;
  }
  return values;
}

std::vector<uint8_t> ReadTiles(FamilyBody& body, size_t n) {
  std::vector<uint8_t> tiles;
  for (size_t k = 0; k < n; ++k) tiles.push_back(body.Byte());
  return tiles;
}

// Empties the pending claim options.
void ClearChow(TTAL_Mj& table) {
  table.chowSelection.clear();
  table.chowMarks.fill(false);
}

void Offer(TTAL_Mj& table, uint8_t kind) {
  Reach<BoardGamesPort>().OfferClaims(table, kind);
}

void Deal(TTAL_Mj& table, FamilyBody& body) {
  const int32_t dealer = body.Int();
  const uint8_t wind = body.Byte();
  const int32_t dealLong = body.Int();
  const std::array<int32_t, 5> totals = ReadSeatValues(body);
  // AfterDeal only marks the restart; the old deal stays on the table until the next one arrives
  // here. The reset must come before the new dealer, totals and tiles are stored, or it could wipe
  // them.
  if (table.restartPending) {
    table.restartPending = false;
    table.ResetDeal();
    table.state = TTAL_Mj::kPlaying;
    table.gameWatch = NqvTime();
  }
  table.dealerId = dealer;
  // The dealer opens, so the turn starts at his seat.
  table.turnSeat = table.dealerSeat = table.SeatOf(table.dealerId);
  table.dealWind = wind;
  table.dealLong = dealLong;
  table.totals = totals;
  // Called once dealer, wind and totals are all in place.
  table.UpdateSeats();
  std::vector<uint8_t> tiles;
  while (!body.AtEnd()) tiles.push_back(body.Byte());
  table.AddToHand(tiles);
  table.discardOnOffer = false;
  table.tileOnOffer = 0;
  table.drawsSeen = table.pongsSeen = 0;
  ClearChow(table);
  // Only the own dealer gets the deal's claims; the win check runs for everyone, after the hand is
  // filled.
  if (table.dealerId == OwnRoleId()) Offer(table, kOfferDeal);
  Reach<BoardGamesPort>().CheckWin(table);
}

void FlowersReplaced(TTAL_Mj& table, FamilyBody& body) {
  const uint8_t seat = ReadSeat(body);
  // One count serves two lists, first n replacements and then n flowers, so both must be read even
  // when the seat is not the own one.
  const uint8_t n = body.Byte();
  const std::vector<uint8_t> replacements = ReadTiles(body, n);
  const std::vector<uint8_t> flowers = ReadTiles(body, n);
  // Another seat's replacements do not enter the own hand, but its flowers are still laid out
  // below.
  if (seat == table.ownSeat && n > 0) table.AddToHand(replacements);
  for (const uint8_t f : flowers)
    table.exposed[table.SeatToPosition(seat)].push_back(TTAL_Mj::TileText(f));
  table.discardOnOffer = false;
  table.tileOnOffer = 0;
  ClearChow(table);
  Offer(table, kOfferDraw);
  Reach<BoardGamesPort>().CheckWin(table);
}

void DealResult(TTAL_Mj& table, FamilyBody& body) {
  const uint8_t winner = body.Byte();
  if (winner > 4) throw RangeError("mahjong winner seat " + std::to_string(winner));
  table.patterns.clear();
  table.ClearClaimButtons();
  table.announce = TTAL_Mj::kAnnounceDealEnd;
  table.announcePosition = 1;
  // Winner 0 is a drawn deal: the body is read no further and the hands are not rebuilt.
  if (winner == 0) {
    table.patterns.push_back("37");
    Reach<ChatPort>().AddNotice("流  局", 2);
    table.state = TTAL_Mj::kDealOver;
    return;
  }
  const uint8_t tai = body.Byte();
  const uint8_t m = body.Byte();
  for (const uint8_t code : ReadTiles(body, m)) table.patterns.push_back(TTAL_Mj::TileText(code));
  for (uint8_t seat = 1; seat <= 4; ++seat) {
    std::vector<uint8_t> hand;
    // Each seat sends two counted lists: tiles held as threes, one code for each three, then the
    // loose tiles. The bytes 2, 5, 7, 1, 9 give 5 5 5 7 7 7 9.
    for (const uint8_t t : ReadTiles(body, body.Byte())) hand.insert(hand.end(), 3, t);
    for (const uint8_t t : ReadTiles(body, body.Byte())) hand.push_back(t);
    table.RebuildSeatHand(table.SeatToPosition(seat), std::move(hand));
  }
  // The seated list counts from 0 and seats from 1. Without a man on the map for that id there is
  // no notice, but the deal still ends.
  if (winner <= table.seated.size()) {
    if (const Twb_Man* man = ManOnMap(int32_t(table.seated[winner - 1]))) {
      Reach<ChatPort>().AddNotice(
          man->GetPlayerName() + "胡牌,合计台数" + std::to_string(tai) + "台", 2);
    }
  }
  table.state = TTAL_Mj::kDealOver;
}

// 55 and 56: [1][seat][tile][replacement].
void Kong(TTAL_Mj& table, FamilyBody& body, bool concealed) {
  // A first byte other than 1 leaves the table as it was; the pong, draw, discard and chow cases
  // begin with the same test.
  if (body.Byte() != 1) return;
  const uint8_t seat = ReadSeat(body);
  const uint8_t tile = body.Byte(), replacement = body.Byte();
  const uint8_t position = table.SeatToPosition(seat);
  table.announce = TTAL_Mj::kAnnounceKong;
  table.announcePosition = position;
  const bool own = seat == table.ownSeat;
  if (own) table.ClearClaimButtons();
  if (concealed) {
    table.concealedKongs[position].push_back(TTAL_Mj::TileText(tile));
  } else {
    const std::string text = TTAL_Mj::TileText(tile);
    // An open kong is shown as three entries, the tile on both sides of the marker. For tile 5 at
    // position 2 they are the texts of 5, 52 and 5.
    table.exposed[position].insert(table.exposed[position].end(),
                                   {text, TTAL_Mj::TileText(kFaceDown + position), text});
  }
  if (own) {
    table.AddMeld(concealed ? kMeldConcealedKong : kMeldKong, tile);
    // A concealed kong takes all four tiles from the hand. An open one takes three, the fourth
    // being the discard that was claimed.
    for (int k = 0; k < (concealed ? 4 : 3); ++k) table.RemoveFromHand(tile);
    table.AddToHand({replacement});
  }
  // Only an open kong uses a discard; a concealed one must leave the discards alone.
  if (!concealed) table.RemoveClaimedDiscard(tile);
  table.ClearClaimButtons();
  ClearChow(table);
}

void Pong(TTAL_Mj& table, FamilyBody& body) {
  if (body.Byte() != 1) return;
  const uint8_t seat = ReadSeat(body);
  const uint8_t tile = body.Byte();
  const uint8_t position = table.SeatToPosition(seat);
  // Counted for each seat's pong, and set back to 0 by Deal.
  ++table.pongsSeen;
  table.announce = TTAL_Mj::kAnnouncePong;
  table.announcePosition = position;
  table.exposed[position].insert(table.exposed[position].end(), 3, TTAL_Mj::TileText(tile));
  // Two tiles leave the hand, since the third is the claimed discard removed below.
  if (seat == table.ownSeat) {
    table.RemoveFromHand(tile);
    table.RemoveFromHand(tile);
    table.AddMeld(kMeldPong, tile);
  }
  table.RemoveClaimedDiscard(tile);
  table.ClearClaimButtons();
  ClearChow(table);
}

void Draw(TTAL_Mj& table, FamilyBody& body) {
  if (body.Byte() != 1) return;
  const uint8_t seat = ReadSeat(body);
  // A draw that comes after the result must not disturb the finished table.
  if (table.state == TTAL_Mj::kDealOver) return;
  ++table.drawsSeen;
  table.ClearClaimButtons();
  if (seat == table.ownSeat) {
    // The tile is read only for the own seat; another player's draw stays unknown.
    const uint8_t tile = body.Byte();
    table.freshDraw = true;
    // A flower is declared to the server at once and is not held as the drawn tile;
    // FlowersReplaced lays the flowers out and adds the replacements.
    if (IsFlower(tile)) {
      SendMahjong(kDeclareFlowers, std::string{char(seat), char(tile)});
    } else {
      // The drawn tile is kept apart from the hand until the next own discard settles where it
      // goes.
      table.drawnTile = tile;
    }
    table.discardOnOffer = false;
    table.tileOnOffer = 0;
    Offer(table, kOfferDraw);
    Reach<BoardGamesPort>().CheckWin(table);
    Reach<ChatPort>().AddNotice("已摸牌", 2);
  } else {
    table.drawnTile = 0;
    table.drawShown = false;
  }
  ClearChow(table);
}

void Discard(TTAL_Mj& table, FamilyBody& body) {
  if (body.Byte() != 1) return;
  const uint8_t seat = ReadSeat(body);
  const uint8_t tile = body.Byte();
  if (table.state == TTAL_Mj::kDealOver) return;
  // The clock is refilled with the time that the last Turn message set.
  table.secondsLeft = table.secondsPerTurn;
  table.announce = TTAL_Mj::kAnnounceNone;
  table.lastDiscardPosition = table.SeatToPosition(seat);
  const bool own = seat == table.ownSeat;
  if (own) {
    table.ownLastDiscard = tile;
    // Discarding the tile just drawn leaves the hand untouched. Otherwise the drawn tile joins the
    // hand before the discard leaves it: with 12 drawn and 5 discarded, 12 goes in and 5 comes
    // out. A drawnTile of 0 means nothing is waiting, so nothing is added.
    if (table.drawnTile == tile) {
      table.drawnTile = 0;
    } else {
      if (table.drawnTile != 0) table.AddToHand({table.drawnTile});
      table.drawnTile = 0;
      table.RemoveFromHand(tile);
    }
  }
  table.AddToRiver(tile);
  table.tileOnOffer = tile;
  ClearChow(table);
  // The own discard cannot be claimed by the own seat, so no offer is made and no pass is sent.
  if (own) {
    table.ClearClaimButtons();
    return;
  }
  table.ownTurn = false;
  table.ownLastDiscard = 0;
  // The offered tile and this flag are set before Offer and CheckWin, which are handed the table.
  table.discardOnOffer = true;
  Offer(table, kOfferDiscard);
  Reach<BoardGamesPort>().CheckWin(table);
  // Asked after both Offer and CheckWin have run. With nothing to claim, the pass goes out by
  // itself and the player need not press anything.
  if (!table.AnyClaimOffered()) SendMahjong(kPass, std::string(1, char(table.ownSeat)));
}

void Chow(TTAL_Mj& table, FamilyBody& body) {
  if (body.Byte() != 1) return;
  const uint8_t seat = ReadSeat(body);
  const uint8_t claimed = body.Byte(), b = body.Byte(), c = body.Byte();
  const uint8_t position = table.SeatToPosition(seat);
  table.announce = TTAL_Mj::kAnnounceChow;
  table.announcePosition = position;
  if (seat == table.ownSeat) {
    // The lowest of the three; a tie goes to the third tile.
    uint8_t lowest = c;
    if (b < lowest) lowest = b;
    if (claimed < lowest) lowest = claimed;
    table.AddMeld(kMeldChow, lowest);
    // Only b and c come from the hand; the claimed tile comes from the discards.
    table.RemoveFromHand(b);
    table.RemoveFromHand(c);
  }
  // The claimed tile is shown in the middle, whatever its rank.
  table.exposed[position].insert(
      table.exposed[position].end(),
      {TTAL_Mj::TileText(b), TTAL_Mj::TileText(claimed), TTAL_Mj::TileText(c)});
  table.RemoveClaimedDiscard(claimed);
  table.ClearClaimButtons();
  ClearChow(table);
}

void Turn(TTAL_Mj& table, FamilyBody& body) {
  const uint8_t seat = ReadSeat(body);
  const uint8_t time = body.Byte();
  table.turnSeat = seat;
  // Claims left from the last discard end when the turn moves on.
  table.ClearClaimButtons();
  table.ownTurn = seat == table.ownSeat;
  // Takes effect at the next discard, where secondsLeft is refilled from it.
  table.secondsPerTurn = time;
}

void AfterDeal(FamilyBody& body) {
  const uint8_t choice = body.Byte();
  if (choice == 1) {
    if (!MahjongTable) return;
    // The table is not cleared yet; Deal does that when the next deal arrives.
    MahjongTable->restartPending = true;
    return SendMahjong(kNextDeal, std::string{char(MahjongTable->ownSeat), char(1)});
  }
  // The mode test keeps a late message from ending some other mini-game.
  if ((choice == 2 || choice == 3) && SceneCtrl && SceneCtrl->sceneMode == kMahjongGameMode) {
    SceneCtrl->miniGameResult = 0;
    SceneCtrl->EndMiniGame();
  }
}

// The pong of the position shows as a kong: a face-down entry goes in after the first of the
// first pair equal to the tile.
void AddedKong(TTAL_Mj& table, FamilyBody& body) {
  const uint8_t seat = ReadSeat(body);
  const uint8_t tile = body.Byte(), replacement = body.Byte();
  if (table.state == TTAL_Mj::kDealOver) return;
  const bool own = seat == table.ownSeat;
  if (own) {
    table.RemoveFromHand(tile);
    table.AddToHand({replacement});
    // The replacement can be a flower too, and is then declared as a drawn one would be.
    if (IsFlower(replacement))
      SendMahjong(kDeclareFlowers, std::string{char(seat), char(replacement)});
  }
  const uint8_t position = table.SeatToPosition(seat);
  TileList& list = table.exposed[position];
  const std::string text = TTAL_Mj::TileText(tile);
  for (size_t k = 0; k + 1 < list.size(); ++k) {
    // Both neighbours must match, so a lone copy of the tile is passed over. A pong 5 5 5 becomes
    // 5, marker, 5, 5.
    if (list[k] != text || list[k + 1] != text) continue;
    list.insert(list.begin() + std::ptrdiff_t(k + 1), TTAL_Mj::TileText(kFaceDown + position));
    // One insertion is enough; going on would find the remaining pair and mark it again.
    break;
  }
  table.ClearClaimButtons();
  if (own) Offer(table, kOfferDraw);
  Reach<BoardGamesPort>().CheckWin(table);
}

}  // namespace

void RunMahjongCase(uint8_t sub, FamilyBody& body) {
  // Taken before the table test, because choices 2 and 3 must end the mini-game even when the
  // table is already gone.
  if (sub == 62) return AfterDeal(body);
  if (!MahjongTable) return;
  TTAL_Mj& table = *MahjongTable;
  switch (sub) {
    case 51:
      // Three dice are sent; the fourth slot is cleared.
      for (size_t k = 0; k < 3; ++k) table.dice[k] = body.Byte();
      table.dice[3] = 0;
      table.diceRolling = false;
      return;
    case 52:
      return Deal(table, body);
    case 53:
      return FlowersReplaced(table, body);
    case 54:
      return DealResult(table, body);
    case 55:
      return Kong(table, body, false);
    case 56:
      return Kong(table, body, true);
    case 57:
      return Pong(table, body);
    case 58:
      return Draw(table, body);
    case 59:
      return Discard(table, body);
    case 60:
      return Chow(table, body);
    case 61:
      return Turn(table, body);
    case 63:
      return AddedKong(table, body);
    case 64:
      // The scores go through the same offset as Deal's totals but are kept in their own field.
      table.scores = ReadSeatValues(body);
      return table.UpdateSeats();
    case 65:
      // Answers with a pass for the own seat unless the deal has already ended.
      if (table.state != TTAL_Mj::kDealOver)
        SendMahjong(kPass, std::string(1, char(table.ownSeat)));
      return;
    default:
      return;
  }
}
