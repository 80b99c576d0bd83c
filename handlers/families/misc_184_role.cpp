// Message 184: the own role's small changes, quizzes, cursors, the guessing game's shapes and
// one-line notices.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/file_log.h"
#include "base/globals.h"
#include "base/now_time.h"
#include "base/text_utils.h"
#include "features/events/stitch_quiz.h"
#include "handlers/core/payload_fields.h"
#include "handlers/core/social/held_players.h"
#include "handlers/families/misc_184.h"
#include "handlers/families/misc_184_cases.h"
#include "ui/item_links.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/skills_port.h"
#include "ui/ports/society_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/lists/panel_values.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/ports/events_port.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/role/rules/item_rules.h"
#include "world/scene/air_light.h"
#include "world/scene/battle_setup.h"
#include "world/scene/carts/cart.h"
#include "world/scene/carts/cart_manager.h"
#include "world/scene/events/event_pack.h"
#include "world/scene/map/cash_gift.h"
#include "world/scene/npc_table.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/service_records.h"
#include "world/scene/weather.h"

namespace {

constexpr uint8_t kBagReleasable = 5;
constexpr uint8_t kPendingUseState = 20;
// Sub-code 43 sends its counter raised by this amount: 60005 is kept as 5.
constexpr int32_t kCounterOffset = 60000;
constexpr uint16_t kExtraBagItem = 58276;
// The comparison is "greater than", so 299 carried pieces still pass and 300 are refused.
constexpr int32_t kExtraBagRoomLimit = 299;

// The pointer is borrowed from wb_Role1 and is null while there is no own role, so callers test it
// before use.
Twb_Role* Role() {
  return wb_Role1 ? &*wb_Role1 : nullptr;
}

// [item:2][value:2][kind:1]
struct PouchRecord {
  uint16_t id, value;
  uint8_t kind;
};
PouchRecord ReadItem(FamilyBody& body) {
  PouchRecord r{};
  r.id = body.Word();
  r.value = body.Word();
  r.kind = body.Byte();
  return r;
}

// Each whole record of the list; a cut one ends the message after those before it.
template <typename Apply>
void ForEachItem(FamilyBody& body, Apply apply) {
  while (!body.AtEnd()) apply(ReadItem(body));
}

// The body is [item:2][map:2][sender:4][x:4][y:4][text:8][name to the end]. Map, x and y are only
// a first value, which the sender's cart may replace below.
void SkyLantern(FamilyBody& body) {
  const uint16_t item = body.Word();
  uint16_t map = body.Word();
  const int32_t sender = body.Int();
  int32_t x = body.Int(), y = body.Int();
  CheckMapPoint(x, y);
  // The text field is 8 bytes wide. Copying it does not move the reader, so the Skip is needed
  // before the rest can be taken as the name.
  const std::string text = std::string(body.Rest().substr(0, 8));
  body.Skip(8);
  std::string name = TrimBlanks(body.Rest());
  // The name from the message serves only for a sender who is not held; a held player's own talk
  // name replaces it.
  if (const Twb_Player* player = HeldPlayer(sender)) name = GetPlayerNameForTalk(*player);
  const Twb_Man* man = ManOnMap(sender);
  // When the sender rides a cart, the lantern starts at the cart's place. The slots are searched
  // for the cart's id, and if none matches, the place from the message stays.
  if (man && man->cart != 0 && CartManager) {
    for (int32_t slot = 0; slot < TVorn_CartManager::kMaxCarts; ++slot) {
      const TVorn_Cart* cart = CartManager->GetCart(slot);
      if (!cart || cart->Id != man->cart) continue;
      map = man->map;
      x = cart->X;
      y = cart->Y;
      break;
    }
  }
  if (!AirLightManager) AirLightManager.Create();
  // Note the order of the arguments: y goes before x.
  AirLightManager->AddLantern(name, item, text, y, x, wb_NowTime, map);
}

// The practice cursor of a manual: by the cursor's command its screen cursor.
void PracticeAccepted() {
  if (!Cursor) return;
  const int32_t command = Cursor->Kind;
  // Only these three commands change the cursor picture and start the scene's action timer; 65
  // also sets the work mode. With another command just the cursor's own start time and the chat
  // focus are set.
  if (command == 47 || command == 65 || command == 67) {
    if (command == 65) Cursor->SkillWorkMode = 2;
    Cursor->LoadCursorFile(2, command, "cursor\\cur50_02.ani");
    if (SceneCtrl) {
      SceneCtrl->actionStart = wb_NowTime;
      SceneCtrl->actionRunning = true;
    }
  }
  Cursor->TimedStart = wb_NowTime;
  Reach<ChatPort>().FocusChatInput();
}

void PracticeBroken() {
  Notice("修练武学秘笈时，被PK走火入魔");
  if (Cursor) Cursor->CancelCarry();
  // Stops the action that PracticeAccepted started in the scene.
  if (SceneCtrl) SceneCtrl->actionRunning = false;
}

void PracticeResult(FamilyBody& body) {
  const uint16_t skill = body.Word();
  const uint16_t level = body.Word();
  const int32_t proficiency = body.Int();
  if (Role()) Role()->SetSkillProgress(skill, level, proficiency);
  char numbers[48];
  // The buffer serves twice: the level is already copied into the text when the proficiency
  // overwrites it.
  std::snprintf(numbers, sizeof numbers, "%u", unsigned(level));
  std::string text = "修练「" + Reach<SkillsPort>().GetKFName(skill) + "」，等级：" + numbers;
  std::snprintf(numbers, sizeof numbers, "%d", int(proficiency));
  Notice(text + "，熟练度：" + numbers);
}

// A record's position in the list is its pouch slot, so the third record fills slot 2. Records
// beyond the pouch's size are still read, but not stored.
void FillPouch(FamilyBody& body) {
  size_t entry = 0;
  ForEachItem(body, [&](const PouchRecord& r) {
    if (Role() && entry < Role()->pocket.size()) {
      Role()->SetPocketEntry(r.id, r.value, int32_t(entry), 0, r.kind);
    }
    ++entry;
  });
}

// Twb_Role.AddHqStock: the count joins the id's entry, or takes the first free one.
void AddHqStock(RoleFamilyValues& values, uint16_t id, uint16_t count) {
  auto& stock = values.hqStock;
  auto entry =
      std::find_if(stock.begin(), stock.end(), [id](const HqStockEntry& e) { return e.id == id; });
  // An entry with id 0 is free. The first such entry is used when the id is not in stock yet; with
  // no free entry left the count is dropped.
  if (entry == stock.end()) {
    entry =
        std::find_if(stock.begin(), stock.end(), [](const HqStockEntry& e) { return e.id == 0; });
    if (entry == stock.end()) return;
    entry->id = id;
    // The count starts from zero here because the shared addition below adds to whatever the entry
    // holds.
    entry->count = 0;
  }
  entry->count = uint16_t(entry->count + count);
}

// Twb_Role.TakeHqStock: an entry whose count does not exceed the taking is emptied.
void TakeHqStock(RoleFamilyValues& values, uint16_t id, uint16_t count) {
  for (HqStockEntry& e : values.hqStock) {
    if (e.id != id) continue;
    // Taking 5 from an entry of 3 clears it as a whole, so the slot is not held by an entry
    // without stock; taking 2 leaves 1.
    if (e.count <= count) {
      e = HqStockEntry{};
    } else {
      e.count = uint16_t(e.count - count);
    }
    return;
  }
}

// Sub-codes 151 and 152 add to the stock, 153 and 154 take from it, and 153 also changes the item
// count in the bag by the same record. Without a role the records are read and passed over.
void HqStock(uint8_t sub, FamilyBody& body) {
  while (!body.AtEnd()) {
    const uint16_t id = body.Word();
    const uint16_t count = body.Word();
    if (!Role()) continue;
    RoleFamilyValues& values = Role()->family;
    if (sub <= 152) AddHqStock(values, id, count);
    if (sub >= 153) TakeHqStock(values, id, count);
    if (sub == 153) Role()->ChangeItemCount(id, count, 0);
  }
  // Set after the loop, so the chest counts as listed only once the whole list has been read. An
  // empty list counts too.
  if (sub == 151 && Role()) Role()->family.medicineChestListed = true;
}

// The guessing game's shape code as the men draw it.
uint16_t TranslateShape(uint16_t code) {
  static constexpr uint16_t kCommonShapes[] = {40022, 41011, 41012, 41028, 41038, 41051};
  static constexpr uint16_t kSmallShapes[] = {1, 2, 3, 4, 6, 7, 8, 128, 129, 130, 132, 133, 134};
  constexpr uint16_t kCommonShape = 41087, kFirstNpc = 10001;
  // This test has to come first: the common codes are all above 10001 and would otherwise be
  // looked up as NPC numbers.
  if (std::find(std::begin(kCommonShapes), std::end(kCommonShapes), code) !=
      std::end(kCommonShapes)) {
    return kCommonShape;
  }
  if (code >= kFirstNpc) {
    if (!NpcTable) return code;
    // A code the table does not hold is returned unchanged, as it is when there is no table.
    const uint16_t index = NpcTable->FindNpcRecord(code);
    return NpcTable->Holds(index) ? NpcTable->Record(index).Picture() : code;
  }
  // Codes 1 to 13 index the small table from zero: 5 gives 6, 8 gives 128 and 13 gives 134. Code 0
  // passes through and means "no shape" to the callers.
  if (code >= 1 && code <= 13) return kSmallShapes[code - 1];
  return code;
}

// The own man takes the remembered shape back when the timed pick ran out.
void GuessedWrong(uint16_t shape) {
  // The own man is looked up when the time runs out, not when the pick began, since he may no
  // longer be on the map by then.
  if (Twb_Man* own = ManOnMap(OwnRoleId())) {
    own->shapeFlag = shape != 0;
    own->shape = shape;
  }
  Notice("猜错了");
}

void NoteOwnShape(uint16_t shape) {
  Panel().guessShape = shape;
  Panel().guessShapeReceived = true;
}

// Reads records of [id:4][shape:2], with one optional flag byte after the last. The own shape is
// noted in the panel even when the own man is not on the map.
void MenShapes(FamilyBody& body) {
  constexpr uint16_t kShapeMap = 3345, kShapeMapPicture = 10102;
  constexpr uint16_t kTimedShapes[] = {41107, 41109, 41111};
  while (!body.AtEnd()) {
    const int32_t id = body.Int();
    const uint16_t shape = TranslateShape(body.Word());
    // Exactly one byte left can only be the flag, because a record needs six: 7 bytes are one
    // record and the flag, 12 are two records without it.
    const uint8_t flag = body.Remaining() == 1 ? body.Byte() : 0;
    const bool own = id == OwnRoleId();
    // Flag 1 on the own record starts a timed pick. The man keeps his present look; the shape goes
    // into the panel and reaches him through GuessedWrong if the pick runs out.
    if (own && flag == 1) {
      if (Cursor) {
        Cursor->LoadScreenSlot(103, "cursor\\cur40_02.ani");
        // The shape is captured by value because this local variable is gone when the callback
        // runs.
        Cursor->BeginTimedCommand(5000, [shape](uint32_t) { GuessedWrong(shape); });
      }
      Panel().guessShape = shape;
      return;
    }
    if (own) NoteOwnShape(shape);
    Twb_Man* man = ManOnMap(id);
    if (!man) continue;
    if (std::find(std::begin(kTimedShapes), std::end(kTimedShapes), shape) !=
        std::end(kTimedShapes)) {
      // These three shapes also need the moment they were put on.
      man->shapeTime = wb_NowTime;
    }
    const bool shapeMap = SceneCtrl && SceneCtrl->mapNumber == kShapeMap;
    // On map 3345 a man always has a shape: 0 is drawn there as 10102 with the flag set, while on
    // other maps 0 clears the flag.
    man->shapeFlag = shape != 0 || shapeMap;
    man->shape = shape == 0 && shapeMap ? kShapeMapPicture : shape;
  }
}

void ChildShapes(FamilyBody& body) {
  constexpr int32_t kChildIdBase = 30000000;
  while (!body.AtEnd()) {
    const int32_t id = body.Int();
    // The bound keeps the addition below from overflowing: the largest id accepted is 2117483647,
    // which gives exactly INT32_MAX. Id 1234 becomes child id 30001234.
    if (id < 0 || id > INT32_MAX - kChildIdBase) throw RangeError("child id out of range");
    const uint16_t shape = TranslateShape(body.Word());
    // Compared before the base is added, as the message carries the plain role id.
    if (id == OwnRoleId()) NoteOwnShape(shape);
    Reach<SocietyPort>().SetChildShape(id + kChildIdBase, shape != 0, shape);
  }
}

void PlantRefused(FamilyBody& body) {
  if (body.Byte() != 1) return Notice("比赛未开始");
  // The answer does not name the object, so the text follows from the last item remembered in the
  // panel; another item gives no notice.
  switch (Panel().lastItem) {
    case 44232:
      return Notice("只能同时种一株南瓜");
    case 58106:
      return Notice("只能同时堆一雪人");
    case 63012:
      return Notice("只能同时堆一沙堡");
    default:
      return;
  }
}

void PillExpired(FamilyBody& body) {
  const int32_t points = body.Int();
  const char* pill = nullptr;
  // The message brings only the points, so the pill is told by the remembered last item. For 28165
  // and 50 points the text is that pill's sentence followed by "50学点".
  switch (Panel().lastItem) {
    case 28165:
      pill = "你的生生造化丹消了";
      break;
    case 28201:
      pill = "你的神佑丹消了";
      break;
    case 63555:
      pill = "你的特级神佑丹消了";
      break;
    default:
      break;
  }
  std::string text;
  if (pill) {
    char number[16];
    std::snprintf(number, sizeof number, "%d", int(points));
    text = std::string(pill) + number + "学点";
  }
  if (MessageForm) MessageForm->ShowMessage(text);
}

void RisingGain(FamilyBody& body) {
  const int32_t fighter = body.Int();
  const uint16_t amount = body.Word();
  Reach<BattleStagePort>().ShowRisingGain(fighter, amount);
}

// Opens the extra bag only for a role that holds its item. Window modes 1 and 2 are passed on and
// others become 0; only mode 2 first checks weight and room.
void ExtraBag(FamilyBody& body) {
  Twb_Role* role = Role();
  if (!role || !role->HasItem(kExtraBagItem, 0, 1)) return;
  uint8_t mode = 0;
  switch (Reach<ItemsPort>().ItemWindowMode()) {
    case 1:
      mode = 1;
      break;
    case 2:
      // A load equal to the carrying limit still passes; only a heavier one is refused.
      if (int32_t(role->GetCarryWeight()) < role->GetItemsWeight()) return Notice("身上负重已满");
      if (role->CountCarriedPieces(false) > kExtraBagRoomLimit) return Notice("空间不足");
      mode = 2;
      break;
    default:
      break;
  }
  Reach<ItemsPort>().OpenExtraBag(mode, std::string(body.Rest()));
}

// The stored and taken orders are whole item records; another body changes nothing (logged).
bool WholeBagRecords(const FamilyBody& body) {
  // Two bytes of id, two of value and one of kind, as ReadItem takes them. If that layout changes,
  // this must follow. An empty body passes, 12 bytes do not.
  constexpr size_t kRecordBytes = 5;
  if (body.Remaining() % kRecordBytes == 0) return true;
  WriteErrorLog("extra bag: " + std::to_string(body.Remaining()) +
                " bytes are not whole 5-byte records");
  return false;
}

void StoredInExtraBag(FamilyBody& body) {
  Twb_Role* role = Role();
  // The length is checked before the first removal, so a cut list cannot take some pieces and then
  // stop halfway.
  if (!role || !role->HasItem(kExtraBagItem, 0, 1) || !WholeBagRecords(body)) return;
  if (!body.AtEnd()) {
    Notice("放置物品成功");
    role->family.extraBagFlag = true;
  }
  ForEachItem(body, [role](const PouchRecord& r) {
    // A piece not found in state 0 is tried in the pending-use state, as an item waiting for the
    // server's answer may be held there.
    if (!role->RemoveItem(r.id, r.value, r.kind, 0))
      role->RemoveItem(r.id, r.value, r.kind, kPendingUseState);
  });
}

void TakenFromExtraBag(FamilyBody& body) {
  // Unlike storing, taking out does not ask for the extra bag item; only the length of the list is
  // checked.
  if (!WholeBagRecords(body)) return;
  if (!body.AtEnd()) Notice("取出物品成功");
  ForEachItem(body, [](const PouchRecord& r) {
    if (Role()) Role()->AddItem(r.id, r.value, r.kind, 0);
  });
}

void RightOrWrong(uint8_t result, bool pairQuiz) {
  static constexpr const char* kAnswers[] = {"答对了", "答错了", "有默契喔", "默契有待加强"};
  // A pair quiz knows results 1 to 4, the others only 1 and 2. Zero and higher results give no
  // notice.
  const size_t last = pairQuiz ? 4 : 2;
  if (result >= 1 && result <= last) Notice(kAnswers[result - 1]);
}

void WeatherOn() {
  if (!SceneCtrl) return;
  SceneCtrl->weatherOn = 1;
  if (!SceneWeather) SceneWeather.Create();
  // Taken from the current map on each call, also when the weather object existed before.
  SceneWeather->sceneHasWeather = SceneHasWeather(SceneCtrl->mapNumber) ? 1 : 0;
}

void WaitCursor() {
  // The wait is recorded in the panel first, so it runs even when there is no cursor to show it.
  Panel().waitStart = wb_NowTime;
  Panel().waitRunning = true;
  if (!Cursor) return;
  Cursor->SetCursorKind(Twb_Cursor::kWaitingKind);
  Cursor->SetCommandMode(true);
}

// Kinds 5 to 7 replace an open quiz; kind 3 starts only when none is open.
void StartQuizKind(uint8_t kind, FamilyBody& body) {
  OpenStitchQuiz(kind, body.Rest(), kind != 3);
}

}  // namespace

void HandleQuickPointsEnded() {
  Panel().quickPointSpending = false;
  Notice("你的快速消点状态 已经结束了");
}

void RunMisc184RoleCase(uint8_t sub, FamilyBody& body) {
  // Copied before a case reads from the body, so it holds the full body whatever is read later.
  const std::string rest(body.Rest());
  switch (sub) {
    case 1:
      return SkyLantern(body);
    case 2:
      return Notice(body.Byte() == 1 ? "抹施毒成功" : "抹施毒失败");
    case 3: {
      const PouchRecord r = ReadItem(body);
      // Two bytes between the record and the new value are passed over. The record's own value is
      // the old one, by which the piece is named.
      body.Skip(2);
      const uint16_t value = body.Word();
      if (Role()) Role()->ChangeItemValue(r.id, r.value, r.kind, value);
      return;
    }
    case 4:
      // The byte is read only so that an empty body ends here; the copy passed on still begins
      // with it.
      body.Byte();
      return StartCashGiftShow(rest);
    case 5:
      // An open window is left as it is, so this test precedes the notice about an empty list.
      if (Reach<SkillsPort>().RecordedArtsOpen()) return;
      if (rest.empty()) return Notice("目前没有任何武功记录");
      return Reach<SkillsPort>().OpenRecordedArts(rest);
    case 6:
      return Notice(body.Byte() == 1 ? "武功记录成功" : "武功记录失败");
    case 7:
      return PracticeAccepted();
    case 8:
      return PracticeBroken();
    case 9:
      return PracticeResult(body);
    case 10:
      if (SceneCtrl) SceneCtrl->OpenEffectTalk();
      return;
    case 11:
      if (!Reach<ItemsPort>().TreasurePromptOpen()) Reach<ItemsPort>().ShowTreasure(rest);
      return;
    case 13:
      if (!Reach<ItemsPort>().BonusFormOpen()) Reach<ItemsPort>().ShowBonusBundles(rest);
      return;
    case 16:
      Notice("自宫成功");
      if (Role()) Role()->castrated = 1;
      return;
    case 17:
      return FillPouch(body);
    case 18:
      return ForEachItem(body, [](const PouchRecord& r) {
        if (Role()) Role()->ConfirmPocketEntry(r.id, r.value, r.kind);
      });
    case 19:
      return ForEachItem(body, [](const PouchRecord& r) {
        if (Role()) Role()->ClearItemStateById(r.id, r.value, r.kind, kBagReleasable);
      });
    case 43: {
      const int32_t value = body.Int();
      // Rejects what would overflow when the offset is taken off: the smallest value accepted is
      // -2147423648, which gives INT32_MIN.
      if (value < INT32_MIN + kCounterOffset) throw RangeError("counter 43 below its offset");
      if (Role()) Role()->family.counter43 = value - kCounterOffset;
      return;
    }
    case 96:
      if (!StitchQA) StartQuizKind(3, body);
      return;
    case 97:
      return Notice(body.Byte() == 1 ? "答对了" : "答错了");
    case 98: {
      char text[64];
      std::snprintf(text, sizeof text, "目前组织沙堡总数量：%d个", int(body.Int()));
      return Notice(text);
    }
    case 99:
      return PlantRefused(body);
    case 150:
      return MenShapes(body);
    case 151:
    case 152:
    case 153:
    case 154:
      return HqStock(sub, body);
    case 164:
      return WeatherOn();
    case 170:
      return HandleQuickPointsEnded();
    case 171:
      return WaitCursor();
    case 172:
      return PillExpired(body);
    case 173:
      return RisingGain(body);
    case 174:
      return StartQuizKind(5, body);
    case 175:
      return RightOrWrong(body.Byte(), true);
    case 176:
      if (body.Byte() == 1) {
        if (Rusk_Event) Rusk_Event->FWaitRandom = false;
      }
      return;
    case 177:
      return ExtraBag(body);
    case 178:
      return StoredInExtraBag(body);
    case 179:
      return TakenFromExtraBag(body);
    case 180:
      // Replaces the flag that StoredInExtraBag sets; a byte other than 1 clears it.
      if (Role()) Role()->family.extraBagFlag = body.Byte() == 1;
      return;
    case 181:
      return ChildShapes(body);
    case 182:
      return StartQuizKind(6, body);
    case 183:
    case 185:
      return RightOrWrong(body.Byte(), false);
    case 184:
      return StartQuizKind(7, body);
    case 210: {
      const uint8_t answer = body.Byte();
      if (Cursor) Cursor->SkillWorkAnswer(answer);
      return;
    }
    default:
      return;
  }
}
