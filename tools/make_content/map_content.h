// The normal maps of the sample content and what they draw with: map 9001, a small valley of
// grass, sand, a road and a lake with trees, rocks and a house (again as the demonstration's
// map 9122), and map 1000, the great map
// whose top-left region holds a walled-off patch that sends a character entering on it to the
// region's safe cell. Also the tiled ground, the small map's pictures and the empty archives the
// ground drawing opens.
#pragma once

class FontFace;
class OutputFolder;

// The cells of map 9001's pit, 2 x 2 from this one, which show no ground (the background of
// the hour shows through) and cannot be walked on.
inline constexpr int kValleyPitColumn = 12, kValleyPitRow = 3;
// Map 9001's house (object 3004), a standing object at this cell.
inline constexpr int kValleyHouseColumn = 30, kValleyHouseRow = 18;

// The demonstration's world: the valley's ground once more under a number where the server's
// snow may fall, entered at this map point (below the road), with townsfolk of its own
// (event_content.h). Its house, a rock and two trees stand nearer the entry than map 9001's, so
// that the first view shows them above the control bar: the house (object 3004) and the rock
// (object 3003) at these cells.
inline constexpr int kDemoWorldMap = 9122;
inline constexpr int kDemoEntryX = 1100, kDemoEntryY = 780;
inline constexpr int kDemoHouseColumn = 19, kDemoHouseRow = 18;
inline constexpr int kDemoRockColumn = 24, kDemoRockRow = 12;

// Walk cells (16 pixels) of map 1000 that are blocked: the patch 30 .. 44 by 30 .. 44.
inline constexpr int kMap1000PatchFirst = 30, kMap1000PatchLast = 44;

// The maps, their pictures and the small map's pictures.
void WriteMapContent(const OutputFolder& data, FontFace& face);
