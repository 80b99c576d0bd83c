// The pictures of the objects placed on the map: the archives "pic\ItemNpc1.mrg" (the weather's
// snow, the resource zones' rocks, trees and water, the campfires with their grills, the wish
// tree with its snowmen and lights) and "pic\ItemNpc2.mrg" (the fields, the sand castles and
// the object stalls with their goods and sign).
#pragma once

class OutputFolder;

// The crown colour of the first red tree (RGB 200, 64, 40), by which a shot finds a logging zone.
inline constexpr unsigned kRedTreeCrown565 = 0xCA05;

void WritePlacedObjectPictures(const OutputFolder& data);
