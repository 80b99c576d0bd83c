/*
 * Gives a child its looks, place and starting animation. FillFromRecord decodes a map record and
 * picks a free spot near its point, PlaceAt puts the child somewhere with no walk left to do, and
 * SetAction changes the animation only when the action differs.
 */
#include "features/society/children/child_man.h"

#include <optional>

#include "base/file_log.h"
#include "base/now_time.h"
#include "net/msg_fields.h"
#include "world/men/man.h"
#include "world/scene/npc_table.h"
#include "world/scene/place_routines.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kSpotDistance = 60;

// The picture an NPC is drawn with; 0 when the table does not hold the NPC.
uint16_t NpcPicture(uint16_t npc) {
  if (!NpcTable) return 0;
  const uint16_t index = NpcTable->FindNpcRecord(npc);
  // Index 0 is the table's "not found" answer.
  return index != 0 && NpcTable->Holds(index) ? NpcTable->Record(index).Picture() : 0;
}

}  // namespace

TVorn_ChildMan::TVorn_ChildMan() : FrameTime(wb_NowTime) {}

void TVorn_ChildMan::SetName(std::string_view text) {
  Name = std::string(text.substr(0, kNameBytes));
}

void TVorn_ChildMan::SetAction(uint8_t action, uint8_t frame, uint8_t frameCount,
                               uint16_t frameDelay) {
  if (action == Action) return;
  Action = action;
  Frame = frame;
  FrameCount = frameCount;
  FrameDelay = frameDelay;
}

// [id:4][look][sex and age][worn ids 3 x 2][name 17][state][work item:2][work spot][x:2][y:2]
// [costume NPC:2]
void TVorn_ChildMan::FillFromRecord(std::string_view record) {
  MsgFieldReader r(record);
  // The id is passed over because AddChild has already set it.
  r.Skip(4);
  Look = r.Byte();
  SexAge = r.Byte();
  for (ChildPiece& piece : Wear) piece.item = r.Word();
  Name = r.Field(kNameField);
  State = r.Byte();
  r.Skip(3);  // the work item and spot: the list sets a working child apart
  const int32_t x = r.Word(), y = r.Word();
  const uint16_t costume = r.Word();
  // Searches within 60 pixels so that the child does not stand on an occupied point; if nothing is
  // free, the recorded point is used as it is.
  const std::optional<MapPoint> spot = FindFreeSpotNear(x, y, kSpotDistance, kFacingDown);
  X = spot ? spot->x : x;
  Y = spot ? spot->y : y;
  Facing = kFacingDown;
  MapId = SceneCtrl ? SceneCtrl->mapNumber : 0;
  if (costume == 0) return;
  const uint16_t sprite = NpcPicture(costume);
  if (sprite == 0) return WriteClientLog("child's costume NPC " + std::to_string(costume) +
                                         " is not in the NPC table");
  HasCostume = 1;
  CostumeSprite = sprite;
}

void TVorn_ChildMan::PlaceAt(int32_t x, int32_t y, uint8_t facing) {
  // Start, target and position become the same point, so an earlier leg cannot carry the child on.
  TargetX = LegStartX = X = x;
  TargetY = LegStartY = Y = y;
  LegTime = wb_NowTime;
  SetAction(0, 0, 8, 100);
  Facing = facing;
}
