// The village map 21000 with its plots: a scene map whose ground shows the 23 plots of the
// village layout and the doors of their houses.
#pragma once

class OutputFolder;

inline constexpr int kVillageMap21000Width = 3200, kVillageMap21000Height = 2400;

void WriteHousingPlotsContent(const OutputFolder& data);
