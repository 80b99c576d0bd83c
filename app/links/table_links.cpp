#include "app/links/table_links.h"

#include <memory>

#include "base/now_time.h"
#include "games/board/chess_table.h"
#include "games/board/mahjong_table.h"
#include "world/role/own_role_id.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/services/hosted_game.h"

namespace {

constexpr int32_t kChessGame = 37, kMahjongGame = 38;

// A hosted table: its model is made from the scene controller's table on the start and freed
// with the game. The table's screen comes with the board games.
template <class Table>
using HostedTable = GlobalHostedGame<Table>;

std::unique_ptr<HostedGame> MakeChessTable(int32_t) {
  Tmev_ChessMan& table = ChessTable.Create();
  if (SceneCtrl) {
    const auto& seats = SceneCtrl->tableSeats;
    table.Create(!seats.empty() && seats[0] == uint32_t(OwnRoleId()), SceneCtrl->clockSetting1,
                 wb_NowTime);
  }
  return std::make_unique<HostedTable<Tmev_ChessMan>>(ChessTable);
}

std::unique_ptr<HostedGame> MakeMahjongTable(int32_t) {
  TTAL_Mj& table = MahjongTable.Create();
  if (SceneCtrl) {
    table.InitTable(SceneCtrl->tableSeats, OwnRoleId(), SceneCtrl->tableNumber,
                    SceneCtrl->clockSetting1);
  }
  return std::make_unique<HostedTable<TTAL_Mj>>(MahjongTable);
}

}  // namespace

void InstallTableLinks() {
  if (!HostedGames) HostedGames.Create();
  HostedGames->makers[kChessGame] = MakeChessTable;
  HostedGames->makers[kMahjongGame] = MakeMahjongTable;
}
