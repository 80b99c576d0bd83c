// The generator's painting of shapes that have lost an extent.
#include "tools/make_content/canvas.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

constexpr Rgb kWhite{255, 255, 255};

// An ellipse with a radius of zero or less has no inside: its outline, and so its ring, is the
// segment of the other axis (a point when both are gone), and the filled shape is that segment's
// hairline. Pixels are named by their top-left corner; a pixel's centre lies half a pixel in.
TEST(CanvasTest, AnEllipseWithoutAreaPaintsTheAxisItCollapsedTo) {
  using Pixels = std::vector<std::pair<int, int>>;
  const struct {
    const char* shape;
    void (*draw)(Canvas&);
    Pixels painted, untouched;
  } cases[] = {
      {"flat ring",
       [](Canvas& c) { c.Ring(12, 12, 6, 0, 2, kWhite); },
       {{6, 11}, {12, 11}, {12, 12}, {17, 12}},
       {{12, 10}, {12, 13}, {3, 12}, {20, 12}}},
      {"upright ring",
       [](Canvas& c) { c.Ring(12, 12, 0, 6, 2, kWhite); },
       {{11, 6}, {11, 12}, {12, 12}, {12, 17}},
       {{10, 12}, {13, 12}, {12, 3}, {12, 20}}},
      {"ring of a point",
       [](Canvas& c) { c.Ring(12, 12, 0, 0, 2, kWhite); },
       {{11, 11}, {12, 11}, {11, 12}, {12, 12}},
       {{10, 12}, {13, 12}, {12, 10}, {12, 13}}},
      {"ring with radii below zero",
       [](Canvas& c) { c.Ring(12, 12, -2, -3, 2, kWhite); },
       {{11, 11}, {12, 12}},
       {{10, 12}, {13, 12}, {12, 9}, {12, 14}}},
      {"flat ellipse",
       [](Canvas& c) { c.Ellipse(12, 12.5, 6, 0, kWhite); },
       {{6, 12}, {12, 12}, {17, 12}},
       {{12, 11}, {12, 13}, {19, 12}}},
  };
  for (const auto& test : cases) {
    Canvas canvas(24, 24);
    test.draw(canvas);
    for (const auto& [x, y] : test.painted)
      EXPECT_NE(canvas.At(x, y), kTransparent) << test.shape << " at " << x << "," << y;
    for (const auto& [x, y] : test.untouched)
      EXPECT_EQ(canvas.At(x, y), kTransparent) << test.shape << " at " << x << "," << y;
  }
}

}  // namespace
