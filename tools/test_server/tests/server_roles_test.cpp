/*
 * Checks how the bytes of a creation request become a role, and which role the roster holds as
 * current after a run of logins. The helper builds a whole request, which the tests then cut,
 * alter or replace with garbage before it is read. The roster test is one sequence of calls: its
 * later expectations rest on the logins and roles given before them.
 */
#include "tools/test_server/server_roles.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/bytes.h"

namespace {

// [25][slot][birthplace:2][n][name][m][nickname][7 values][face][figure][month][day]
std::string Creation(const std::string& name, const std::string& nickname, uint8_t figure) {
  // Both length bytes count the text right after them. With "Li" and "Xia" the request has 22
  // bytes and the figure sits at index 19, third from the end, so the tests can count their cuts
  // from the back.
  return Bytes{25, 1}
      .U16(1305)
      .U8(uint8_t(name.size()))
      .Raw(name)
      .U8(uint8_t(nickname.size()))
      .Raw(nickname)
      .Zeros(7)
      .U8(2)
      .U8(figure)
      .U8(5)
      .U8(17)
      .str();
}

TEST(ServerRolesTest, ACreationRequestGivesItsNameNicknameAndFigure) {
  const std::optional<ServerRole> role = CreatedRole(Creation("Li", "Xia", 130));
  ASSERT_TRUE(role);
  EXPECT_EQ(role->name, "Li");
  EXPECT_EQ(role->nickname, "Xia");
  EXPECT_EQ(role->figure, 130);
  const std::string whole = Creation("Li", "Xia", 3);
  for (const auto& [message, what] :
       {std::pair{Bytes{25, 1}.str(), "an existing role taken"},
        {whole.substr(0, whole.size() - 3), "cut before the figure"},
        {Bytes{25, 1}.U16(1305).U8(17).Zeros(17).str(), "a name longer than its field"},
        {Creation("Li", "Xia", 3).replace(0, 1, 1, char(32)), "another request"}}) {
    EXPECT_FALSE(CreatedRole(message)) << what;
  }
}

// Every cut of a creation request and bytes of every value read no further than they reach: a
// role only once the figure has come.
TEST(ServerRolesTest, CutOrGarbageRequestsGiveNoRole) {
  const std::string whole = Creation("Li", "Xia", 3);
  // Month and day follow the figure and are not needed: 20 of the 22 bytes already give a role.
  const size_t figureEnd = whole.size() - 2;
  for (size_t size = 0; size <= whole.size(); ++size)
    EXPECT_EQ(bool(CreatedRole(whole.substr(0, size))), size >= figureEnd) << size;
  for (const int value : {0, 1, 16, 17, 255}) {
    for (size_t size = 1; size <= 40; ++size) {
      std::string garbage(size, char(value));
      // The request code has to be right, or the garbage would be turned down before its lengths
      // are read.
      garbage[0] = char(25);
      if (const std::optional<ServerRole> role = CreatedRole(garbage)) {
        EXPECT_LE(role->name.size(), 16u);
        EXPECT_LE(role->nickname.size(), 16u);
      }
    }
  }
}

TEST(ServerRolesTest, TheRosterPlaysTheLoggedInOrCreatedRole) {
  RoleRoster roster;
  EXPECT_EQ(roster.Current().name, "Tester") << "no role given";
  EXPECT_EQ(roster.Current().figure, 1);
  roster.Give("hero", {"Han", "", 7});
  roster.LogIn("player");
  EXPECT_EQ(roster.Current().name, "Tester");
  roster.LogIn("hero");
  EXPECT_EQ(roster.Current().name, "Han");
  roster.LogIn("hero00010001");
  EXPECT_EQ(roster.Current().name, "Han") << "a transfer's login keeps the role";
  // Creating a role also makes it current at once, without a new login as "player".
  roster.Create("player", {"Li", "Xia", 3});
  EXPECT_EQ(roster.Current().name, "Li");
  roster.LogIn("hero");
  roster.LogIn("player");
  EXPECT_EQ(roster.Current().name, "Li") << "the created role stays the account's";
  EXPECT_EQ(roster.Current().figure, 3);
}

}  // namespace
