// The pictures of the objects placed on the map: the archives "pic\ItemNpc1.mrg" (the weather's
// snow, the resource zones' rocks, trees and water, the campfires with their grills, the wish
// tree with its snowmen and lights) and "pic\ItemNpc2.mrg" (the fields, the sand castles and
// the object stalls with their goods and sign).
#pragma once

class OutputFolder;

// The crown colours of the two red trees (RGB 200, 64, 40 and 170, 50, 30), by which a shot finds
// a logging zone of the red group; the client picks one of the two at random.
inline constexpr unsigned kRedTreeCrowns565[2] = {0xCA05, 0xA983};

void WritePlacedObjectPictures(const OutputFolder& data);
