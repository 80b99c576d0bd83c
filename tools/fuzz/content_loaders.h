// The content files fuzz_content reads, in the order of its table (an input's first byte picks
// one, see file_loaders.h).
#pragma once

inline constexpr const char* kContentLoaders[] = {
    "item-table",       "item-table-extra",
    "suit-stones",      "effects",
    "daily-login",      "forbidden-words",
    "teleport-points",  "money-buttons",
    "widget-pictures",  "maps",
    "sea-blocks",       "map-objects",
    "npc-table",        "npc-table-extra",
    "scenes",           "event-packs",
    "cart-stations",    "cart-routes",
    "cart-paths",       "recipes",
    "race-layout",      "tips",
    "flash-pictures",   "fonts",
    "font-order",       "mark-pictures",
    "sprite-sets",      "costume-palettes",
    "mask-pictures",    "item-pictures",
    "skill-names",      "skill-learning",
    "skill-attributes", "skill-shows",
    "event-texts",
};
