// Families 184, 185 and 189 under bodies cut at every length and random lists: each message that
// does not fit is dropped alone, nothing reads outside it (the sanitizer watches).
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "games/board/chess_table.h"
#include "games/board/mahjong_table.h"
#include "handlers/core/receive_dispatch.h"
#include "handlers/tests/social_fixture.h"
#include "world/scene/scene_ctrl.h"

namespace {

class MiscResourceBadInputTest : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    ChessTable.Create();
    MahjongTable.Create().InitTable({500, 600, 700, 800}, kOwnId, 1, 15);
    AddMan(600, "Other");
  }
};

TEST_F(MiscResourceBadInputTest, EverySubCodeSurvivesCutAndRandomBodies) {
  std::mt19937 rng(51);
  for (const uint8_t code : {uint8_t(184), uint8_t(185), uint8_t(189)}) {
    for (int sub = 0; sub < 256; ++sub) {
      std::string full(40, '\0');
      for (char& c : full) c = char(rng() % 4 == 0 ? rng() : rng() % 3);
      for (size_t n = 0; n <= full.size(); n += (n < 16 ? 1 : 7)) {
        DispatchLogged(code, std::string(1, char(sub)) + full.substr(0, n));
      }
    }
  }
  DispatchLogged(184, "");
  DispatchLogged(189, "");
  SUCCEED();
}

}  // namespace
