// The windows and tables of the family messages whose subsystems are not built yet: each of
// their operations says once in the client log that it waits, however often a message calls it,
// instead of dropping the message's effect without a trace.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/file_log.h"
#include "games/board/mahjong_table.h"
#include "platform/files.h"
#include "tests/support/temp_dir.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/skills_port.h"
#include "world/ports/board_games_port.h"
#include "world/ports/events_port.h"
#include "world/ports/trade_port.h"
#include "world/role/role_stall.h"

namespace {

// Pairs the name expected in the log with a call that makes the operation run. The calls capture
// the test's local ports by reference, so the list must not outlive them.
struct WaitingOperation {
  const char* name;
  std::function<void()> call;
};

// Runs every listed operation twice against a log of its own, then reads the file back and looks
// for exactly one line for each name.
TEST(WaitingFamilyWindowsTest, EachOperationLogsItsWaitOnce) {
  // A fresh directory keeps lines from other tests out of the count, which would otherwise look
  // like repeats.
  TempDir logs;
  OpenClientLogs(logs.Path() + "/");
  // The port classes are created directly, with no derived class or layer over them, so every call
  // below reaches the port's own default body.
  SeaPort sea;
  SkillsPort skills;
  BattleStagePort battle;
  HousingPort housing;
  EventsPort events;
  TradePort trade;
  BoardGamesPort games;
  // Serves only as an argument for CheckWin and OfferClaims, which take a table; nothing is set up
  // in it.
  TTAL_Mj table;
  // The arguments are fillers, since only the fact of the call matters here. The logged line holds
  // the operation's name without its port, so names must be unique across all seven ports: two
  // ports logging the same name would put the line in the file twice and fail both rows. When an
  // operation gets a real body that no longer logs, its row has to leave this list, or the search
  // for its line fails.
  const std::vector<WaitingOperation> operations = {
      {"HandleImpact", [&] { sea.HandleImpact({}); }},
      {"HandleThrow", [&] { sea.HandleThrow({}); }},
      {"ClearStudyWaiting", [&] { skills.ClearStudyWaiting(); }},
      {"CloseRepair", [&] { skills.CloseRepair(); }},
      {"CloseStudyWindow", [&] { skills.CloseStudyWindow(); }},
      {"ComposeNext", [&] { skills.ComposeNext(); }},
      {"HandleServer19", [&] { skills.HandleServer19({}); }},
      {"HandleServer6", [&] { skills.HandleServer6({}); }},
      {"LoadTeachList", [&] { skills.LoadTeachList({}); }},
      {"OpenRecordedArts", [&] { skills.OpenRecordedArts({}); }},
      {"OpenRepair", [&] { skills.OpenRepair(); }},
      {"OpenStudyWindow", [&] { skills.OpenStudyWindow({}, {}); }},
      {"RemoveFromRepairGrid", [&] { skills.RemoveFromRepairGrid(1, 1, 1, 1); }},
      {"SetOfferCount", [&] { skills.SetOfferCount(1); }},
      {"SetRadarState", [&] { skills.SetRadarState(1); }},
      {"SetRepairPrice", [&] { skills.SetRepairPrice(1); }},
      {"SetStoveDone", [&] { skills.SetStoveDone(); }},
      {"SetTeachingCount", [&] { skills.SetTeachingCount(1); }},
      {"ShowInRepairGrid", [&] { skills.ShowInRepairGrid(1, 1, 1, 1); }},
      {"ShowOfferText", [&] { skills.ShowOfferText({}); }},
      {"ShowPermitWorkers", [&] { skills.ShowPermitWorkers(1, {}); }},
      {"StartRadar", [&] { skills.StartRadar(1, 1, 1); }},
      {"StartStove", [&] { skills.StartStove(); }},
      {"StopStove", [&] { skills.StopStove(); }},
      {"ShowRisingGain", [&] { battle.ShowRisingGain(1, 0); }},
      {"AddToGrill", [&] { housing.AddToGrill(1); }},
      {"AddLockedItem", [&] { housing.AddLockedItem(1, 1, 1); }},
      {"AddStoredCount", [&] { housing.AddStoredCount(1, 1); }},
      {"OpenTradeAnswer", [&] { housing.OpenTradeAnswer(1, 1, 1, 1); }},
      {"ClearLayout", [&] { housing.ClearLayout(1); }},
      {"ClearListEntries", [&] { housing.ClearListEntries(); }},
      {"CloseHouseCard", [&] { housing.CloseHouseCard(); }},
      {"CommitEditing", [&] { housing.CommitEditing(); }},
      {"CreatePickUpMenu", [&] { housing.CreatePickUpMenu(1, 1); }},
      {"AddRecord", [&] { housing.AddRecord(1, 1); }},
      {"FillPermitList", [&] { housing.FillPermitList(true, {}, true); }},
      {"FlyWish", [&] { housing.FlyWish(1, 1, {}); }},
      {"FreePickUpMenu", [&] { housing.FreePickUpMenu(); }},
      {"OpenBarbecue", [&] { housing.OpenBarbecue({}); }},
      {"CountPlacedKinds", [&] { housing.CountPlacedKinds(); }},
      {"PopupPickUpMenu", [&] { housing.PopupPickUpMenu(); }},
      {"BeginHomeArrangement", [&] { housing.BeginHomeArrangement(); }},
      {"RebuildFromSlot", [&] { housing.RebuildFromSlot(); }},
      {"RefreshVisibility", [&] { housing.RefreshVisibility(); }},
      {"RegisterSandCastles", [&] { housing.RegisterSandCastles({}); }},
      {"RemoveFromGrill", [&] { housing.RemoveFromGrill(1); }},
      {"SaveLayoutCopy", [&] { housing.SaveLayoutCopy(); }},
      {"SelectHouseModel", [&] { housing.SelectHouseModel(1, 1, 1); }},
      {"SetGrillList", [&] { housing.SetGrillList({}); }},
      {"SetDoorState", [&] { housing.SetDoorState(1); }},
      {"SetupHouseInterior", [&] { housing.SetupHouseInterior(1, 1); }},
      {"RefreshList", [&] { housing.RefreshList(); }},
      {"ApplyWorkAreas", [&] { housing.ApplyWorkAreas({}); }},
      {"DropPendingPrice", [&] { trade.DropPendingPrice(true, 1, 1); }},
      {"SetBonusResult", [&] { trade.SetBonusResult(1); }},
      {"ShowStallOffer", [&] { trade.ShowStallOffer(true, StallEntry{}); }},
      {"UpdateStallEntry", [&] { trade.UpdateStallEntry(true, 1, 1); }},
      {"AddHallPlayers", [&] { games.AddHallPlayers({}); }},
      {"CheckWin", [&] { games.CheckWin(table); }},
      {"ChessMjOnServer", [&] { games.ChessMjOnServer(1, {}); }},
      {"ChessMjPlayerLeft", [&] { games.ChessMjPlayerLeft({}); }},
      {"CreateHall", [&] { games.CreateHall(); }},
      {"GoBangGameWon", [&] { games.GoBangGameWon(1); }},
      {"GoBangHandleRequest", [&] { games.GoBangHandleRequest({}); }},
      {"GoBangShowResult", [&] { games.GoBangShowResult(); }},
      {"GoHandleRequest", [&] { games.GoHandleRequest({}); }},
      {"GoOpponentPass", [&] { games.GoOpponentPass(1); }},
      {"GoRemoveCaptured", [&] { games.GoRemoveCaptured({}); }},
      {"GoSetKoPoint", [&] { games.GoSetKoPoint({}); }},
      {"GoShowResult", [&] { games.GoShowResult(); }},
      {"HallPlayerChanged", [&] { games.HallPlayerChanged({}); }},
      {"JoinFailed", [&] { games.JoinFailed(); }},
      {"JoinedAs", [&] { games.JoinedAs(1); }},
      {"LoadTables", [&] { games.LoadTables({}); }},
      {"OfferClaims", [&] { games.OfferClaims(table, 1); }},
      {"OpenHallMenu", [&] { games.OpenHallMenu(); }},
      {"PlayerJoinedTable", [&] { games.PlayerJoinedTable({}); }},
      {"PlayerLeftTable", [&] { games.PlayerLeftTable({}); }},
      {"PokerOnServer", [&] { games.PokerOnServer(1, {}); }},
      {"SetHallWait", [&] { games.SetHallWait(); }},
      {"StartTableGame", [&] { games.StartTableGame({}); }},
      {"TableClosed", [&] { games.TableClosed({}); }},
      {"TableOpened", [&] { games.TableOpened({}); }},
      {"TablePlayerLeft", [&] { games.TablePlayerLeft(1, {}); }},
  };
  // The whole list runs through once before anything is repeated. An operation that only
  // remembered whether it was the last one logged would therefore write again in the second round
  // and be caught, which calling each one twice in a row would not show.
  for (int round = 0; round < 2; ++round) {
    for (const WaitingOperation& op : operations) op.call();
  }
  // The name is copied while the log is still open, because it is needed after the logs are
  // closed.
  const std::string logFile = ClientLogFile->FileName();
  // Closing comes before reading, so the file is finished when its text is searched.
  CloseClientLogs();
  std::string log;
  // Stops the test when the file cannot be read; going on would report every operation as missing
  // and hide the real cause.
  ASSERT_TRUE(platform::ReadWholeFile(logFile, log));
  for (const WaitingOperation& op : operations) {
    // The line end is part of the search text, so a longer name that merely begins with this one
    // does not count as a match. The fixed words in front do the same for names that end alike.
    const std::string line = std::string("not built: ") + op.name + "\r\n";
    const size_t first = log.find(line);
    EXPECT_NE(first, std::string::npos) << op.name;
    // The second search starts one character past the first match, so it can only find a later
    // copy. It is skipped when there was no match, because npos + 1 wraps round to 0 and would
    // start the search at the beginning again.
    if (first != std::string::npos)
      EXPECT_EQ(log.find(line, first + 1), std::string::npos) << op.name;
  }
}

}  // namespace
