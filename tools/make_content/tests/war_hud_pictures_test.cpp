// The war HUD finds every picture it looks up in the generated installation, at the sizes its
// drawing assumes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/war/war_hud_form.h"
#include "gfx/cache_pic_db.h"
#include "tools/make_content/tests/installation_fixture.h"

namespace {

class GeneratedWarHud : public GeneratedInstallationTest {};

TEST_F(GeneratedWarHud, TheHudFindsEveryPictureAtItsSize) {
  // The database is created before the form, whose Pictures are already filled when its
  // constructor returns: no other call comes between construction and the first check.
  Twb_CachePicDB& db = CreateCachePicDB(3, 2);
  const Ttal_Warkind_19_Form form;
  const std::vector<std::string> names = WarHudPictureNames();
  // Names and Pictures run in parallel, so slot k of the form belongs to names[k]; a negative
  // entry means the lookup failed.
  for (size_t k = 0; k < names.size(); ++k) EXPECT_GE(form.Pictures[k], 0) << names[k];
  const struct {
    int32_t index, width, height;
  } sizes[] = {{kWarHudBackground, 800, 156},
               {kWarHudFamilyA, 36, 36},
               {kWarHudFamilyD - 1, 36, 36},
               {kWarHudItems, 14, 14},
               {kWarHudInterface + int32_t(WarHudPic::kLifeBar), 185, 17},
               {kWarHudInterface + int32_t(WarHudPic::kShade), 36, 36},
               {kWarHudInterface + int32_t(WarHudPic::kMinimap), 60, 150},
               {kWarHudMarkStrip, 84, 12}};
  for (const auto& s : sizes) {
    // The table holds HUD slots, not database indexes, so each goes through Pictures first. The
    // record's Slot is read only after the load has succeeded.
    const int32_t index = form.Pictures[size_t(s.index)];
    ASSERT_TRUE(db.LoadPicture(index)) << names[size_t(s.index)];
    const TPicSlot& slot = db.Slots[size_t(db.PicRecords[size_t(index)].Slot)];
    EXPECT_EQ(slot.Width, s.width) << names[size_t(s.index)];
    EXPECT_EQ(slot.Height, s.height) << names[size_t(s.index)];
  }
}

}  // namespace
