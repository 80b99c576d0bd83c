/*
 * Lists the carried items a repair item can mend, lets the player tick some and sends them in one
 * order; a second, separate window shows a greeting card. OpenRepairBox calls Show before
 * FillList, because the list is matched against the code that Show looks up. Entries holds the
 * whole list with its ticks, while PageLines is a copy of the current page for painting, so a
 * change goes to Entries and RefreshPage then rebuilds the copy and the tick count.
 */
#include "windows/items/repair_box.h"

#include <algorithm>

#include "base/item_table.h"
#include "base/shared_random.h"
#include "net/msg_sender.h"
#include "net/request_bytes.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "windows/items/pets/pet_widgets.h"
#include "world/role/own_role.h"

namespace {

struct RepairKind {
  uint16_t item;
  // Matched against attribute 3 of the carried items. Repair items may share a code, as 48030 and
  // 58536 share 2101.
  int32_t code;
  const char* title;
  int32_t titleX;
  // Cut to its low 16 bits when the title is drawn, so 16777215 becomes 65535.
  uint32_t colour;
};

constexpr RepairKind kRepairKinds[] = {
    {48030, 2101, "日 光 宝 盒", 250, 64512},       {48031, 2201, "月 光 宝 盒", 250, 16777215},
    {48032, 2301, "星 光 宝 盒", 250, 16776960},    {58536, 2101, "日 光 修 复 包", 210, 64512},
    {58537, 2201, "月 影 修 复 包", 210, 16777215}, {58538, 2301, "星 河 修 复 包", 210, 16776960},
    {48041, 2501, "冰 系 修 复 盒", 210, 16777215},
};

// FillList searches the bags only for these codes, so a new code in kRepairKinds must be added
// here too or its list stays empty.
constexpr int32_t kRepairCodes[] = {2101, 2201, 2301, 2501};
constexpr int32_t kRepairLineLeft = 100, kRepairLineRight = 390, kRepairLineTop = 100,
                  kRepairLineStep = 27;
constexpr size_t kRepairNameBytes = 20;

const RepairKind* KindOfRepairItem(uint16_t item) {
  for (const RepairKind& kind : kRepairKinds) {
    if (kind.item == item) return &kind;
  }
  return nullptr;
}

void RepairNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

constexpr std::array<const char*, 7> kGreetings[] = {
    {"很高兴能与您在Tarvel中结下缘分", "愿您在新的一年中", "", "学业进步 身体健康", "", "", ""},
    {"新的一年又将到来", "是否许下了对自己未来的期许", "要好好期勉自己要努力过日子",
     "精彩过生活喔！", "", "愿您永远平安快乐", ""},
    {"又是一年的最后", "这也意谓著新的一年又要到来了", "很高兴能在Tarvel中",
     "与您共同迎接崭新的一年", "", "祝福您心想事成 事事顺利！", ""},
    {"虽然常常与您在Tarvel中相见", "但还是想要对您说", "玩游戏之外",
     "也要多关心一下身边的家人和朋友喔!", "", "愿您在未来的每一天", "事事都如意 样样都顺心"},
    {"时光飞逝 岁月如梭", "新的一年又将到来了", "别忘了打个电话或发个mail",
     "给你关心的人，告诉他们你很好", "也要他们保重自己喔！", "", "祝福您 平安幸福快乐顺心"},
    {"时光匆匆 又到了一年的开始", "快快为自己许下心愿 订下目标吧!", "", "在此先祝福您",
     "新年行大运 发大财", "", ""},
};

}  // namespace

// The percentage is cut down to a whole number, while the word comes from exact comparisons in
// fifths: 199 of 200 gives 99 and the second-best word.
RepairQuality QualityOf(int32_t q, int32_t m) {
  RepairQuality quality;
  quality.percent = m > 0 ? q * 100 / m : 0;
  quality.text = std::to_string(quality.percent) + "％";
  // The tests run from best to worst and each relies on those above it. With m 50, the first four
  // words start at 50, 40, 30 and 20; q 15 falls through to the last branch, and q 9 is below a
  // fifth.
  if (q == m) {
    quality.word = "极佳", quality.colour = 2047;
  } else if (5 * q >= 4 * m) {
    quality.word = "佳", quality.colour = 2047;
  } else if (5 * q >= 3 * m) {
    quality.word = "良好", quality.colour = 2016;
  } else if (5 * q >= 2 * m) {
    quality.word = "普通", quality.colour = 65535;
  } else if (5 * q < m) {
    quality.word = "快坏了", quality.colour = 63488;
  } else {
    quality.word = "不佳", quality.colour = 65504;
  }
  return quality;
}

Ttal_RepairBox::Ttal_RepairBox() {
  SetBounds(90, 60, 640, 414);
  Visible = true;
  Enabled = true;
  MakePetButton(this, "pad018", false, 400, 105, 17, 20, [this] { PageUp(); });
  MakePetButton(this, "pad019", false, 400, 352, 17, 20, [this] { PageDown(); });
  MakePetButton(this, "saf001", false, 475, 350, 56, 30, [this] { RepairClicked(); });
  MakePetCloseButton(this, 600, 20, 16, 16, [this] { CloseClicked(); });
}

void Ttal_RepairBox::Paint() {
  DrawKitPicture(FindKitPicture("market02"), Left, Top, true);
  DrawKitPicture(FindKitPicture("market04"), Left + 100, Top + 100, true);

  const auto text = [this](int32_t size, int32_t x, int32_t y, const std::string& s,
                           uint16_t colour) {
    DrawKitText(size, Left + x, Top + y, 1, s, 20, 300, 0, colour, 0);
  };
  text(0, 95, 80, "↓点选", 63488);
  text(0, 165, 80, "物品", 63488);
  text(0, 288, 80, "良率", 63488);
  text(0, 345, 80, "状况", 63488);
  if (const RepairKind* kind = KindOfRepairItem(RepairItem)) {
    text(2, kind->titleX, 40, kind->title, uint16_t(kind->colour));
  }
  text(0, 400, 50, "剩余使用次数:" + std::to_string(UsesLeft), 2016);
  if (!Entries.empty()) {
    const int32_t tick = FindKitPicture("seaf75");
    for (int32_t i = 0; i < kPageLines; ++i) {
      const RepairLine& line = PageLines[size_t(i)];
      if (line.id == 0) continue;
      const int32_t y = 108 + kRepairLineStep * i;
      if (line.chosen) DrawKitPicture(tick, Left + 105, Top + y, true);
      text(0, 135, y, line.name, 65535);
      text(0, 288, y, line.qualityText, 65535);
      uint16_t index = 0;
      const RepairQuality quality = QualityOf(line.quality, GetItemDef(line.id, index).MaxCount());
      text(0, 332, y, quality.word, quality.colour);
    }
  }
}

void Ttal_RepairBox::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t dx = x - Left, dy = y - Top;
  if (dx < kRepairLineLeft || dx > kRepairLineRight || dy < kRepairLineTop) return;
  const int32_t line = (dy - kRepairLineTop) / kRepairLineStep + 1;
  if (line >= 1 && line <= kPageLines) ToggleLine(line);
}

void Ttal_RepairBox::Show(uint16_t repairItem, uint8_t usesLeft) {
  RepairItem = repairItem;
  UsesLeft = usesLeft;
  const RepairKind* kind = KindOfRepairItem(repairItem);
  // An item missing from the table gets code 0, for which FillList leaves the list empty.
  RepairCode = kind ? kind->code : 0;
  if (!MenuHandler) return;
  MenuHandler->ShowLater(this);
  MenuHandler->SetModal(1, this);
}

void Ttal_RepairBox::FillList() {
  Entries.clear();
  // Without this test, code 0 would be matched against the bags like a real one.
  const bool known = std::find(std::begin(kRepairCodes), std::end(kRepairCodes), RepairCode) !=
                     std::end(kRepairCodes);
  if (known && wb_Role1) {
    for (int32_t bag = 1; bag <= 2; ++bag) {
      // Bag 2 items carry the code one higher: for 2101, bag 1 is searched for 2101 and bag 2 for
      // 2102.
      const int32_t code = RepairCode + (bag - 1);
      for (int32_t i = 0; i < wb_Role1->bagLen[size_t(bag)]; ++i) {
        const ItemSlot& s = wb_Role1->bags[size_t(bag)][size_t(i)];
        if (s.id == 0) continue;
        uint16_t index = 0;
        const ItemDef& def = GetItemDef(s.id, index);
        // An item without a full quality has none to mend.
        if (index == 0 || def.AttrCode(3) != code || def.MaxCount() == 0) continue;
        Entries.push_back({s.id, s.value, s.variant, def.Name().substr(0, kRepairNameBytes),
                           QualityOf(s.variant, def.MaxCount()).text, false});
      }
    }
  }
  const int32_t n = int32_t(Entries.size());
  // The last term takes back the extra page when the entries fill their pages exactly: 0 entries
  // give 1 page, 10 give 1 and 11 give 2.
  PageCount = n / kPageLines + 1 - (n > 0 && n % kPageLines == 0 ? 1 : 0);
  Page = 1;
  RefreshPage();
}

int32_t Ttal_RepairBox::EntryOfLine(int32_t line) const {
  const int32_t entry = (Page - 1) * kPageLines + line - 1;
  return entry < int32_t(Entries.size()) ? entry : -1;
}

void Ttal_RepairBox::RefreshPage() {
  // Cleared first so that lines past the last entry keep id 0, which Paint skips.
  PageLines = {};
  for (int32_t line = 1; line <= kPageLines; ++line) {
    const int32_t entry = EntryOfLine(line);
    if (entry >= 0) PageLines[size_t(line - 1)] = Entries[size_t(entry)];
  }
  // Counted over the whole list, not just the page, because the limit of uses covers ticks on
  // other pages too.
  ChosenCount = int32_t(std::count_if(Entries.begin(), Entries.end(),
                                      [](const RepairLine& e) { return e.id != 0 && e.chosen; }));
}

void Ttal_RepairBox::PageUp() {
  if (Page > 1) --Page;
  RefreshPage();
}

void Ttal_RepairBox::PageDown() {
  if (Page < PageCount) ++Page;
  RefreshPage();
}

void Ttal_RepairBox::ToggleLine(int32_t line) {
  const int32_t entry = EntryOfLine(line);
  if (entry < 0) return;
  RepairLine& e = Entries[size_t(entry)];
  // The limit and the quality test apply only to setting a tick; taking one off is not restricted.
  if (!e.chosen) {
    if (ChosenCount + 1 > UsesLeft) return RepairNotice("修复数量已达上限");
    uint16_t index = 0;
    // The percentage is rounded down, so an item at 199 of 200 counts as 99 and can still be
    // ticked.
    if (QualityOf(e.quality, GetItemDef(e.id, index).MaxCount()).percent == 100) {
      return RepairNotice("此物品良率完整,无须修复");
    }
  }
  e.chosen = !e.chosen;
  RefreshPage();
}

void Ttal_RepairBox::RepairClicked() {
  if (ChosenCount == 0) return;
  RequestBytes request(0x9B);
  request.Byte(0x1D).Word(RepairItem).Word(0).Byte(UsesLeft);
  for (const RepairLine& e : Entries) {
    // No count precedes the entries. They follow in list order, bag 1 before bag 2, each as id,
    // value and quality.
    if (e.id != 0 && e.chosen) request.Word(e.id).Word(e.value).Byte(e.quality);
  }
  if (MsgSender) MsgSender->SendRaw(request.str());
  CloseClicked();
}

// Runs from the box's own button handlers, so the box is released later and not deleted while its
// code is still running.
void Ttal_RepairBox::CloseClicked() {
  DropPetWindow(*this);
  RepairBoxWindow.FreeLater();
}

void OpenRepairBox(uint16_t repairItem, uint8_t slotByte) {
  // Closing an open box drops its ticks without sending them.
  if (RepairBoxWindow) RepairBoxWindow->CloseClicked();
  RepairBoxWindow.Create();
  if (MenuHandler) MenuHandler->AddForm(RepairBoxWindow.get());
  RepairBoxWindow->Show(repairItem, slotByte);
  RepairBoxWindow->FillList();
}

// ---- Greeting card ----

const std::array<const char*, 7>& GreetingLines(int32_t card) {
  // Out-of-range cards are pulled to the nearest end: 0 reads the first card and 9 the sixth.
  return kGreetings[std::clamp(card, 1, 6) - 1];
}

TTal_ReadBeatifyCard::TTal_ReadBeatifyCard() {
  SetBounds(250, 140, 376, 251);
  Visible = true;
  Enabled = true;
  Card = SharedRandom(6) + 1;
}

void TTal_ReadBeatifyCard::Paint() {
  DrawKitPicture(FindKitPicture("Beatify"), Left, Top, true);
  const auto& lines = GreetingLines(Card);
  for (size_t i = 0; i < lines.size(); ++i) {
    // Empty strings still take up a row, which makes the gaps in the text; the seven rows run from
    // 40 to 172 in steps of 22.
    DrawKitText(0, Left + 55, Top + 18 + 22 * int32_t(i + 1), 1, lines[i], 20, 320, 0, 0xFFF2, 0);
  }
  DrawKitText(0, Left + 230, Top + 200, 1, "Tarvel敬贺", 20, 120, 0, 0xFFF2, 0);
}

void TTal_ReadBeatifyCard::MouseDown(TShiftState, int32_t, int32_t) {
  DropPetWindow(*this);
  GreetingCardWindow.FreeLater();
}

void TTal_ReadBeatifyCard::Open() {
  if (!MenuHandler) return;
  MenuHandler->ShowLater(this);
  MenuHandler->SetModal(1, this);
}

void OpenGreetingCard() {
  // A second use leaves the open card and its drawn greeting as they are.
  if (GreetingCardWindow) return;
  GreetingCardWindow.Create();
  if (MenuHandler) MenuHandler->AddForm(GreetingCardWindow.get());
  GreetingCardWindow->Open();
}
