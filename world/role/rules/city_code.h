// The city a map belongs to, as children's trips and the street-child registry group maps.
#pragma once

#include <cstdint>

// The map div 100 for the maps 13xx, 28xx, 33xx, 81xx and 107xx; the map div 1000 for a
// multiple of 1000; 98 for map 9852, 7 for map 9804; -1 for any other map.
int32_t CityCodeOfMap(uint16_t map);
// The city code of the scene's current map (-1 without a scene).
int32_t CurrentCityCode();
