/*
 * Decodes the hero blocks from a message body into a DotaHero. Each block reader first takes its
 * fixed number of bytes through DotaBlock, which moves the body past them, then reads the fields
 * in wire order. Blocks with range-checked values gather them aside and store them only once the
 * checks have passed.
 */
#include "battle/war/dota_blocks.h"

#include <string>

#include "base/errors.h"
#include "net/msg_fields.h"

namespace {

constexpr int32_t kDotaLastCell = 250, kDotaLastFlag = 74;

// The block's bytes, taken whole first so that a cut block changes nothing.
MsgFieldReader DotaBlock(MsgFieldReader& body, size_t size) {
  // With 40 bytes left of a 48-byte summary this throws before the body has moved.
  if (body.Remaining() < size)
    throw RangeError("war block of " + std::to_string(size) + " bytes cut at " +
                     std::to_string(body.Remaining()));
  MsgFieldReader block(body.Rest().substr(0, size));
  // Skips the whole block, so bytes a reader leaves unread cannot shift the next block.
  body.Skip(size);
  return block;
}

void RefuseDotaValue(const char* what, int32_t value) {
  throw RangeError(std::string("war block ") + what + " " + std::to_string(value));
}

}  // namespace

int16_t ReadDotaCell(MsgFieldReader& body) {
  // The signed reading turns 65535 into -1, which the range check refuses.
  const auto cell = int16_t(body.Word());
  if (cell < 0 || cell > kDotaLastCell) throw RangeError("war cell " + std::to_string(cell));
  return cell;
}

void ReadDotaSummary(MsgFieldReader& body, DotaHero& hero) {
  MsgFieldReader b = DotaBlock(body, kDotaSummaryBytes);
  // Filled as a copy, so a refused hero kind leaves the hero untouched.
  DotaHero h = hero;
  h.Level = b.Byte();
  h.HeroKind = b.Byte();
  if (h.HeroKind < 1 || h.HeroKind > DotaTables::kKinds) RefuseDotaValue("hero kind", h.HeroKind);
  h.Camp = b.Byte();
  h.MoveRange = b.Byte();
  h.ActSpeed = b.Word();
  b.Skip(2);
  for (uint16_t& value : h.BaseAttr) value = b.Word();
  for (int16_t& bonus : h.AttrBonus) bonus = int16_t(b.Word());
  h.Experience = b.Int();
  h.NextExperience = b.Int();
  h.Gold = b.Int();
  for (uint8_t& level : h.SkillLevels) level = b.Byte();
  h.BonusLevel = b.Byte();
  h.SkillPoints = b.Byte();
  hero = h;
}

void ReadDotaVitals(MsgFieldReader& body, DotaHero& hero) {
  MsgFieldReader b = DotaBlock(body, kDotaVitalsBytes);
  hero.Life = b.Int();
  hero.MaxLife = b.Int();
  hero.InnerForce = b.Int();
  hero.MaxInnerForce = b.Int();
}

void ReadDotaPosition(MsgFieldReader& body, DotaHero& hero) {
  MsgFieldReader b = DotaBlock(body, kDotaPositionBytes);
  // The row comes first on the wire but is stored last: a refused column then leaves both
  // coordinates unchanged.
  const int16_t y = ReadDotaCell(b);
  hero.CellX = ReadDotaCell(b);
  hero.CellY = y;
}

void ReadDotaEffectIcons(MsgFieldReader& body, DotaHero& hero) {
  MsgFieldReader b = DotaBlock(body, kDotaIconBytes);
  // Twelve icons of six bytes make the 72. A bad flag in the last one still keeps the old set
  // whole.
  std::array<DotaEffectIcon, 12> icons{};
  for (DotaEffectIcon& icon : icons) {
    icon.kind = b.Byte();
    icon.number = b.Word();
    icon.index = b.Byte();
    if (icon.index > kDotaLastFlag) RefuseDotaValue("effect flag", icon.index);
    b.Skip(2);
  }
  hero.EffectIcons = icons;
}

void ReadDotaItems(MsgFieldReader& body, DotaHero& hero) {
  MsgFieldReader b = DotaBlock(body, kDotaItemBytes);
  for (DotaItemPlace& place : hero.Items) {
    place.item = b.Word();
    place.count = b.Byte();
  }
}
