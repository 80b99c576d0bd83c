// Family 152: the amusement hall's tables, the catch game, item actions and the code
// confirmation.
// A part of the request builder (net/msg_sender.h), declared apart so that a caller of these
// requests alone includes this header and reaches them through TableGameSender().
#pragma once

#include <cstdint>
#include <string_view>

class TableGameRequests {
 public:
  // Table games and item actions (152); the table and seat are the own hall seat.
  void SendGoMove(uint8_t colour, uint8_t row, uint8_t column);
  void SendGoPass();
  void SendGoRequest(uint8_t kind, uint8_t answer);
  void SendGoAgain(uint8_t choice);
  void SendGobangMove(uint8_t colour, uint8_t row, uint8_t column);
  void SendGobangWinMove(uint8_t colour, uint8_t row, uint8_t column, uint8_t d);
  void SendGobangRequest(uint8_t kind, uint8_t answer);
  void SendGobangAgain(uint8_t choice);
  void SendChessMove(uint8_t piece, uint8_t from, uint8_t to, uint8_t flag);
  void SendChessCheck(uint8_t piece, uint8_t square, uint8_t general);
  void SendChessCommand61();
  void SendChessCommand62(uint8_t answer);
  void SendChessCommand63();
  void SendChessCommand65(uint8_t answer);
  // 41 starts the table (the plays are ignored); 43..53 carry the plays.
  void SendMahjongCommand(uint8_t sub, std::string_view plays = {});
  void SendCatchGameScore(uint16_t caught);
  // The inventory and the shortcut bar pass [kind][0][slot].
  void SendItemCommand152(std::string_view data);
  void SendChildSkill(std::string_view data);
  void SendStudyQuickSpend();
  void SendCodeConfirm152(std::string_view password, std::string_view code);

 protected:
  TableGameRequests() = default;
  ~TableGameRequests() = default;
};

// The request builder's part that sends these requests; nullptr while there is no builder.
TableGameRequests* TableGameSender();
