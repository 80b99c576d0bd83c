/*
 * Writes the effects as a count and fixed-size records, then loads that file into the global
 * table.
 */
#include "tests/support/effect_defs.h"

#include "base/effect_table.h"
#include "tests/support/bytes.h"
#include "tests/support/temp_dir.h"

void DefineTestEffects(const std::vector<TestEffect>& effects, const TempDir& dir) {
  Bytes file;
  file.I32(int32_t(effects.size()));
  for (const TestEffect& e : effects) {
    Bytes record;
    record.I32(e.id).I32(e.group).ShortText(e.name, 66).Zeros(322 + 256);
    // With a name of at most 65 bytes this field starts at byte 652: 8 + 66 + 578.
    record.ShortText(e.conditions, 256);
    record.Zeros(sizeof(TEffectTB) - record.str().size());
    file.Raw(record.str());
  }
  if (!EffectTable) EffectTable.Create();
  EffectTable->Load(dir.Write("dat/Effect.dat", file.str()));
}
