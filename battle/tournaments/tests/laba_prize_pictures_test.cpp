// The slot machine's prize pictures by item number.
#include "battle/tournaments/laba_prize_pictures.h"

#include <gtest/gtest.h>

namespace {

// Probes the edges of the item ranges: 34361 to 34363 share one picture, while 34360 and 34364
// beside them give an empty name. 28307 and 28308 are neighbours with different pictures, and 0
// and 65535 are the ends of the 16-bit item number.
TEST(LabaPrizePicturesTest, EachPrizeAndItsNeighboursFindTheirPicture) {
  const struct {
    uint16_t item;
    const char* picture;
  } cases[] = {{28300, ""},         {28301, "Lab28282"}, {28302, ""},         {28307, "Lab28202"},
               {28308, "Lab28170"}, {28309, ""},         {34360, ""},         {34361, "Lab34110"},
               {34362, "Lab34110"}, {34363, "Lab34110"}, {34364, ""},         {34381, "Lab34130"},
               {34383, "Lab34130"}, {34403, "Lab34150"}, {34421, "Lab34170"}, {34443, "Lab34190"},
               {34461, "Lab34210"}, {34463, "Lab34210"}, {34464, ""},         {0, ""},
               {65535, ""}};
  for (const auto& c : cases) EXPECT_EQ(LabaPrizePictureName(c.item), c.picture) << c.item;
}

}  // namespace
