// The texts of the hold strip's part tooltips: what a part is, how long it lasts, what it holds
// and moves, and its range or defence.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TVorn_BuildShip;
struct ShipPartRd;

// Name, durability, then for a part of the table its capacity (when not 0) and a line for its
// power effect (empty when 0), then its range or defence line when it has one.
std::vector<std::string> PartTipLines(const TVorn_BuildShip& yard, const ShipPartRd& part);
// The tooltip of slot rectangle 1..21 (the rows through their first shown slot): the captain's
// cabin only names itself; none for a rectangle whose slot holds no part.
std::vector<std::string> SlotTipLines(const TVorn_BuildShip& yard, int32_t rectangle);
