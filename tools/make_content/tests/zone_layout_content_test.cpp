// The generated headquarters zones agree with themselves: every model of the table has its
// footprint and a piece the piece table holds, the pieces the drawing turns them into are
// listed for the picture archives, and the outdoor zone's scene loads at its size.
#include "tools/make_content/zone_layout_content.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "base/globals.h"
#include "features/housing/layout/layout_model_format.h"
#include "tools/make_content/tests/step_folder_fixture.h"
#include "world/scene/scene_handle.h"

namespace {

namespace fmt = layout_model_format;

using ZoneLayoutContentTest = StepFolderTest<WriteZoneLayoutContent>;

TEST_F(ZoneLayoutContentTest, EveryModelNamesAPieceOfThePieceTable) {
  const std::string pieces = dir_.Read("pic/rusk_Kbjs.pkb");
  const std::string models = dir_.Read("pic/rusk_Kcbs.pkb");
  std::vector<uint16_t> tabled;
  // Each record begins with its piece number in two little-endian bytes. The loop condition stops
  // before a partial record at the end, so no read passes the end of the string.
  for (size_t p = 0; p + fmt::kPieceRecordSize <= pieces.size(); p += fmt::kPieceRecordSize)
    tabled.push_back(LoadLe16(pieces.data() + p));
  const std::vector<uint16_t> listed = ZoneContentPieces();
  EXPECT_EQ(tabled, listed) << "the table holds the listed pieces, in order";
  ASSERT_EQ(LoadLe16(models.data()), kZoneLastModel + 1);
  // The file opens with a two-byte model count and a four-byte size for each model; the records
  // follow without gaps, so the first one starts behind both.
  size_t at = 2 + 4 * (kZoneLastModel + 1);
  for (uint16_t m = 0; m <= kZoneLastModel; ++m) {
    SCOPED_TRACE(m);
    const char* record = models.data() + at;
    // The offset moves on before any check, so the early continue of model 0 still leaves it at
    // model 1. After the step it is the end of this record, which must not pass the end of the
    // file.
    at += LoadLe32(models.data() + 2 + 4 * m);
    ASSERT_LE(at, models.size());
    // Type, width and height are stored XORed with their masks, while the piece count in byte 32
    // is plain.
    const uint8_t type = uint8_t(record[0]) ^ fmt::kTypeMask;
    const uint8_t count = uint8_t(record[32]);
    if (m == 0) {
      EXPECT_EQ(count, 0) << "model 0 stands for no selection";
      continue;
    }
    EXPECT_EQ(uint8_t(record[29]) ^ fmt::kWidthMask, ZoneModelSizeOf(m).width);
    EXPECT_EQ(uint8_t(record[30]) ^ fmt::kHeightMask, ZoneModelSizeOf(m).depth);
    // Models 14 to 28 and 79 to 90 carry type 7 and the others type 1; the conditional binds
    // looser than the two ranges.
    EXPECT_EQ(type, (m >= 14 && m <= 28) || (m >= 79 && m <= 90) ? 7 : 1);
    ASSERT_EQ(count, 1);
    const uint16_t piece = LoadLe16(record + fmt::kModelHeaderSize);
    EXPECT_EQ(piece, ZonePieceOfModel(m));
    // The binary search needs the listed pieces in ascending order.
    EXPECT_TRUE(std::binary_search(listed.begin(), listed.end(), piece));
  }
  for (uint16_t drawn : {7, 17, 316, 323, 324, 916})
    EXPECT_TRUE(std::binary_search(listed.begin(), listed.end(), drawn)) << drawn;
}

TEST_F(ZoneLayoutContentTest, TheOutdoorSceneLoadsAtItsSize) {
  NQV_SceneHandle& scene = SceneHandle.Create();
  ASSERT_TRUE(scene.LoadScene("1234"));
  EXPECT_EQ(scene.mapWidth, kZoneSceneWidth);
  EXPECT_EQ(scene.mapHeight, kZoneSceneHeight);
}

}  // namespace
