/*
 * Draws the client's pictures, packs them into named archives and writes those under the data
 * folder, with one loose JPEG going to the program folder. WritePictureArchives drives it all: a
 * single MrgWriter is handed from one Add function to the next, each putting its encoded entries
 * into it, and Build turns the collection into the bytes of one file. The news archive is filled
 * the same way with its own writer, while MaskArchive builds its archive locally and returns the
 * bytes. Archives that must exist but hold nothing share one empty image.
 */
#include "tools/make_content/picture_archives.h"

#include <cstdio>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/account_pictures.h"
#include "tools/make_content/advanced_skill_pictures.h"
#include "tools/make_content/ammu_content.h"
#include "tools/make_content/auction_pictures.h"
#include "tools/make_content/backdrop_pictures.h"
#include "tools/make_content/barbecue_content.h"
#include "tools/make_content/battle_status_pictures.h"
#include "tools/make_content/buy_up_content.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/card_pictures.h"
#include "tools/make_content/cart_pictures.h"
#include "tools/make_content/chat_pictures.h"
#include "tools/make_content/child_pictures.h"
#include "tools/make_content/choice_pictures.h"
#include "tools/make_content/compose_content.h"
#include "tools/make_content/contest_content.h"
#include "tools/make_content/creation_pictures.h"
#include "tools/make_content/famous_fight_pictures.h"
#include "tools/make_content/shark_race_pictures.h"
#include "tools/make_content/firework_pictures.h"
#include "tools/make_content/help_pages.h"
#include "tools/make_content/inventory_pictures.h"
#include "tools/make_content/item_content.h"
#include "tools/make_content/learn_pictures.h"
#include "tools/make_content/light_pictures.h"
#include "tools/make_content/laba_pictures.h"
#include "tools/make_content/odd_river_pictures.h"
#include "tools/make_content/ring_slot_pictures.h"
#include "tools/make_content/lottery_pictures.h"
#include "tools/make_content/home_cabinet_pictures.h"
#include "tools/make_content/house_card_pictures.h"
#include "tools/make_content/ship_hold_pictures.h"
#include "tools/make_content/sales_stall_pictures.h"
#include "tools/make_content/sea_base_content.h"
#include "tools/make_content/sea_beast_pictures.h"
#include "tools/make_content/sea_supply_pictures.h"
#include "tools/make_content/crew_post_pictures.h"
#include "tools/make_content/stall_visitor_pictures.h"
#include "tools/make_content/house_purchase_pictures.h"
#include "tools/make_content/mail_pictures.h"
#include "tools/make_content/gift_pictures.h"
#include "tools/make_content/org_member_pictures.h"
#include "tools/make_content/org_rank_pictures.h"
#include "tools/make_content/wedding_pictures.h"
#include "tools/make_content/mall_pictures.h"
#include "tools/make_content/martial_pictures.h"
#include "tools/make_content/normal_form_pictures.h"
#include "tools/make_content/shark_menu_pictures.h"
#include "tools/make_content/output_folder.h"
#include "tools/make_content/panel_pictures.h"
#include "tools/make_content/pet_pictures.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/poke_ring_pictures.h"
#include "tools/make_content/ctrl_boat_pictures.h"
#include "tools/make_content/proposal_pictures.h"
#include "tools/make_content/ranking_pictures.h"
#include "tools/make_content/rebirth_setup_pictures.h"
#include "tools/make_content/riddle_lanterns.h"
#include "tools/make_content/sheet_pictures.h"
#include "tools/make_content/skill_delete_pictures.h"
#include "tools/make_content/status_icon_pictures.h"
#include "tools/make_content/store_pictures.h"
#include "tools/make_content/study_pictures.h"
#include "tools/make_content/quiz_content.h"
#include "tools/make_content/talk_pictures.h"
#include "tools/make_content/teaching_pictures.h"
#include "tools/make_content/trade_pictures.h"
#include "tools/make_content/treasure_box_pictures.h"
#include "tools/make_content/war_shop_content.h"
#include "tools/make_content/shipyard_desk_pictures.h"
#include "tools/make_content/wcg_pictures.h"
#include "tools/make_content/window_pictures.h"
#include "tools/make_content/world_map_pictures.h"

namespace {

// The glow masks of "pic\mask.mrg": four kinds of two frames, entry 2 (kind - 1) + frame, each
// a soft round glow, the second frame of a kind a little brighter than the first.
std::string MaskArchive() {
  // Entries are found by position as well as by name, so both loops must keep their order: kind 3,
  // frame 1 is the sixth one added, entry 2 * (3 - 1) + 1 = 5, under the name "mask31".
  MrgWriter masks;
  for (int kind = 1; kind <= 4; ++kind) {
    for (int frame = 0; frame < 2; ++frame) {
      // The side grows with the kind: 48, 64, 80 and 96 pixels for kinds 1 to 4.
      const int size = 32 + 16 * kind;
      Canvas glow(size, size);
      // Eight faint discs are laid on each other from the largest to the smallest. The centre lies
      // under all eight and the rim under only one, which gives the soft fall-off without a
      // gradient. For kind 1 the radii run from 24 down to 3 in steps of 3.
      for (int ring = 8; ring >= 1; --ring) {
        const double r = size / 2.0 * ring / 8;
        // The last argument is the strength of one layer, 26 for frame 0 and 32 for frame 1; since
        // the layers add up, this small step is enough to make the second frame brighter.
        glow.Ellipse(size / 2.0, size / 2.0, r, r, Rgb{255, 244, 200}, 26 + 6 * frame);
      }
      char name[16];
      std::snprintf(name, sizeof name, "mask%d%d", kind, frame);
      // Masks are stored without the pixel byte count that the counted entries carry, so their
      // pixels start at byte 8 instead of 12.
      masks.Add(name, PlainEntry(glow));
    }
  }
  return masks.Build();
}

// Archives the client opens that the first stages read nothing from: they exist, empty, so
// the client finds every file it names (the picture database's other blocks, sounds, the
// battle screen's pictures and maps, the item pictures of the game stage, the older event and
// NPC archives).
constexpr const char* kEmptyArchives[] = {
    "pic\\menu2.mrg",        "pic\\menu3.mrg",       "pic\\menu4.mrg",
    "pic\\menu5.mrg",        "pic\\menu6.mrg",       "pic\\menu7.mrg",
    "pic\\menu8.mrg",        "pic\\menu10.mrg",
    "pic\\rtmenu1.mrg",      "pic\\rtmenu2.mrg",     "pic\\KComMrg.mrg",
    "pic\\KComMrg4.mrg",     "pic\\newinfo2.mrg",    "pic\\Laba.mrg",
    "pic\\EvtMrg2.Mrg",      "pic\\NpcMrg2.Mrg",     "pic\\Tenth.mrg",
    "pic\\FightN.mrg",
    "pic\\Twelve.mrg",       "pic\\FightO.mrg",      "Sound\\Sounds.mrg",
    "Sound\\Lighten.mrg",    "Sound\\Radar.mrg",     "Sound\\Sound4.mrg",
    "Sound\\Sound3.mrg",     "Sound\\Sound2.mrg",
    "FightPic\\Chip2g.mrg",  "FightPic\\Fight3t.mrg", "FightPic\\FightP3.mrg",
    "pic\\king.mrg",
};

}  // namespace

// The files are written one after another and nothing here catches an exception. A JPEG that fails
// to encode throws out of JpegData, so the files written before it stay on disk and the later ones
// are missing; a run that threw has to be repeated as a whole.
void WritePictureArchives(const OutputFolder& program, const OutputFolder& data, FontFace& face) {
  // This one writer gathers the entries of every Add call down to the Build below. A new group of
  // window pictures has to be added before that Build, or it does not reach "pic\menu.mrg".
  MrgWriter menu;
  AddLoginPictures(menu, face);
  AddRoleCreationPictures(menu, face);
  AddAccountPictures(menu, face);
  AddChatPictures(menu, face);
  AddItemWindowPictures(menu, face);
  AddLotteryPictures(menu, face);
  AddLabaPictures(menu);
  AddRingSlotPictures(menu, face);
  AddChoicePictures(menu, face);
  AddComposePictures(menu, face);
  AddInventoryPictures(menu, face);
  AddLearnConditionPictures(menu);
  AddShipyardDeskPictures(menu, face);
  AddSeaSupplyPictures(menu, face);
  AddCtrlBoatPictures(menu, face);
  AddCrewPostPictures(menu);
  AddSeaBuildPictures(menu, face);
  AddSeaBeastPictures(menu, face);
  AddWorldMapPictures(menu, face);
  AddMailPictures(menu, face);
  AddHousePurchasePictures(menu);
  AddHouseCardPictures(menu, face);
  AddShipHoldPictures(menu, face);
  AddSalesStallPictures(menu);
  AddStallVisitorPictures(menu);
  AddBuyUpPictures(menu, face);
  AddHomeCabinetPictures(menu);
  AddOrgMemberPictures(menu, face);
  AddProposalPictures(menu);
  AddGiftPictures(menu, face);
  AddOrgRankPictures(menu, face);
  AddWeddingPictures(menu);
  AddFireworkPictures(menu);
  // Buttons with both texts get their "s" entry first and the plain one after it, for example
  // "pad006s" and then "pad006".
  AddPetPictures(menu, face);
  AddPanelPictures(menu, face);
  AddCartPictures(menu, face);
  AddStorePictures(menu, face);
  AddMartialPictures(menu, face);
  AddTeachingPictures(menu, face);
  AddStudyPictures(menu, face);
  AddSkillDeletePictures(menu, face);
  AddCreationPictures(menu, face);
  AddLightWindowPictures(menu, face);
  AddOddRiverMenuPictures(menu, face);
  AddSheetPictures(menu, face);
  AddRebirthSetupPictures(menu);
  AddAdvancedSkillPictures(menu, face);
  AddChildPictures(menu);
  AddBattleStatusPictures(menu, face);
  AddStatusIconPictures(menu);
  AddTalkWindowPictures(menu);
  AddQuizPictures(menu, face);
  AddWarShopPictures(menu, face);
  AddFamousFightPictures(menu, face);
  AddWcgPictures(menu, face);
  AddRankingPictures(menu, face);
  AddContestPictures(menu, face);
  AddTradePictures(menu, face);
  AddTreasureBoxPictures(menu, face);
  AddAuctionPictures(menu, face);
  AddMallPictures(menu, face);
  AddCardWindowPictures(menu, face);
  AddPokeAndRingPictures(menu, face);
  AddZodiacLanternPictures(menu);
  AddNormalFormPictures(menu, face);
  AddSharkMenuPictures(menu, face);
  AddBarbecuePictures(menu);
  AddShotPictures(menu);
  AddSharkRaceWindowPictures(menu, face);
  data.Write("pic\\menu.mrg", menu.Build());

  MrgWriter news;
  // The two intro pictures follow the naming of the button captions: the plain name goes with
  // false and the name ending in "s" with true, the simplified setting. They are stored as JPEG
  // data, not as 16-bit entries.
  news.Add("ver001", JpegData(IntroPicture(face, false), kJpegQuality));
  news.Add("ver001s", JpegData(IntroPicture(face, true), kJpegQuality));
  AddHelpPages(news, face);
  data.Write("pic\\newinfo.mrg", news.Build());
  data.Write("pic\\mask.mrg", MaskArchive());
  data.Write("pic\\ItemNpc5.mrg", RefiningAnimationArchive());

  // A writer that was given no entries still builds a complete archive image, so it is made once
  // and the same bytes are written under each name.
  const std::string empty = MrgWriter().Build();
  // This runs after the filled archives. When one of the listed archives gets real content, take
  // its name out of the list, or the empty image is written to the same name afterwards.
  for (const char* name : kEmptyArchives) data.Write(name, empty);

  // The only file for the program folder, and a bare JPEG instead of an archive entry. It comes
  // last, so a failure here leaves the archives already written.
  program.Write("backpic.jpg", JpegData(LoginBackground(face), kJpegQuality));
}
