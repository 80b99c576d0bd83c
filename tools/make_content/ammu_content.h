// The projectiles' content: the flying shots' sprite strips in the picture database, the land
// effects of thrown snowballs and firecrackers, the ship hit effects of the two ship archives,
// and the range table of thrown shots "dat\snowlen.dat".
#pragma once

#include "base/item_table.h"

class MrgWriter;
class OutputFolder;

// "seaf64" (six cannon-ball rows and the shadow), "snowball", "year9201", "year9202", "year_Thi".
void AddShotPictures(MrgWriter& menu);
// "sdrop", "sdman" and "year9203" of "pic\ItemNpc1.mrg".
void AddLandEffectPictures(MrgWriter& itemNpc1);
// The hit, splash and torpedo strips of "pic\VornShip.mrg" (ship1) and the debris and fire
// strips of "pic\VornShip01.mrg" (ship2), for whoever writes those archives.
void AddShipEffectPictures(MrgWriter& ship1, MrgWriter& ship2);
// The snowball a player throws (58107), a piece of bag 3.
inline constexpr uint16_t kSampleSnowball = 58107;
ItemDef SnowballItem();
// 360 rows, one a degree, of the distances reached at elevations 15..45.
void WriteRangeTable(const OutputFolder& data);
