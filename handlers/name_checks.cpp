/*
 * Checks text against the forbidden words, unless the login record's band is exempt; without a
 * loaded list nothing is forbidden.
 */
#include "handlers/name_checks.h"

#include "base/dirty_word.h"
#include "base/item_numbers.h"
#include "handlers/login_state.h"

bool HasDirtyWord(std::string_view text) {
  const int32_t band = LevelBand(LoginState ? LoginState->recordValue : 0);
  if (band == 3 || band == 4) return false;
  return DirtyWords && DirtyWords->Contains(text);
}
