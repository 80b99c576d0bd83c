// Where a map shows on the world map: the open-world maps scale their pixel positions onto the
// world picture from an origin of their own; every other map has a fixed anchor point, looked up
// by its group (map number div 100) and then by its number. The own marker, the server's marks
// and the found person each read their own variant of the tables. Also the page the world map
// shows while the player has not moved it.
#pragma once

#include <cstdint>

struct WorldMapPoint {
  int32_t x = 0, y = 0;
  friend bool operator==(const WorldMapPoint&, const WorldMapPoint&) = default;
};

// The window position of a marker that must not show: outside the window.
inline constexpr WorldMapPoint kHiddenMapMarker{-2000, -2000};
// World-picture pixels per map pixel of an open-world map.
inline constexpr long double kWorldMapScale = 0.0313L;

struct WorldMapScroll {
  int32_t x = 0, y = 0;
};

struct WorldMapPage {
  int32_t col = 0, row = 0;
  friend bool operator==(const WorldMapPage&, const WorldMapPage&) = default;
};

// The scroll offset of a page of the world map.
WorldMapScroll WorldMapScrollOf(WorldMapPage page);

// The world-picture point of a map pixel position, from the map's world-map origin; the point
// is the top left of the 12-pixel marker centred there.
WorldMapPoint ScaleToWorldMap(int32_t map, int32_t x, int32_t y);

// The window positions of the three markers. The own marker reads the own man's position (or
// his ride's) on the open-world maps of the normal scene mode and the map's anchor otherwise.
WorldMapPoint OwnMarkerPosition(int32_t map, uint8_t sceneMode, int32_t x, int32_t y,
                                WorldMapScroll scroll);
WorldMapPoint MarkPosition(int32_t map, int32_t x, int32_t y, WorldMapScroll scroll);
// Where the found person's dot is drawn (the point plus 5 in both directions).
WorldMapPoint FoundPersonPosition(int32_t map, int32_t x, int32_t y, WorldMapScroll scroll);

// The page that shows the own map; a map no rule names keeps the page (or its row) as it is.
WorldMapPage FollowOwnMap(int32_t map, uint8_t sceneMode, WorldMapPage page);
