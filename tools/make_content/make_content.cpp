/*
 * Runs every content step in turn for one root folder. Nearly all steps write to the shared data
 * folder; the picture archives and settings take both folders, and the cursor steps take the
 * program folder alone. The steps return nothing and no exception is caught here, so a failure in
 * one skips the rest, leaves earlier files in place and reaches main, which prints the message and
 * exits with 1.
 */
#include "tools/make_content/make_content.h"

#include "tools/make_content/action_game_pictures.h"
#include "tools/make_content/ammu_content.h"
#include "tools/make_content/arrow_games_pictures.h"
#include "tools/make_content/battle_maps.h"
#include "tools/make_content/battle_pictures.h"
#include "tools/make_content/bees_duel_pictures.h"
#include "tools/make_content/bitmap_fonts.h"
#include "tools/make_content/cart_content.h"
#include "tools/make_content/clinic_fish_pictures.h"
#include "tools/make_content/compose_content.h"
#include "tools/make_content/cursor_files.h"
#include "tools/make_content/data_tables.h"
#include "tools/make_content/dice_pictures.h"
#include "tools/make_content/dota_content.h"
#include "tools/make_content/event_content.h"
#include "tools/make_content/exchange_card_content.h"
#include "tools/make_content/font_face.h"
#include "tools/make_content/home_layout_content.h"
#include "tools/make_content/housing_plots_content.h"
#include "tools/make_content/item_content.h"
#include "tools/make_content/light_pictures.h"
#include "tools/make_content/map_content.h"
#include "tools/make_content/npc_tables.h"
#include "tools/make_content/output_folder.h"
#include "tools/make_content/picture_archives.h"
#include "tools/make_content/placed_object_pictures.h"
#include "tools/make_content/quiz_content.h"
#include "tools/make_content/race_pictures.h"
#include "tools/make_content/riddle_lanterns.h"
#include "tools/make_content/scene_content.h"
#include "tools/make_content/school_guide_content.h"
#include "tools/make_content/sea_effect_pictures.h"
#include "tools/make_content/sea_ship_content.h"
#include "tools/make_content/settings_files.h"
#include "tools/make_content/shipyard_pictures.h"
#include "tools/make_content/skill_shows.h"
#include "tools/make_content/skill_tables.h"
#include "tools/make_content/sprite_archives.h"
#include "tools/make_content/toad_valley_pictures.h"
#include "tools/make_content/war_field_content.h"
#include "tools/make_content/war_hud_pictures.h"
#include "tools/make_content/war_shop_content.h"
#include "tools/make_content/wex_game_pictures.h"
#include "tools/make_content/zone_layout_content.h"
#include "tools/make_content/zone_picture_content.h"

void MakeContent(const std::string& root) {
  const OutputFolder base(root);
  // No separator is added between the two parts, so Root() has to end with one: root "out" must
  // give out/zazor and out/share.
  const OutputFolder program(base.Root() + kProgramFolder);
  const OutputFolder data(base.Root() + kDataFolder);
  // One face is made before the first step and handed to the steps that draw text.
  FontFace face(kCjkFontPath, kOutlineFace);
  WritePictureArchives(program, data, face);
  WriteBitmapFonts(data);
  WriteRoleFolder(data);
  WriteDataTables(data);
  WriteDotaContent(data);
  WriteWarShopTables(data);
  WriteBattlePictures(data);
  WriteBattleMaps(data);
  WriteWarFieldPictures(data);
  WriteSkillTables(data);
  WriteSkillShows(data);
  // Several small games keep their boards and sheets in the archive this step builds,
  // pic\VornGame4.mrg. New pictures for it belong inside that function, since writing the same
  // file again from another step would replace it.
  WriteLightArchives(data, face);
  WriteActionGamePictures(data, face);
  WriteClinicFishPictures(data, face);
  WriteNpcTables(data);
  WriteItemContent(data);
  WriteComposeContent(data);
  WriteEventContent(data);
  WriteExchangeAndCardFiles(data);
  WriteSchoolGuide(data);
  WriteQuizFiles(data);
  WriteSettingsFiles(program, data);
  WriteCursorFiles(program);
  WriteBeeCursors(program);
  // Besides the maps this writes ground textures, object pictures and scenery, and fills a range
  // of archives with empty ones. It leaves out SceneBG7, which the home layout step provides.
  WriteMapContent(data, face);
  WriteSceneContent(data);
  WriteSeaNumberPictures(data, face);
  WriteCartContent(data);
  WriteRacePictures(data);
  WritePlacedObjectPictures(data);
  WriteRangeTable(data);
  WriteWarHudPictures(data, face);
  WriteRiddleLanterns(data);
  WriteHousingPlotsContent(data);
  WriteHomeLayoutContent(data);
  WriteZoneLayoutContent(data);
  WriteZonePictureContent(data);
  WriteSeaShipContent(data);
  WriteShipyardPictures(data);
  WriteWexGameArchive(data, face);
  WriteDicePictures(data, face);
  WriteJigsawPuzzles(data);
  WriteToadValleyPictures(data, face);
}
