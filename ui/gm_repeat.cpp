/*
 * Replays the game master function remembered in the menu handler, driven by a table with one row
 * per function number. Each valid number first adds a notice. Its row then either leads to a
 * dedicated port call or describes a raw message: code 115, a 32-bit subject, the sub-code and an
 * optional tail. The handler is only read, so the same function can be repeated again.
 */
#include "ui/gm_repeat.h"

#include <cstdio>
#include <string>

#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/net_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_menu.h"

namespace {

// What a function's message carries after the code 115.
enum class Subject : uint8_t { kTarget, kFixed8, kFixed0, kFixed15, kNone };
// What follows the sub-code: nothing, a 16-bit value and the byte 1, the bytes of the text with no
// length or terminator, or a 16-bit value and the extra byte.
enum class Tail : uint8_t { kNothing, kValueAnd1, kText, kValueAndExtra };
// Only kMessage goes on to the message builder; the other kinds return right after their port
// call.
enum class Special : uint8_t { kMessage, kItemCommand, kWatchBattle, kInvisibility };

struct GmFunction {
  const char* name;
  Subject subject;
  uint8_t sub;  // the sub-code after the subject
  Tail tail;
  Special special;
  bool seniorOnly;  // only own character ids 90..100
};

// A row's position is its function number minus one, so inserting or reordering rows changes what
// the remembered numbers mean. The sub-code is stored separately because it can differ from that
// number.
constexpr GmFunction kFunctions[] = {
    {"禁言", Subject::kTarget, 1, Tail::kNothing, Special::kMessage, false},
    {"解言", Subject::kTarget, 2, Tail::kNothing, Special::kMessage, false},
    {"跳到玩家身边", Subject::kTarget, 3, Tail::kNothing, Special::kMessage, false},
    {"断线", Subject::kTarget, 4, Tail::kNothing, Special::kMessage, false},
    {"锁帐号", Subject::kTarget, 5, Tail::kValueAnd1, Special::kMessage, false},
    {"查玩家IP", Subject::kTarget, 6, Tail::kNothing, Special::kMessage, false},
    {"抓某人到身边", Subject::kTarget, 7, Tail::kNothing, Special::kMessage, false},
    {"帮玩家改名字", Subject::kTarget, 8, Tail::kText, Special::kMessage, false},
    {"查询玩家被锁状况", Subject::kFixed8, 9, Tail::kNothing, Special::kMessage, false},
    {"关人", Subject::kNone, 10, Tail::kNothing, Special::kItemCommand, false},
    {"放人", Subject::kTarget, 11, Tail::kNothing, Special::kMessage, false},
    {"要物品", Subject::kTarget, 12, Tail::kValueAndExtra, Special::kMessage, true},
    {"删组织", Subject::kTarget, 13, Tail::kText, Special::kMessage, true},
    {"查玩家ID", Subject::kFixed0, 14, Tail::kText, Special::kMessage, false},
    {"查玩家属性", Subject::kTarget, 15, Tail::kNothing, Special::kMessage, false},
    {"查玩家被关状况", Subject::kFixed15, 16, Tail::kNothing, Special::kMessage, false},
    {"观战", Subject::kNone, 17, Tail::kNothing, Special::kWatchBattle, false},
    // 18 and 21 send their own number minus one.
    {"解锁", Subject::kTarget, 17, Tail::kNothing, Special::kMessage, false},
    {"地表透明", Subject::kNone, 19, Tail::kNothing, Special::kInvisibility, false},
    {"战斗插槽", Subject::kTarget, 20, Tail::kNothing, Special::kMessage, false},
    {"查询实战经验", Subject::kTarget, 20, Tail::kNothing, Special::kMessage, false},
};

void Put32(std::string& out, int32_t value) {
  // Low byte first, so 300 becomes 44, 1, 0, 0. The unsigned cast keeps sign bits out of the shift
  // for negative values.
  for (int i = 0; i < 4; ++i) out.push_back(char((uint32_t(value) >> (8 * i)) & 0xFF));
}

// Low byte first; bits above the lowest 16 are dropped.
void Put16(std::string& out, int32_t value) {
  out.push_back(char(value & 0xFF));
  out.push_back(char((value >> 8) & 0xFF));
}

}  // namespace

void RepeatGmFunction(const Twb_MenuHandler& handler) {
  const int32_t number = handler.GmLastFunction;
  if (number < 1 || number > int32_t(std::size(kFunctions))) return;
  const GmFunction& function = kFunctions[number - 1];
  char line[96];
  std::snprintf(line, sizeof line, "使用了GM 特异功能 %s", function.name);
  Reach<ChatPort>().AddNotice(line, 2);
  switch (function.special) {
    case Special::kItemCommand:
      Reach<NetPort>().SendGmItemCommand(handler.GmLastTarget, function.sub, handler.GmLastValue);
      return;
    case Special::kWatchBattle:
      Reach<ShellPort>().GmWatchBattle();
      return;
    case Special::kInvisibility:
      Reach<ShellPort>().GmToggleDisplay();
      return;
    case Special::kMessage:
      break;
  }
  if (function.seniorOnly) {
    // The notice has already been added when this check ends the call.
    const int32_t own = Reach<MenPort>().Role().ownId;
    if (own < 90 || own > 100) return;
  }
  // Function 5 with target 300 and value 60 builds the bytes 115, 44, 1, 0, 0, 5, 60, 0, 1.
  std::string message(1, char(115));
  switch (function.subject) {
    case Subject::kTarget:
      Put32(message, handler.GmLastTarget);
      break;
    case Subject::kFixed8:
      Put32(message, 8);
      break;
    case Subject::kFixed0:
      Put32(message, 0);
      break;
    case Subject::kFixed15:
      Put32(message, 15);
      break;
    case Subject::kNone:
      break;
  }
  message.push_back(char(function.sub));
  switch (function.tail) {
    case Tail::kValueAnd1:
      Put16(message, handler.GmLastValue);
      message.push_back(1);
      break;
    case Tail::kText:
      message += handler.GmLastText;
      break;
    case Tail::kValueAndExtra:
      Put16(message, handler.GmLastValue);
      message.push_back(char(handler.GmLastExtra));
      break;
    case Tail::kNothing:
      break;
  }
  Reach<NetPort>().SendRaw(message);
}
