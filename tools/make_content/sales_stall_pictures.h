// The home sales stall's windows: "home11", the keeper's body with its title plate, bag grid and
// goods list, and "home20", the well behind the goods' prices. The visitor's window may share
// them.
#pragma once

class MrgWriter;

void AddSalesStallPictures(MrgWriter& menu);
