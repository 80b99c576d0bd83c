// The event pack of a test that shows event texts: made over a fresh data folder (its archives
// are created there, empty), with the given texts in its older table.
#pragma once

#include <vector>

#include "tests/support/temp_dir.h"
#include "tools/content_writer/text_table_writer.h"

// Makes Rusk_Event over `dir`; FreeAllGlobals frees it.
void MakeEventPackWithTexts(const TempDir& dir, const std::vector<EventTextRecord>& texts);
