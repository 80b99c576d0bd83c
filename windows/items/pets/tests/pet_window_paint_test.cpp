// The pet windows drawn into the back surface: what a window draws over its own picture (the
// status values, names, hints) stays on screen when its children are drawn after it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gfx/display_surfaces.h"
#include "ui/tests/kit_fixture.h"
#include "windows/items/pets/pet_bank_form.h"
#include "windows/items/pets/pet_form.h"
#include "windows/items/pets/friend_search_pop.h"
#include "windows/items/pets/pet_life_skill_form.h"
#include "windows/items/pets/pet_list_form.h"
#include "windows/items/pets/pet_point_form.h"
#include "windows/items/pets/pet_skill_form.h"
#include "windows/items/pets/pet_store_form.h"
#include "windows/items/pets/pet_trade_form.h"
#include "world/men/followers/pet.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"

namespace {

// Draws the pet windows into the back surface with plain one-colour pictures and then reads
// pixels. A window's picture has this background colour, so it can be told from texts, tabs and
// tracks drawn in others. The tests check the drawing order: texts over their picture, the current
// tab over its neighbours, a scroll track beneath its thumb. Every test fills the surface with 0
// before the frame it examines.
constexpr uint16_t kBackground = 0x1111;

class PetPaintTest : public KitDrawTest {
 protected:
  void SetUp() override {
    KitDrawTest::SetUp();
    std::vector<FixturePicture> pictures;
    for (const char* name : {"pad001", "ash002", "pad017", "add002", "alf001", "pad012"})
      pictures.push_back({name, 560, 440, kBackground});
    OpenPictures(pictures);
    wb_Role1.Create();
    wb_Role1->SetRoleId(7);
    wb_Role1->selectedPet = 1;
    RolePet& pet = wb_Role1->pets[1];
    pet.name = "Pet";
    pet.itemId = 52009;
    pet.inUse = 1;
    pet.moodValue = 60;
    // The own man has to exist before a pet can be attached to it. It carries the same id, 7, as
    // the role above.
    ManManager.Create(7).AddOwnMan();
    GetOwnMan()->pet = std::make_unique<Tvwo_Pet>(*GetOwnMan());
  }
  // Pixels of the colour inside the rectangle.
  int32_t Count(uint16_t colour, const Rect& area) const {
    int32_t n = 0;
    for (int32_t y = area.top; y < area.bottom; ++y)
      for (int32_t x = area.left; x < area.right; ++x) n += Pixel(x, y) == colour;
    return n;
  }
};

TEST_F(PetPaintTest, TextsDrawnOverAWindowsPictureSurviveItsChildren) {
  struct Case {
    const char* window;
    std::function<Twb_Form*()> open;
    uint16_t colour;  // of a text the window draws after painting its picture
  };
  // Each function opens its window and returns it as a plain pointer; the short ones use the comma
  // operator to do both in one expression.
  const Case cases[] = {
      {"status", [] { return OpenPetForm(), PetForm.get(); }, 0xFFE0},
      {"growth points",
       [] {
         OpenPetForm();
         PetForm->ShowPoints();
         return static_cast<Twb_Form*>(PetForm->PointForm.get());
       },
       0x0841},
      {"shop", [] { return OpenPetStoreForm(), PetStoreForm.get(); }, 0xA815},
      {"skill choice", [] { return OpenSelSkillForm(), SelSkillForm.get(); }, 0x001F},
      {"boarded list", [] { return OpenPetListForm(), PetListForm.get(); }, 0xFD55},
      {"trade",
       [] {
         BeginPetTrade(7, PetTradeStatus{}, "Owner", "Partner");
         return PetTradeForm.get();
       },
       0x001F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    Twb_Form* window = c.open();
    ASSERT_NE(window, nullptr);
    // Wipes the pixels of the previous case, which could otherwise satisfy the counts below.
    BackSurface->Fill(0);
    Frame();
    const Point at = window->ScreenPos();
    // Clipped to 800 by 600 so that a window reaching past the screen is not read beyond the
    // surface.
    const Rect area{at.x, at.y, std::min(at.x + window->Width, 800),
                    std::min(at.y + window->Height, 600)};
    EXPECT_GT(Count(kBackground, area), 0) << "the picture is painted";
    // The colour is gone if the picture or a child is painted after the text.
    EXPECT_GT(Count(c.colour, area), 0);
    // Hidden so that it cannot cover the next window or add its own pixels.
    window->Visible = false;
  }
}

TEST_F(PetPaintTest, TheBanksCurrentTabLiesOverBothItsNeighbours) {
  constexpr uint16_t kTabColours[] = {0x0101, 0x0202, 0x0303, 0x0404};
  std::vector<FixturePicture> pictures = {{"ivt001", 549, 435, kBackground}};
  for (int t = 1; t <= 4; ++t)
    pictures.push_back({"tab00" + std::to_string(t) + "s", 56 * 3, 20, kTabColours[t - 1]});
  OpenPictures(pictures);
  OpenPetBankForm();
  Ttal_PetBankForm& bank = *PetBankForm;
  // Tab t lies from x 16 + 50t to 72 + 50t: tab 2 overlaps tab 1 on 116..121, tab 3 on 166..171.
  const int32_t y = bank.Top + 190;
  // These two have a neighbour on either side.
  for (int32_t tab : {2, 3}) {
    SCOPED_TRACE(tab);
    bank.ChangeTab(tab);
    BackSurface->Fill(0);
    Frame();
    EXPECT_EQ(Pixel(bank.Left + 16 + 50 * tab + 2, y), kTabColours[tab - 1]) << "left edge";
    // For tab 2 this is x 168, inside the strip of 166 to 171 shared with tab 3. The left sample,
    // x 118, lies in the strip shared with tab 1.
    EXPECT_EQ(Pixel(bank.Left + 66 + 50 * tab + 2, y), kTabColours[tab - 1]) << "right edge";
  }
}

TEST_F(PetPaintTest, TheFriendListsTrackLiesUnderItsThumb) {
  constexpr uint16_t kTrack = 0x2222;
  OpenPictures({{"mev001", 140, 199, kBackground}, {"ash011", 10, 300, kTrack}});
  auto pop = std::make_unique<Tmev_SearchFriPop>(std::vector<std::string>{"Friend"});
  // The handler is given a plain pointer while the test keeps ownership.
  Handler().AddForm(pop.get());
  pop->Visible = true;
  BackSurface->Fill(0);
  Frame();
  // The thumb runs from 15 to 6 pixels left of the right edge; the track below it the same.
  const int32_t y = pop->Top + 100, right = pop->Left + pop->Width;
  // One pixel left of the ten-pixel track, so the picture must still show here.
  EXPECT_EQ(Pixel(right - 16, y), kBackground);
  EXPECT_EQ(Pixel(right - 15, y), kTrack);
  EXPECT_EQ(Pixel(right - 6, y), kTrack);
  // Taken out before the pointer frees the window, so the handler is not left with a dangling
  // pointer.
  Handler().RemoveForm(pop.get());
}

}  // namespace
