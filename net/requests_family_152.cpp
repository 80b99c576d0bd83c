// Family 152 as far as the amusement hall's tables, the catch game, item actions and the
// code confirmation send it. Every table request carries the own hall table; the moves and
// requests of a player also carry the own seat + 1.
#include "net/msg_sender.h"
#include "net/protocol_values.h"
#include "net/request_bytes.h"
#include "net/request_part.h"
#include "net/requests_table_games.h"
#include "ui/ports/role_port.h"
#include "ui/ports/scene_port.h"

namespace {

// Fixed sub-codes of the Go and five-in-a-row tables.
constexpr uint8_t kGoMove = 80, kGoPass = 81, kGoRequest = 82, kGoAgain = 83;
constexpr uint8_t kGobangMove = 110, kGobangRequest = 111, kGobangAgain = 112, kGobangWinMove = 113;

// Starts a request as 152, sub-code, table. The table is read from the scene at the time of the
// call, so the request names the table the player holds then.
RequestBytes Table(uint8_t sub) {
  RequestBytes request(152);
  request.Byte(sub).Byte(Reach<ScenePort>().OwnHallSeat().table);
  return request;
}

// The seat goes behind the table and is counted from 1, so seat 0 is written as 1.
RequestBytes Seat(uint8_t sub) {
  RequestBytes request = Table(sub);
  request.Byte(Reach<ScenePort>().OwnHallSeat().seat + 1);
  return request;
}

// For requests that name no table, or that need another byte ahead of it as the mahjong ones do.
RequestBytes Plain(uint8_t sub) {
  RequestBytes request(152);
  request.Byte(sub);
  return request;
}

}  // namespace

void TableGameRequests::SendGoMove(uint8_t colour, uint8_t row, uint8_t column) {
  QueueRequest(Seat(kGoMove).Byte(colour).Byte(row).Byte(column).str());
}
void TableGameRequests::SendGoPass() {
  QueueRequest(Seat(kGoPass).str());
}
void TableGameRequests::SendGoRequest(uint8_t kind, uint8_t answer) {
  QueueRequest(Seat(kGoRequest).Byte(kind).Byte(answer).str());
}
// Built on Table, so unlike the move, pass and request it has no seat byte before the choice.
void TableGameRequests::SendGoAgain(uint8_t choice) {
  QueueRequest(Table(kGoAgain).Byte(choice).str());
}

void TableGameRequests::SendGobangMove(uint8_t colour, uint8_t row, uint8_t column) {
  QueueRequest(Seat(kGobangMove).Byte(colour).Byte(row).Byte(column).str());
}
// Has the layout of SendGobangMove with `d` added at the end, under its own sub-code.
void TableGameRequests::SendGobangWinMove(uint8_t colour, uint8_t row, uint8_t column, uint8_t d) {
  QueueRequest(Seat(kGobangWinMove).Byte(colour).Byte(row).Byte(column).Byte(d).str());
}
void TableGameRequests::SendGobangRequest(uint8_t kind, uint8_t answer) {
  QueueRequest(Seat(kGobangRequest).Byte(kind).Byte(answer).str());
}
void TableGameRequests::SendGobangAgain(uint8_t choice) {
  QueueRequest(Table(kGobangAgain).Byte(choice).str());
}

// The chess requests go by table alone; the piece follows the table directly, with no seat between
// them.
void TableGameRequests::SendChessMove(uint8_t piece, uint8_t from, uint8_t to, uint8_t flag) {
  QueueRequest(Table(60).Byte(piece).Byte(from).Byte(to).Byte(flag).str());
}
void TableGameRequests::SendChessCheck(uint8_t piece, uint8_t square, uint8_t general) {
  QueueRequest(Table(66).Byte(piece).Byte(square).Byte(general).str());
}
void TableGameRequests::SendChessCommand61() {
  QueueRequest(Table(61).str());
}
void TableGameRequests::SendChessCommand62(uint8_t answer) {
  QueueRequest(Table(62).Byte(answer).str());
}
void TableGameRequests::SendChessCommand63() {
  QueueRequest(Table(63).Byte(1).str());
}
void TableGameRequests::SendChessCommand65(uint8_t answer) {
  QueueRequest(Table(65).Byte(answer).str());
}

// Here a fixed 3 stands between sub-code and table, which rules out the Table helper. Sub 45 at
// table 7 gives 152, 45, 3, 7 and then the plays. Sub 41 drops the plays, while 42 and values
// outside 41 to 53 leave the message empty.
void TableGameRequests::SendMahjongCommand(uint8_t sub, std::string_view plays) {
  const uint8_t table = Reach<ScenePort>().OwnHallSeat().table;
  std::string message;
  if (sub == 41) message = Plain(41).Byte(3).Byte(table).str();
  if (sub >= 43 && sub <= 53) message = Plain(sub).Byte(3).Byte(table).Text(plays).str();
  QueueRequest(std::move(message));
}

// Masks the catch count with a key derived from two role values and sends the key byte ahead of
// the masked word. XOR with the same key and mask restores the count.
void TableGameRequests::SendCatchGameScore(uint16_t caught) {
  const auto values = Reach<RolePort>().CatchGameKeyValues();
  const uint8_t key = protocol::CatchScoreKey(values[0], values[1]);
  // Multiplying by 0x0101 repeats the key in both bytes: key 0x12 gives 0x1212, so a count of 5
  // becomes 0x1217 before the fixed mask is applied. The largest key, 255, gives 65535 and still
  // fits 16 bits.
  const uint16_t masked = caught ^ protocol::kCatchScoreMask ^ uint16_t(key * 0x0101);
  BuilderOf(*this).SendGameTableCommand(
      163, std::string(1, char(key)) + Twb_MsgSender::WordBytes(masked));
}

void TableGameRequests::SendItemCommand152(std::string_view data) {
  QueueRequest(Plain(150).Text(data).str());
}
void TableGameRequests::SendChildSkill(std::string_view data) {
  QueueRequest(Plain(176).Text(data).str());
}
void TableGameRequests::SendStudyQuickSpend() {
  QueueRequest(Plain(170).str());
}
// Each text has its own length byte, which marks where the password ends and the code begins:
// "abc" and "12" make 2 + 4 + 3 = 9 bytes. Either one above 255 bytes throws.
void TableGameRequests::SendCodeConfirm152(std::string_view password, std::string_view code) {
  QueueRequest(Plain(13).TextL1(password).TextL1(code).str());
}

TableGameRequests* TableGameSender() {
  return MsgSender.get();
}
