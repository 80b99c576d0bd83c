// Entering a map laid out by a layout (a house interior or a headquarters zone).
#pragma once

class LayoutGrid;

// The own man moved to a free cell when he stands on a blocked one (the server told when he
// moves), then the map controller sized to the layout's grid and centred on him.
void SettleOwnManOnLayout(const LayoutGrid& layout);
