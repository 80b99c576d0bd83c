// Battle kind 8's large objects, placed from the loaded battle map's scene elements.
#pragma once

class TLUMEK_Fight;

// Each scene element of type code 100..299 becomes the large object of its index, anchored at
// the cell under its ground point.
void SetupLargeObjects(TLUMEK_Fight& fight);
