// The contest windows' content: the prize window's background ("gif001s", traditional
// "gif001"), its OK and cancel buttons ("gif002", "gif003") and scroll arrows ("gif004",
// "gif005"), the background "merc02" of the hero choice and of the hireling and duel-role
// choosers; and the contest prizes as items, with their records and their icons in the item
// pictures' archive.
#pragma once

#include <vector>

#include "base/item_table.h"

class FontFace;
class MrgWriter;

void AddContestPictures(MrgWriter& menu, FontFace& face);
void AddContestPrizeIcons(MrgWriter& items);
// The prizes of columns 1..15 of the three places.
std::vector<ItemDef> ContestPrizeItems();
