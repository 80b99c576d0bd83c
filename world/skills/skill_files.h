// Reading the three skill tables under the data root: [count: 2 bytes] then the records.
#pragma once

#include <vector>

#include "world/skills/skill_records.h"

// "dat\KFName.dat"; none when the file is missing.
std::vector<KFNameRec> LoadKFName();
// "dat\KFLearn.dat"; when the file is missing the player is told "no KFLearn.dat" and there are
// no conditions.
std::vector<KFLearnRec> LoadKFLearn();
// "dat\KFAtr.dat", which the client cannot run without.
std::vector<KFAtrRec> LoadKFAtr();
// Each of them throws DataFileError (logged) naming its file when the file is shorter than its
// count announces or its count cannot be read; LoadKFAtr also when the file is missing.
