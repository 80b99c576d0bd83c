/*
 * Fills and shows the pop-up that describes one item, from its table entry plus the value and
 * count stored with the piece. The labels are made once and reused: each show empties them, then a
 * chain of line methods writes into them while two running heights, left and right, move down. The
 * order of that chain matters, because some steps replace value or count for the steps after them.
 * Raised weapons and gear of special kind 3 leave the chain and are laid out at fixed places from
 * a weapon record. Painting puts the background, the large picture and the description under the
 * labels.
 */
#include "windows/items/item_info_form.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "base/item_classes.h"
#include "base/item_table.h"
#include "base/msg_helpers.h"
#include "base/now_time.h"
#include "base/suit_stones.h"
#include "gfx/item_pic_db.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/skills_port.h"
#include "windows/chat/colours.h"
#include "windows/items/item_info_records.h"
#include "windows/items/item_info_texts.h"
#include "world/ports/trade_port.h"
#include "world/role/rules/item_rules.h"
#include "world/role/rules/practice_tables.h"

namespace {

// Two pixels more than a label's height, so that lines one step apart do not overlap.
constexpr int32_t kLineStep = 18;
constexpr int32_t kFrameWidth = 8;
constexpr int32_t kLabelHeight = 16;
constexpr uint16_t kTrainingColour = 0xFD55;

// The forged-gear families: the raised weapons and the gear of special kind 3.
bool IsRaisedWeapon(uint16_t id) {
  return InRange(id, 15901, 15906);
}

// The weapons whose value never carries poison.
bool IsPlainWeapon(uint16_t id) {
  for (uint16_t w : {11179, 12180, 13104, 14094, 15118, 18119}) {
    if (w == id) return true;
  }
  return false;
}

}  // namespace

Twb_ItemInfoForm::Twb_ItemInfoForm() {
  SetBounds(242, 112, kWidth, kHeight);
  SetBorderWidth(kFrameWidth);
  Picture = FindKitPicture("add014");
  Title = MakeLabel(0, 148, 160, colour::kWhite);
  Title->SetAlign(1);
  Price = MakeLabel(0, 166, 160, colour::kCyan);
  Price->SetAlign(1);
  // Both tables need an entry for each element of Right. The tops are just starting values, since
  // a line gets its real height when it is written; that is why two of them can be equal.
  const uint16_t rightColours[] = {colour::kYellow, colour::kGreen, colour::kCyan, colour::kCyan};
  const int32_t rightTops[] = {140, 158, 176, 176};
  for (size_t i = 0; i < Right.size(); ++i) {
    Right[i] = MakeLabel(170, rightTops[i], 128, rightColours[i]);
  }
  Need[0] = MakeLabel(12, 200, 276, colour::kGreen);
  Need[1] = MakeLabel(12, 220, 276, colour::kGreen);
  const int32_t leftTops[] = {200, 220, 220};
  for (size_t i = 0; i < LeftLines.size(); ++i) {
    LeftLines[i] = MakeLabel(12, leftTops[i], 276, colour::kGreen);
  }
  Weight = MakeLabel(170, 220, 128, colour::kWhite);
  Count = MakeLabel(170, 220, 128, colour::kWhite);
  Refusal = MakeLabel(12, 240, 276, colour::kRed);
  Refusal->SetAlign(1);
  Refusal->TextStyle = 1;
  Refusal->SetBackColor(colour::kGreen);
  // These keep their places, 172, 192 and 212 for the first three, as their writers set text and
  // colour but no position.
  for (size_t i = 0; i < Gem.size(); ++i) {
    Gem[i] = MakeLabel(12, 172 + 20 * int32_t(i), 276, colour::kWhite);
  }
  Extra[0] = MakeLabel(12, 248, 256, colour::kGreen);
  for (size_t i = 1; i < Extra.size(); ++i) Extra[i] = MakeLabel(12, 210, 276, colour::kYellow);
  Proficiency = MakeLabel(170, 170, 276, colour::kRed);
  Proficiency->TextStyle = 1;
  Proficiency->SetBackColor(colour::kGreen);
}

// The label becomes a child of this window, which is how drawing and clearing reach it.
Twb_FixedLabel* Twb_ItemInfoForm::MakeLabel(int32_t x, int32_t y, int32_t width, uint16_t colour) {
  auto* label = new Twb_FixedLabel(this);
  label->SetBounds(x, y, width, kLabelHeight);
  label->SetFontColor(colour);
  label->SetBackColor(0);  // the lines lie on the window's picture, not on white boxes
  return label;
}

void Twb_ItemInfoForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  if (DXSurItemDB) DXSurItemDB->DrawLargeItemPicture(Left + 28, Top + 28, ItemId);
  DrawKitText(0, Left + 159, Top + 34, 1, Description, 16, 128, 0, colour::kWhite, 0);
}

void Twb_ItemInfoForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // Children are drawn from last to first, so the first child ends up on top.
  for (int32_t i = Children.Count() - 1; i >= 0; --i) Children.Get(i)->Draw(handler);
}

// Centres the window on the point and keeps it inside the screen margins. A start of 19 or less
// becomes 20, and a window 300 wide starts at 480 at the furthest. It uses the current height,
// which is why ShowRequirements puts the full height back when it is done.
void Twb_ItemInfoForm::Place(int32_t x, int32_t y) {
  const auto fit = [](int32_t start, int32_t limit) {
    return start <= 19 ? 20 : std::min(start, limit);
  };
  SetLeft(fit(x - Width / 2, 780 - Width));
  SetTop(fit(y - Height / 2, 580 - Height));
}

// Empties the captions alone. Colour and position survive from the last show, so whoever writes a
// label must set what it depends on.
void Twb_ItemInfoForm::ClearLabels() {
  for (int32_t i = 0; i < Children.Count(); ++i) {
    if (auto* label = dynamic_cast<Twb_FixedLabel*>(Children.Get(i))) label->SetCaption({});
  }
}

void Twb_ItemInfoForm::Put(Twb_FixedLabel& label, const std::string& text, uint16_t colour) {
  label.SetFontColor(colour);
  label.SetCaption(text);
}

// Writes one line of a column and moves the column's running height: with y at 140 the label lands
// at 140 and y becomes 158. Lines that are not written therefore leave no gap.
void Twb_ItemInfoForm::PutAt(Twb_FixedLabel& label, int32_t& y, const std::string& text,
                             uint16_t colour) {
  label.SetTop(y);
  y += kLineStep;
  Put(label, text, colour);
}

void Twb_ItemInfoForm::ShowItemInfo(uint16_t id, uint16_t value, int32_t price, int32_t x,
                                    int32_t y, uint8_t count) {
  Place(x, y);
  ItemId = id;
  ItemValue = value;
  ItemCount = count;
  // A show fills some of the labels, so without this the lines of the previous item would remain.
  ClearLabels();
  uint16_t index = 0;
  const ItemDef& item = GetItemDef(id, index);
  std::string title = item.Name();
  // A game master also sees the raw numbers behind the name, for instance "(41004-0-200)".
  if (Reach<RolePort>().OwnRoleGameMaster()) {
    title +=
        "(" + std::to_string(id) + "-" + std::to_string(value) + "-" + std::to_string(count) + ")";
  }
  Put(*Title, title, colour::kWhite);
  // The plain description stands for forged gear; the other branch replaces it below.
  Description = item.Description();

  Columns at;
  PriceLine(item, price, count, at);
  AttributeLines(item, at);
  const int32_t gear = GetSpecialGearKind(id);
  // Keeps a row right under the attributes for the proficiency text, which PackedValueLines writes
  // later without moving the column. For kind 6 with value 0 the row stays blank.
  if (gear == 2 || gear == 6) {
    Proficiency->SetTop(at.right);
    at.right += kLineStep;
  }
  // For this gear the value is the key of a weapon record, not packed bits, so none of the column
  // methods may read it.
  if (IsRaisedWeapon(id) || gear == 3) {
    ForgedGear(item);
  } else {
    TrainingLine(id, value, at);
    PoisonStrength(item, at);
    // Value and count go in by reference here and in the next call. Both may overwrite them, so
    // the condition line and the description work with the adjusted numbers; moving either call
    // changes the text after it.
    SpecialItemLines(item, value, count, x, y, at);
    PackedValueLines(item, value, count, at);
    PutAt(*Weight, at.right, "重量 " + std::to_string(item.Weight()), colour::kWhite);
    UsesOrCondition(item, value, count, price, at);
    Description =
        DescriptionOf(id, value, item.Name(), item.Description(), Reach<RolePort>().LotteryIssue());
    // The longer column decides the height, and ShowRequirements measures from it. Columns ending
    // at 230 and 184 give 256, which puts the first requirement at 236.
    SetHeight(std::max(at.right, at.left) + 26);
    ShowRequirements(item);
  }
  Twb_PopForm::PopupAt(*this, 0, 0);
}

// Cancels a pending show first, so that the window does not come up after being hidden. The
// handler's pop-up is cleared just when it is this window, leaving another one alone. Without a
// handler nothing is done.
void Twb_ItemInfoForm::HideItemInfo() {
  if (!MenuHandler) return;
  MenuHandler->CancelShow(this);
  if (MenuHandler->Popup == this) MenuHandler->SetPopup(nullptr);
  SetVisible(false);
}

void Twb_ItemInfoForm::PriceLine(const ItemDef& item, int32_t price, uint8_t count, Columns& at) {
  const auto line = [this, &at](const std::string& text) {
    PutAt(*Price, at.left, text, colour::kCyan);
  };
  // A price other than -1 comes from the caller and is shown as it is. With -1 the item kind
  // decides: three kinds get a category line, kind 51 goes on to the table price, and the rest
  // take no row.
  if (price != -1) return line("价格 " + std::to_string(price) + " 两");
  switch (item.Kind()) {
    case 32:
      return line("用毒物");
    case 33:
      return line("施毒物");
    case 36:
      return line("抹毒物");
    case 51:
      break;
    default:
      return;
  }
  line("价格 " + std::to_string(item.Price()) + " 两");
  // Seventy percent of the table price, in 64 bits so that the products do not overflow. A
  // part-used piece gets its share: price 1000 with 50 of 100 uses left gives 350.
  const int64_t sellPrice = int64_t(item.Price()) * 70 / 100;
  const uint8_t maxCount = item.MaxCount();
  // Put replaces the price just written in the same row. Count 199 stands for the undivided sell
  // price; a count of 0, above 199, or not below the maximum keeps the table price. Since count is
  // at least 1 and below maxCount, the division never meets zero.
  if (count > 0 && count < 199 && count < maxCount) {
    Put(*Price, "卖价 " + std::to_string(sellPrice * count / maxCount) + " 两", colour::kCyan);
  } else if (count == 199) {
    Put(*Price, "卖价 " + std::to_string(sellPrice) + " 两", colour::kCyan);
  }
}

// Pair n writes to Right[n - 1], whichever pairs before it were skipped. An unused pair leaves its
// label empty and does not move the column.
void Twb_ItemInfoForm::AttributeLines(const ItemDef& item, Columns& at) {
  for (int pair = 1; pair <= kItemAttributes; ++pair) {
    const int32_t code = item.AttrCode(pair);
    const int32_t value = item.AttrValue(pair);
    if (code == 0) continue;
    Twb_FixedLabel& label = *Right[size_t(pair - 1)];
    // This code has its own wording by sign: a value below 1 takes the first word, a higher one
    // the second.
    if (code == 6205) {
      PutAt(label, at.right, (value < 1 ? "中毒 " : "解毒 ") + std::to_string(value),
            colour::kYellow);
      continue;
    }
    // A code without a name is passed over, so it takes no row.
    const std::string name = AttributeName(code);
    if (name.empty()) continue;
    if (value >= 0) {
      PutAt(label, at.right, name + "+" + std::to_string(value), colour::kYellow);
    } else {
      // The number brings its own minus sign, so a space is enough here where positive values need
      // a plus.
      PutAt(label, at.right, name + " " + std::to_string(value), colour::kGreen);
    }
  }
}

void Twb_ItemInfoForm::TrainingLine(uint16_t id, uint16_t value, Columns& at) {
  // With the slot machine open the stored value is replaced by one derived from the id: 24034
  // gives 21106, 24036 gives 21146, 24038 gives 21186. The parameter is a copy, so the caller's
  // value does not change.
  if (InRange(id, 24034, 24038) && Reach<TradePort>().OnlineSlotMachineOpen()) {
    value = uint16_t(21106 + 20 * (id - 24034));
  }
  const std::string line = TrainingItemLine(id, value);
  if (!line.empty()) PutAt(*Right[3], at.right, line, kTrainingColour);
}

void Twb_ItemInfoForm::PoisonStrength(const ItemDef& item, Columns& at) {
  if (item.AttrCode(1) == 6214) {
    const int32_t value = item.AttrValue(1);
    if (value >= 1) {
      PutAt(*Right[0], at.right, "解毒值 " + std::to_string(value), colour::kGreen);
    } else {
      PutAt(*Right[0], at.right, "毒值 " + std::to_string(value), colour::kRed);
      // The level row appears for values below 0 only; a value of 0 still gets the poison row
      // above.
      if (value < 0 && item.Level() != 0) {
        PutAt(*Right[1], at.right, "毒等 " + std::to_string(item.Level()), colour::kGreen);
      }
    }
  }
  if (item.Kind() == 18 && item.Level() != 0) {
    PutAt(*Right[1], at.right, "解药等级：" + std::to_string(item.Level()), colour::kGreen);
    // The cure text takes three line steps, 54 pixels, so PutAt with its single step is not used.
    Right[2]->SetTop(at.right);
    Put(*Right[2], "解毒：" + CureFormText(item.AntidoteForm()), colour::kCyan);
    at.right += 54;
  }
}

// The branches exclude each other, so an item gets at most one of these blocks. Those that use
// value or count for something of their own may reset it, to keep later steps from reading it in
// the usual sense.
void Twb_ItemInfoForm::SpecialItemLines(const ItemDef& item, uint16_t& value, uint8_t& count,
                                        int32_t x, int32_t y, Columns& at) {
  const uint16_t id = item.Id();
  if (InRange(id, 14901, 14908)) {
    // Bits 2 to 7 hold the loaded shots and the top six bits the number taken off the maximum.
    // Value 5160 is 5 * 1024 + 40, so 10 are loaded; with a maximum of 50 the second line says 50
    // - 5 + 10 = 55.
    const int32_t loaded = (value >> 2) & 63;
    PutAt(*Right[1], at.right, "已装填:" + std::to_string(loaded) + "发", colour::kYellow);
    PutAt(*Right[2], at.right,
          "还能发射" + std::to_string(item.MaxCount() - value / 1024 + loaded) + "次",
          colour::kCyan);
    // Set to zero so that PackedValueLines does not take these bits for poison.
    value = 0;
  } else if (id == 23045 || id == 23046) {
    // Value 0 with count 200 means no target, the same mark the bag cell tests. Otherwise word and
    // byte together form a player number, and a number that is not positive or has no name found
    // gets the red line.
    if (value != 0 || count != 200) {
      PutAt(*Right[1], at.right, "召唤:", colour::kYellow);
      const int32_t player = WordByteToId(value, count);
      std::string name;
      if (player >= 1 && Reach<MenPort>().PlayerName(player, name)) {
        PutAt(*Right[2], at.right, "  " + name, colour::kYellow);
      } else {
        PutAt(*Right[2], at.right, "被召唤人不在线上", colour::kRed);
      }
    } else {
      PutAt(*Right[1], at.right, "尚未指定召唤对象", colour::kRed);
    }
  } else if (id == 40840) {
    uint16_t kind = 0;
    uint8_t slot = 0;
    // Value is unpacked into the house's kind and slot. If that fails the name is empty, but its
    // row is still taken.
    const std::string house =
        DeedHouse(value, kind, slot) ? Reach<HousingPort>().HouseName(kind, slot) : "";
    PutAt(*Right[1], at.right, house, colour::kYellow);
    static const char* const kSizes[] = {"村庄小房子", "村庄大房子", "城镇小房子", "城镇大房子"};
    // The count of a deed is a size from 2 to 5, mapped to entries 0 to 3; other counts give a
    // blank row.
    PutAt(*Right[2], at.right, count >= 2 && count <= 5 ? kSizes[count - 2] : "", colour::kCyan);
  } else if (item.Kind() == 28 && InRange(id, 38001, 38006)) {
    TicketLines(id, value, at);
  } else if (InRange(id, 14909, 14911) || InRange(id, 58404, 58406)) {
    const char* name = id < 58404 ? "胆识:" : "根骨:";
    // Each id range runs over three steps that become 1, 3 and 5: 14909 gives 1 and 14911 gives 5.
    const int32_t step = id < 58404 ? id - 14909 : id - 58404;
    PutAt(*Right[0], at.right, name + std::to_string(2 * step + 1), colour::kYellow);
  } else if (item.AttrCode(1) >= 8001 && item.AttrCode(1) <= 8004) {
    const int32_t feed = item.AttrValue(1);
    PutAt(*Right[0], at.right,
          std::string("喂养单位值:") + (feed < 1 ? "  -" : "  +") + std::to_string(feed),
          colour::kYellow);
    // PackedValueLines and UsesOrCondition then see 200 instead of the stored count.
    count = 200;
  } else if (id == 37148) {
    // The position handed to ShowItemInfo picks the timer: inside this area it is 0, elsewhere 1.
    // A caller must therefore pass the real screen position.
    const bool first = x >= 553 && x < 634 && y >= 107 && y < 353;
    const TicketTimer timer = Reach<ChatPort>().TrainingTicket(first ? 0 : 1);
    // A frozen timer shows its stored seconds; a running one loses the whole seconds since its
    // start, so 3600 stored and 90500 ms passed leave 3510. The sum is done in 64 bits and cut at
    // 0 below, so an expired ticket shows no negative time.
    const int64_t left =
        timer.frozen ? timer.storedSeconds
                     : int64_t(timer.storedSeconds) - int64_t((wb_NowTime - timer.startMs) / 1000);
    PutAt(*Right[0], at.right, timer.frozen ? "剩余时间:(冻结)" : "剩余时间:", colour::kYellow);
    PutAt(*Right[1], at.right,
          SecondsToDayHourMinText(int32_t(std::clamp<int64_t>(left, 0, INT32_MAX))),
          colour::kYellow);
  } else if (id == 63026 || id == 63027) {
    static const char* const kStates[] = {"无", "无力", "流血", "内伤", "封穴", "麻痹", "混乱"};
    const ControlBarPet pet = Reach<ChatPort>().Pet();
    // These three lines sit at fixed places and do not move the column. Their bounds are set each
    // time because ForgedLines uses the same labels elsewhere.
    Extra[4]->SetBounds(30, 180, Extra[4]->Width, kLabelHeight);
    Put(*Extra[4], "受创值:    " + std::to_string(pet.current) + "/" + std::to_string(pet.maximum),
        colour::kYellow);
    Extra[5]->SetBounds(30, 200, Extra[5]->Width, kLabelHeight);
    Put(*Extra[5], "属性值:    " + std::to_string(pet.attribute), colour::kYellow);
    Extra[6]->SetBounds(30, 220, Extra[6]->Width, kLabelHeight);
    // The table ends at state 6; a higher one shows the heading alone.
    Put(*Extra[6], std::string("附加状态:  ") + (pet.state <= 6 ? kStates[pet.state] : ""),
        colour::kYellow);
  }
}

void Twb_ItemInfoForm::TicketLines(uint16_t id, uint16_t value, Columns& at) {
  const auto station = [this, &at](Twb_FixedLabel& label, const std::string& text) {
    PutAt(label, at.right, text, colour::kYellow);
    // The length is in bytes and includes the heading.
    if (text.size() >= 14) at.right += kLineStep;  // a long line takes two steps
  };
  // The value packs the trip: bits 3 to 7 the start, bits 8 to 10 the passengers, bits 11 to 15
  // the destination. Value 8728 gives start 3, 2 passengers and destination 4.
  station(*Right[0], "起站： " + TicketStation(id, (value >> 3) & 31));
  station(*Right[1], "讫站： " + TicketStation(id, value >> 11));
  PutAt(*Right[2], at.right, "搭乘人数： " + std::to_string((value >> 8) & 7), colour::kGreen);
}

// Reads value and count by the item's special gear kind. Kinds 1, 2, 4 and 6 end inside the
// switch; the rest go on to the gem test and then to the poison test.
void Twb_ItemInfoForm::PackedValueLines(const ItemDef& item, uint16_t& value, uint8_t& count,
                                        Columns& at) {
  const uint16_t id = item.Id();
  switch (GetSpecialGearKind(id)) {
    case 1:
      if (value == 0) return;
      if (id == 26098 || id == 26099) {
        Put(*Gem[0], value == 1000 ? "效果未启用" : "效果已启用", colour::kWhite);
      } else {
        const auto packed = [](uint32_t number, uint32_t amount) {
          return PackedAttributeName(number) + (amount == 0 ? "-" : "+") + std::to_string(amount);
        };
        // Two attributes are packed from the top down, each as four bits of number and three of
        // amount. Value 0x2B4F gives attribute 2 with 5, then attribute 10 with 3.
        Put(*Gem[0], packed(value >> 12, (value >> 9) & 7), colour::kWhite);
        Put(*Gem[1], packed((value >> 5) & 15, (value >> 2) & 7), colour::kWhite);
        // The two low bits and the count form one number, and 1000 means not active: low bits 3
        // with count 232 make 3 * 256 + 232 = 1000.
        Put(*Gem[2], (value & 3) * 256 + count == 1000 ? "效果未启用" : "效果已启用",
            colour::kWhite);
      }
      // The count was data here, so it is replaced by the maximum before the condition line could
      // read it as wear.
      count = item.MaxCount();
      return;
    case 2:
      // In the mall the stored numbers give way to fixed ones, and count 200 likewise becomes 1.
      // The count feeds the proficiency text, while the value goes on to the condition line as the
      // gear's condition.
      if (Reach<TradePort>().MallShown()) {
        value = 1000;
        count = 3;
      } else if (count == 200) {
        value = 1000;
        count = 1;
      }
      Put(*Proficiency, ProficiencyText(count), colour::kRed);
      return;
    case 4: {
      const int32_t n = FindSuitStone(id);
      if (n < 0) return;
      const SuitStoneDef& stone = SuitStones->Stone(n);
      std::string marks = "等级:";
      // One mark per piece of the suit, the first value of them in the first form: 5 pieces with
      // value 2 give two of one mark and three of the other.
      for (uint32_t p = 1; p <= stone.pieces; ++p) marks += p <= value ? "」" : "「";
      Put(*Gem[0], marks, colour::kWhite);
      std::string effect = "效果:";
      static const char* const kBonusNames[] = {"攻加", "防加", "闪避加", "反击加", "爆击加"};
      // Value 1 is the first of the 15 bonuses, hence the index value - 1. Outside these ranges
      // just the heading is shown, and kinds from 3 up are percentages.
      if (value >= 1 && value <= 15 && stone.bonusKind >= 1 && stone.bonusKind <= 5) {
        effect += kBonusNames[stone.bonusKind - 1] + std::to_string(stone.bonus[value - 1]) +
                  (stone.bonusKind >= 3 ? "%" : "");
      }
      Put(*Gem[1], effect, colour::kWhite);
      return;
    }
    case 6:
      if (value != 0) Put(*Proficiency, "自修熟练度额外+" + std::to_string(value), colour::kRed);
      return;
    default:
      break;
  }
  if (item.ItemClass() == 11) {
    // Bits 2 and 3 say how many effects are valid, 0 to 3, and the three upper groups of four bits
    // hold their numbers. Value 0x5238 has two effects, 5 and 2; the third group, 3, is ignored.
    const uint32_t effects = (value >> 2) & 3;
    const uint32_t numbers[] = {uint32_t(value >> 12), uint32_t(value >> 8) & 15u,
                                uint32_t(value >> 4) & 15u};
    static const char* const kHeads[] = {"人: ", "地: ", "天: "};
    for (uint32_t e = 0; e < effects; ++e) {
      Put(*Gem[e], kHeads[e] + GemEffectText(int(e) + 1, numbers[e]), colour::kWhite);
    }
    return;
  }
  if (IsPlainWeapon(id) || value == 0) return;
  // Poison on a piece is shown only to a role whose basic skill 8 or 9 reaches ten times the
  // item's level, at most 100. A level 3 item needs 30 in either one.
  const int32_t percent = std::min(item.Level() * 10, 100);
  if (Reach<RolePort>().BasicSkillLevel(8) < percent &&
      Reach<RolePort>().BasicSkillLevel(9) < percent)
    return;
  // The top four bits are the poison, bits 8 to 11 the uses left and bits 2 to 7 the level. Value
  // 0x13A8 reads as poison 1, 3 uses, level 42. The level is shown for poison 1 alone.
  const uint32_t poison = value >> 12;
  const std::string level = "毒等级 " + std::to_string((value >> 2) & 63);
  if (item.Kind() >= 1 && item.Kind() <= 9) {
    PutAt(*LeftLines[0], at.left, "抹了" + PoisonName(poison), colour::kYellow);
    PutAt(*LeftLines[1], at.left, "剩余毒 " + std::to_string((value >> 8) & 15) + " 次",
          colour::kYellow);
    if (poison == 1) PutAt(*LeftLines[2], at.left, level, colour::kGreen);
  } else if (item.Kind() >= 21 && item.Kind() <= 24) {
    PutAt(*LeftLines[0], at.left, "施了" + PoisonName(poison), colour::kYellow);
    if (poison == 1) PutAt(*LeftLines[1], at.left, level, colour::kGreen);
  }
}

void Twb_ItemInfoForm::UsesOrCondition(const ItemDef& item, uint16_t value, uint8_t count,
                                       int32_t price, Columns& at) {
  const uint16_t id = item.Id();
  uint32_t c = CountsAsOneUse(id) ? 1 : count;
  std::string text;
  uint16_t ink = colour::kGreen;
  // At most one of these texts is chosen, and an empty one takes no row. With a price given, the
  // maximum stands in for the piece's own uses. Item 40840 deliberately gets no line, since its
  // count is the house size.
  if (CountsUses(id)) {
    text = "可使用次数 " + std::to_string(price != -1 ? item.MaxCount() : c);
  } else if (item.Kind() == 51) {
    if (c > 0 && c < 199) text = "可使用次数 " + std::to_string(c);
  } else if (id == 40840) {
  } else if (id == 23045 || id == 23046) {
    text = "状况：极佳";
    ink = colour::kCyan;
  } else if (GetSpecialGearKind(id) == 2) {
    text = GearConditionText(value, ink);
  } else {
    text = ConditionText(c, item.MaxCount(), ink);
    if (!text.empty() && Reach<RolePort>().OwnRoleGameMaster()) {
      char line[64];
      std::snprintf(line, sizeof line, "%s(%u/200)", text.c_str(), c);
      text = line;
    }
  }
  if (!text.empty()) PutAt(*Count, at.right, text, ink);
}

void Twb_ItemInfoForm::ShowRequirements(const ItemDef& item) {
  // Starts from the height ShowItemInfo has just set, so this must run after it. The requirements
  // go down from here and the refusal line takes the next free row.
  int32_t y = Height - 20;
  bool met = true;
  uint16_t skill = item.NeedSkill(), skillLevel = item.NeedSkillLevel();
  uint16_t learned = 0;
  // A role that has not learned 3607 but knows 3616 is measured against 3616 at level 60 instead,
  // and the line names that skill.
  if (skill == 3607 && !(Reach<RolePort>().SkillLevel(3607, learned) && learned >= 1) &&
      Reach<RolePort>().SkillLevel(3616, learned)) {
    skill = 3616;
    skillLevel = 60;
  }
  if (skill != 0) {
    PutAt(*Need[0], y,
          "使用条件 " + Reach<SkillsPort>().SkillName(skill) + " " + std::to_string(skillLevel) +
              "级",
          colour::kGreen);
    // The call fills learned, so the comparison must stay to its right.
    met = Reach<RolePort>().SkillLevel(skill, learned) && learned >= skillLevel;
  }
  const int32_t needKind = item.NeedKind();
  const uint16_t needValue = item.NeedValue();
  if (needKind == 170 || needKind == 172) {
    const bool reading = needKind == 170;
    PutAt(*Need[1], y,
          std::string("使用条件 ") + (reading ? "读书识字 " : "交易之道 ") +
              std::to_string(needValue) + " " + "级",
          colour::kGreen);
    met = met && (reading ? Reach<RolePort>().ReadingLevel() : Reach<RolePort>().TradingLevel()) >=
                     needValue;
  } else if (needKind != 0) {
    // The last digit selects level (1) or points (2) and the two digits before it the basic skill.
    // Kind 131 asks for the level of skill 13, whose name is looked up as 14. Other combinations
    // print nothing and block nothing.
    const uint32_t skillIndex = uint32_t(needKind / 10 % 100);
    const int32_t form = needKind % 10;
    if (skillIndex <= 14 && (form == 1 || form == 2)) {
      PutAt(*Need[1], y,
            "使用条件 " + std::string(BasicSkillName(int32_t(skillIndex) + 1)) + " " +
                std::to_string(needValue) + " " + (form == 1 ? "级" : "点"),
            colour::kGreen);
      const int64_t has = form == 1 ? Reach<RolePort>().BasicSkillLevel(skillIndex)
                                    : Reach<RolePort>().BasicSkillPoints(skillIndex);
      met = met && has >= needValue;
    }
  }
  // A wrong role kind has no line of its own; it shows only through the refusal.
  if (item.NeedRoleKind() != 0 && item.NeedRoleKind() != Reach<RolePort>().RoleKind()) met = false;

  Refusal->SetTop(y);
  if (!met) Put(*Refusal, "无法使用此道具", colour::kRed);
  const int32_t food = item.AttrCode(1);
  static const char* const kBeastFood[] = {"『日系』圣兽专用", "『月系』圣兽专用",
                                           "『星系』圣兽专用", "圣兽专用"};
  // The refusal, the beast food note and the consignment end share one label, so the last that
  // applies replaces the ones before it.
  if (food >= 8001 && food <= 8004) Put(*Refusal, kBeastFood[food - 8001], colour::kRed);
  std::string when;
  if (InRange(item.Id(), 37186, 37191) && ConsignmentEnd(item.Id() - 37185, when)) {
    Put(*Refusal, "托管结束时间" + when, colour::kRed);
  }
  // The shorter height served just to place the lines above. The next Place and the offsets in
  // ForgedLines count on the full height.
  SetHeight(kHeight);
}

void Twb_ItemInfoForm::ForgedGear(const ItemDef& item) {
  const uint16_t id = item.Id();
  ItemInfoWeapon weapon;
  const bool found = FindWeapon(IsRaisedWeapon(id), ItemValue, weapon);
  if (!found && !Reach<TradePort>().OnlineSlotMachineOpen()) {
    // Only the title, the picture and the description.
    const std::string title = Title->Caption;
    // This empties the title as well, which is why its text was saved first.
    ClearLabels();
    Title->SetCaption(title);
    return;
  }
  ForgedLines(item, found ? &weapon : nullptr);
}

// Weapon may be null only while the slot machine is open, because strength and durability are
// otherwise read from it without a test.
void Twb_ItemInfoForm::ForgedLines(const ItemDef& item, const ItemInfoWeapon* weapon) {
  const uint16_t id = item.Id();
  const bool raised = IsRaisedWeapon(id);
  const bool slotMachine = Reach<TradePort>().OnlineSlotMachineOpen();
  if (raised && weapon) Title->SetCaption(RaisedWeaponName(weapon->type));
  // Returns the amount of the first pair of that kind, or -1 when there is none, so a pair with
  // amount 0 can be told from a missing one.
  const auto amountOf = [weapon](uint8_t kind) -> int32_t {
    if (!weapon) return -1;
    for (const auto& pair : weapon->pairs) {
      if (pair[0] == kind) return pair[1];
    }
    return -1;
  };
  // Each unit of pair 15 adds 50, and a missing pair adds nothing: base 300 with an amount of 2
  // gives 400.
  const int32_t strength =
      slotMachine ? 610 : weapon->baseStrength + 50 * std::max(amountOf(15), 0);
  Extra[4]->SetBounds(154, 130, Extra[4]->Width, kLabelHeight);
  Put(*Extra[4], "武器强度   +" + std::to_string(strength), colour::kYellow);
  // The slot machine fixes only the weapon line and the durability row; the armour line stays.
  const int32_t armour = amountOf(16);
  const bool armourShown = armour >= 0;
  if (armourShown) {
    Extra[6]->SetBounds(154, 149, Extra[6]->Width, kLabelHeight);
    Put(*Extra[6], "防具强度   +" + std::to_string(50 * armour), colour::kYellow);
  }
  // The armour line pushes the weight from 149 to 168 and the durability from 168 to 187, keeping
  // the rows 19 apart.
  const int32_t row = armourShown ? 187 : 168;
  const uint16_t durability = slotMachine ? 1000 : weapon->durability;
  const uint16_t maximum = slotMachine ? 1000 : weapon->maxDurability;
  Extra[1]->SetBounds(154, row, Extra[1]->Width, kLabelHeight);
  // The caption leaves gaps for two labels of their own colours. Numbers of four digits start 4
  // pixels further left to fit them.
  Put(*Extra[1], "耐久度：    /", colour::kCyan);
  Extra[2]->SetBounds(durability < 1000 ? 219 : 215, row, Extra[2]->Width, kLabelHeight);
  Put(*Extra[2], std::to_string(durability), colour::kRed);
  Extra[3]->SetBounds(maximum < 1000 ? 262 : 258, row, Extra[3]->Width, kLabelHeight);
  Put(*Extra[3], std::to_string(maximum), colour::kYellow);
  Extra[5]->SetBounds(154, armourShown ? 168 : 149, Extra[5]->Width, kLabelHeight);
  Put(*Extra[5], "重量 " + std::to_string(item.Weight()), colour::kWhite);
  if (!weapon) return;
  // Measured from the window's bottom edge, which is at full height here because this path does
  // not resize it.
  Extra[0]->SetTop(Height - 80);
  Put(*Extra[0], DescribeWeaponAttribute(*weapon, 1), colour::kGreen);
  LeftLines[0]->SetTop(Height - 60);
  Put(*LeftLines[0], DescribeWeaponAttribute(*weapon, 2), colour::kGreen);
  // The two families use different bits of the same flags: bit 1 for raised weapons, bit 0 for the
  // other gear.
  const bool flagged = raised ? (weapon->flags & 2) != 0 : (weapon->flags & 1) != 0;
  if (flagged) {
    Extra[7]->SetBounds(90, 250, Extra[7]->Width, kLabelHeight);
    Put(*Extra[7], raised ? "已使用过还原粉" : "无毁水晶效果存在", colour::kYellow);
  }
}
