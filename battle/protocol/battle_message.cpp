/*
 * Range-checks cell bytes and throws the failure that ends a case; changes made before the throw
 * stay.
 */
#include "battle/protocol/battle_message.h"

#include "battle/engine/battle_state.h"

uint8_t BattleMessage::CellByte(size_t at) const {
  const uint8_t value = Byte(at);
  if (value >= TLUMEK_Fight::kGridSide) Fail("cell " + std::to_string(value) + " off the field");
  return value;
}

void BattleMessage::Fail(const std::string& why) const {
  throw BattleMessageFailure(why);
}
