// The headquarters pictures of the sample content: the pieces of the zone objects in
// "pic\KComMrg.Mrg" to "pic\KComMrg4.Mrg" (with "Mark12") and the defence towers' effect strips
// "24" to "39" of "pic\Tenth.mrg".
#pragma once

#include <cstdint>

class OutputFolder;

// The pieces the zone's model tables name and the drawing derives from them: the walls 1 to 17
// with their joins, the fortress walls and pillars 18 to 44 with their damaged looks, the towers
// 305 to 370 with theirs, the ruin 916, and 400 + model for every other model.
inline constexpr uint16_t kZoneOtherModelPieces = 400;

void WriteZonePictureContent(const OutputFolder& data);
