// What the scene answers when the own man leaves a map for another: the windows and objects
// that belong to the old map go.
#include "world/scene/scene_answers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/port.h"
#include "tests/support/port_layers.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/society_port.h"
#include "ui/ports/war_port.h"
#include "world/ports/board_games_port.h"
#include "world/ports/events_port.h"

namespace {

// Stands behind all six ports at once and only notes each call, so the order of calls across
// different subsystems can be compared in one list.
struct LeftBehind final : BoardGamesPort, SeaPort, SocietyPort, WarPort, EventsPort, HousingPort {
  void CloseSharkRaceChildren() override { calls.push_back("shark race children"); }
  void ClearProjectiles() override { calls.push_back("projectiles"); }
  void KeepOnlyOwnChild() override { calls.push_back("others' children"); }
  void CloseChampionshipMenu() override { calls.push_back("championship menu"); }
  void ClearLights() override { calls.push_back("guess lights"); }
  void ClearPlacedObjects() override { calls.push_back("placed objects"); }
  std::vector<std::string> calls;
};

TEST(SceneAnswersTest, LeavingAMapClosesWhatBelongsToIt) {
  InstallSceneAnswers();
  LeftBehind& left =
      LayerAnswer<BoardGamesPort, SeaPort, SocietyPort, WarPort, EventsPort, HousingPort>(
          std::make_unique<LeftBehind>());
  // These five are expected in every case and in exactly this order, since whole vectors are
  // compared.
  const std::vector<std::string> always{"projectiles", "others' children", "championship menu",
                                        "guess lights", "placed objects"};
  // The shark race children go only on the way from 8208 to 8206; the way back leaves them out, so
  // both ends of the move count. 9605 to 9605 shows that even a move onto the same map number
  // clears the rest.
  struct Case {
    uint16_t from, to;
    bool sharkRace;
  } cases[] = {{1001, 1002, false}, {8208, 8206, true}, {8206, 8208, false}, {9605, 9605, false}};
  for (const Case& c : cases) {
    // The object lives through all cases, so the calls of the case before must go first.
    left.calls.clear();
    Reach<ScenePort>().LeaveOldMap(c.from, c.to);
    std::vector<std::string> expected = always;
    // They are expected ahead of the projectiles, which makes six calls for 8208>8206.
    if (c.sharkRace) expected.insert(expected.begin(), "shark race children");
    EXPECT_EQ(left.calls, expected) << c.from << ">" << c.to;
  }
}

}  // namespace
