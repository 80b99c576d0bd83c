// The buy-up stall's catalogue: every item kind of the item table that a stall may buy, with the
// orders of the buying list marked on it, and the slot numbers the orders hold.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct HomeStallLists;

// Whether a stall may buy items of this id.
bool BuyUpItemAllowed(uint16_t itemId);
// The catalogue's name of an item: the part after a ")" or two bytes after a "_", at most 12
// bytes, cut between characters.
std::string BuyUpDisplayName(std::string_view name);
// Builds the catalogue afresh from the item table, marks the buying list's orders on it, copies
// each order's catalogue facts into the order and marks their slot numbers used.
void BuildBuyUpCatalogue(HomeStallLists& stalls);
// Marks the slot number of every order whose item kind is chosen in the catalogue.
void MarkUsedSlots(HomeStallLists& stalls);
