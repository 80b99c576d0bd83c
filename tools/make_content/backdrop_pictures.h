// The full-screen pictures of the first stages: the intro, the login background and the
// birthplace map of the role creation.
#pragma once

#include <string>

class Canvas;
class FontFace;

inline constexpr int kScreenWidth = 800, kScreenHeight = 600;

Canvas IntroPicture(FontFace& face, bool simplified);
Canvas LoginBackground(FontFace& face);
Canvas BirthplaceMap(FontFace& face, bool simplified);

// The four towns of the birthplace map: centre, radius, name, and the highlight picture drawn
// at (highlightX, highlightY) while the mouse is over the town.
struct Town {
  int x, y, radius;
  const char* name;
  const char* highlight;
  int highlightX, highlightY;
};
inline constexpr Town kTowns[4] = {{125, 121, 30, "青石镇", "map008", 94, 100},
                                   {120, 522, 30, "落霞渡", "map009", 86, 502},
                                   {742, 87, 50, "云岭城", "map007", 679, 44},
                                   {747, 457, 50, "临海府", "home18", 685, 428}};
// The highlight of a town: a glowing ring and the town's name, sized so that the picture's
// centre lies on the town's centre.
Canvas TownHighlight(FontFace& face, const Town& town, bool simplified);
