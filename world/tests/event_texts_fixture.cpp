/*
 * Points DataRoot at the folder only while Rusk_Event is created, then loads the texts straight
 * into its table.
 */
#include "world/tests/event_texts_fixture.h"

#include "gfx/wb_file.h"
#include "world/scene/events/event_pack.h"

void MakeEventPackWithTexts(const TempDir& dir, const std::vector<EventTextRecord>& texts) {
  const std::string savedRoot = DataRoot;
  DataRoot = dir.Path();
  Rusk_Event.Create();
  DataRoot = savedRoot;
  Rusk_Event->TextTable.Load(TextTableEntry(texts), "Text");
}
