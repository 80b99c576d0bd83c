// The auction-item query: the player names an item he wants to hear of when it comes up in an
// auction channel, or "0" to drop the standing query; the names he queried are remembered for
// the prompt's choice list.
#pragma once

#include <string>

// The query prompt's continuation. The name is looked up as typed, byte for byte, in the first
// item definition carrying it, so a trailing blank finds nothing; items that cannot be
// auctioned are refused.
void AuctionQueryEntered(bool ok, const std::string& text);

// Puts the last queried name at the top of the recent-names file unless the file already holds
// it (letter case ignored), keeping at most 100 lines. The query has already gone out, so a
// file that cannot be written is only logged.
void RememberLookUpItem();
