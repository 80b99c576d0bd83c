/*
 * Asks the player whether to dig, or to worship during the festival, at a treasure's place on a
 * sea map. OpenTreasurePrompt creates the single prompt, and Show decodes the spot, compares it
 * with the own man's position and builds the question. Confirm acts on that stored comparison,
 * either by using the bag item or by sending a game table command, and then closes.
 */
#include "windows/items/treasure_prompt.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "base/file_log.h"
#include "net/msg_fields.h"
#include "net/requests_recreation.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/wb_button.h"
#include "windows/chat/colours.h"
#include "windows/chat/lists/panel_values.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"

namespace {

constexpr uint8_t kDigSubCode = 9;
constexpr char kDigQuestion[] = "，你现在要挖宝吗？";
constexpr char kWorshipQuestion[] = "，要在这里举行祭典的祭拜吗？";

Twb_Button* MakeTreasureButton(Twb_GrBasic* parent, const char* picture, int32_t x,
                               TNotifyEvent onClick) {
  auto* button = new Twb_Button(parent);
  button->SetBounds(x, 170, 48, 20);
  button->Picture = FindKitPicture(picture);
  button->OnClick = std::move(onClick);
  return button;
}

}  // namespace

TVorn_Treasure::TVorn_Treasure() {
  SetBounds(300, 144, 254, 240);
  SetBorderWidth(8);
  UseFrameSet2();
  Picture = FindKitPicture("ash002");
  Visible = true;
  Enabled = true;
  OkButton = MakeTreasureButton(this, "yes001", 50, [this] { Confirm(); });
  CancelButton = MakeTreasureButton(this, "yes002", 140, [this] { Close(); });
}

// The spot is three words: map, x and y. Bad data is logged and refused before any field changes.
bool TVorn_Treasure::Show(std::string_view spot, uint8_t fromItem) {
  if (spot.size() < kSpotBytes) {
    WriteClientLog("TVorn_Treasure.Show: spot data of " + std::to_string(spot.size()) + " bytes");
    return false;
  }
  const uint16_t map = MsgReadWord(spot.substr(0, 2));
  if (map < kSeaMapBase) {
    WriteClientLog("TVorn_Treasure.Show: map " + std::to_string(map) + " is no sea map");
    return false;
  }
  SpotX = MsgReadWord(spot.substr(2, 2));
  SpotY = MsgReadWord(spot.substr(4, 2));
  const Twb_Man* own = GetOwnMan();
  // The reach is a square and includes its edge: both distances may be up to kReach. Without an
  // own man the player counts as away.
  AtSpot = own && own->map == map && std::abs(own->GetX() - SpotX) <= kReach &&
           std::abs(own->GetY() - SpotY) <= kReach;
  SeaMap = uint16_t(map - kSeaMapBase);
  char where[96];
  std::snprintf(where, sizeof where, "宝藏深藏于「第%d海域」，座标：(%d_%d) ", int(SeaMap),
                int(SpotX), int(SpotY));
  Question = where;
  // Away from the spot the text only tells where the treasure lies, and confirming just closes the
  // prompt.
  if (AtSpot) Question += Panel().festival ? kWorshipQuestion : kDigQuestion;
  FromItem = fromItem;
  ShowModalForm(this);
  return true;
}

void TVorn_Treasure::Confirm() {
  if (AtSpot) {
    const CommandPanelValues& panel = Panel();
    if (FromItem) {
      if (wb_Role1) wb_Role1->UseBagItem(3, panel.lastItem, 0);
    } else if (RecreationSender()) {
      std::string data;
      // Words go low byte first: item 30001 (0x7531) becomes 0x31, 0x75.
      data += char(panel.lastItem & 0xFF);
      data += char(panel.lastItem >> 8);
      data += char(panel.lastItemValue & 0xFF);
      data += char(panel.lastItemValue >> 8);
      data += char(panel.lastItemByte);
      RecreationSender()->SendGameTableCommand(kDigSubCode, data);
    }
  }
  // Comes last, because closing may drop this very prompt.
  Close();
}

void TVorn_Treasure::Close() {
  // Only the shared prompt is dropped; another instance merely gives up the modal place.
  if (TreasurePrompt.get() == this) {
    DropForm(TreasurePrompt);
  } else if (MenuHandler && MenuHandler->Modal == this) {
    MenuHandler->SetModal(0, nullptr);
  }
}

void TVorn_Treasure::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawKitText(0, Left + 30, Top + 35, 1, Question, 30, 192, 0, colour::kBlue, 0);
}

bool OpenTreasurePrompt(std::string_view spot, uint8_t fromItem) {
  if (TreasurePrompt) return false;
  TVorn_Treasure& prompt = TreasurePrompt.Create();
  if (MenuHandler) MenuHandler->AddForm(&prompt);
  if (prompt.Show(spot, fromItem)) return true;
  // Without this drop a refused spot would leave a prompt behind, and every later call would
  // return false at the first check.
  DropForm(TreasurePrompt);
  return false;
}
