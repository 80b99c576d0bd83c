// The forbidden-word test of sent texts, and the servers that skip it.
#include "handlers/core/name_checks.h"

#include <gtest/gtest.h>

#include "base/dirty_word.h"
#include "base/globals.h"
#include "handlers/core/login_state.h"

namespace {

// The band comes from the role record's value: 201..400 (bands 3 and 4) skip the list; the
// other values, and no login state at all, are filtered.
TEST(HasDirtyWordTest, TheThirdAndFourthBandsSkipTheList) {
  EXPECT_FALSE(HasDirtyWord("xBADx"));  // no list loaded
  DirtyWords.Create().AddWord("BAD");
  EXPECT_TRUE(HasDirtyWord("xBADx"));  // no login state yet
  LoginState.Create();
  const struct {
    int32_t recordValue;
    bool filtered;
  } cases[] = {{0, true},    {1, true},    {200, true}, {201, false},
               {300, false}, {400, false}, {401, true}, {-5, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.recordValue);
    LoginState->recordValue = c.recordValue;
    EXPECT_EQ(HasDirtyWord("xBADx"), c.filtered);
    EXPECT_FALSE(HasDirtyWord("clean"));
  }
  FreeAllGlobals();
}

}  // namespace
