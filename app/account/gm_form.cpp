/*
 * Runs the game master's commands, from the pressed line to the request. The own role's id selects
 * the command texts; RunCommand checks the line, turns it into a command code and starts up to
 * three chained prompts. Their callbacks either send directly or continue in AfterNumber, which
 * asks for a second value or sends. Answers are kept in the form's fields and in the global
 * GmLastTarget, which later commands read again. The callbacks hold the form's pointer, so the
 * form has to outlive an open prompt.
 */
#include "app/account/gm_form.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "base/globals.h"
#include "base/msg_helpers.h"
#include "net/msg_sender.h"
#include "net/requests_role.h"
#include "ui/kit_draw.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_dialogs.h"

namespace {

// The position of a text decides its command, because RunCommand computes the code from the line
// number. Reordering entries would change what they send.
constexpr const char* kListB[NQV_GMForm::kCommandCount] = {"禁言",
                                                           "解言",
                                                           "跳到身边",
                                                           "断线",
                                                           "锁帐号",
                                                           "查询同场景玩家ID",
                                                           "查玩家IP",
                                                           "抓某人到身边",
                                                           "帮玩家改名字",
                                                           "查询玩家被锁状况",
                                                           "关人",
                                                           "放人",
                                                           "无",
                                                           "无",
                                                           "查玩家ID",
                                                           "查玩家属性",
                                                           "查玩家被关状况",
                                                           "观战",
                                                           "解鎖",
                                                           "地表透明",
                                                           "戰鬥插槽",
                                                           "查询实战经验"};

// The slot counts from 1, as in RunCommand: slot 13 replaces lines[12].
struct ListChange {
  int32_t slot;
  const char* text;
};
// Slots 13 and 14, which the base list leaves without a command name, get one here.
constexpr ListChange kListAChanges[] = {
    {9, "帮玩家改名字(无此权限)"}, {13, "要物品"}, {14, "删组织"}};
// These eight slots are the ones RunCommand refuses to ids outside list B, so the two sets have to
// change together.
constexpr ListChange kListCChanges[] = {{1, "禁言(无此权限)"},
                                        {2, "解言(无此权限)"},
                                        {5, "锁帐号(无此权限)"},
                                        {9, "帮玩家改名字(无此权限)"},
                                        {10, "查询玩家被锁状况(无此权限)"},
                                        {11, "关人(无此权限)"},
                                        {12, "放人(无此权限)"},
                                        {19, "解鎖(无此权限)"}};

// The ids of the command lists A and B; every other id of 101 to 156 and 160 to 400 has list C.
constexpr int32_t kListAIds[] = {70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 83, 84,
                                 85, 87, 88, 91, 92, 93, 94, 95, 97, 98, 99, 100};
// RunCommand consults these ids again: they alone keep slot 9, the rename, among the ids it checks
// for forbidden slots.
constexpr int32_t kListBIds[] = {81, 82, 86, 89, 90, 96, 157, 158, 159};

bool In(std::initializer_list<int32_t> set, int32_t value) {
  return std::find(set.begin(), set.end(), value) != set.end();
}
template <size_t N>
bool In(const int32_t (&set)[N], int32_t value) {
  return std::find(std::begin(set), std::end(set), value) != std::end(set);
}

// Copies the full list and overwrites single slots, so that every list has kCommandCount lines and
// the slot numbers stay aligned. No changes give list B itself.
std::vector<std::string> CommandList(std::span<const ListChange> changes) {
  std::vector<std::string> lines(std::begin(kListB), std::end(kListB));
  for (const ListChange& change : changes) lines[size_t(change.slot - 1)] = change.text;
  return lines;
}

// The prompts of one command, in order: each is a box of its own, so that the box just
// answered may still hide itself while the next one asks.
Twb_TextInputForm* Prompt(int32_t step) {
  Global<Twb_TextInputForm>* prompts[] = {&GmTextInputForm1, &GmTextInputForm2, &GmTextInputForm3};
  // A step outside 0 to 2 is clamped, so a fourth prompt would reuse the third box.
  Global<Twb_TextInputForm>& prompt = *prompts[std::clamp(step, 0, 2)];
  // A box is made at its first use and reused while it exists. Without a MenuHandler there may be
  // none, and the Ask functions then do nothing.
  if (!prompt && MenuHandler) MenuHandler->AddForm(&prompt.Create());
  return prompt.get();
}

// A cancelled or negative answer ends the command silently; the callback receives only numbers
// from 0 up. The callback is moved into the box's handler because the answer comes after this
// function has returned.
void AskNumber(int32_t step, const char* text, std::function<void(int32_t)> then) {
  if (Twb_TextInputForm* prompt = Prompt(step)) {
    prompt->AskNumber(text, 0, [then = std::move(then)](bool ok, int32_t value) {
      if (ok && value >= 0) then(value);
    });
  }
}

// Only a cancel stops the chain here; an empty text is passed on.
void AskText(int32_t step, const char* text, std::function<void(const std::string&)> then) {
  if (Twb_TextInputForm* prompt = Prompt(step)) {
    prompt->AskText(text, [then = std::move(then)](bool ok, const std::string& answer) {
      if (ok) then(answer);
    });
  }
}

void Notice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

int32_t OwnManId() {
  return Reach<MenPort>().OwnMan().id;
}

}  // namespace

NQV_GMForm::NQV_GMForm() : GmListForm(223) {
  LocalAddress = GetLocalIP();
  // Decides whether the monitor command asks for its minutes before the player's id.
  MonitorRights = OwnManId() >= 300 && OwnManId() <= 400;
  BuildCommandList(OwnManId(), LocalAddress);
}

// The first match wins, so 157 gets list B although it also lies within 101 to 400. An id in none
// of the groups gets no lines of its own.
void NQV_GMForm::BuildCommandList(int32_t ownManId, const std::string& localAddress) {
  Lines.clear();
  LocalAddress = localAddress;
  if (In(kListAIds, ownManId)) {
    Lines = CommandList(kListAChanges);
  } else if (In(kListBIds, ownManId)) {
    Lines = CommandList({});
  } else if (ownManId >= 101 && ownManId <= 400) {
    Lines = CommandList(kListCChanges);
  }
  // For an id without a list, these lines become the ones shown. For the others they lie behind
  // the first 22.
  if (OnTestServer()) {
    const std::vector<std::string> full = CommandList({});
    Lines.insert(Lines.end(), full.begin(), full.end());
  }
  // Only the first 22 lines are ever reachable.
  LineCount = Lines.empty() ? 0 : kCommandCount;
}

bool NQV_GMForm::OnTestServer() const {
  return LocalAddress == kTestServerAddress;
}

void NQV_GMForm::PaintTitle() {
  DrawKitText(2, Left + 35, Top + 15, 1, "TarvelGM特异功能", 24, 240, 0, 0x07FF, 0);
}

// Each command sent through here carries TextArgument as it stands, so a name typed for one
// command goes along with the following ones until it is replaced.
void NQV_GMForm::SendCommand(int32_t target, uint8_t code) {
  if (MsgSender) MsgSender->SendGmCommand(target, code, TextArgument);
}

// Takes the 0-based line and works with the 1-based slot. The permission tests use the slot and
// everything after them uses the code, so the two numbers must not be mixed up.
void NQV_GMForm::RunCommand(int32_t line) {
  const int32_t slot = line + 1;
  const int32_t roleId = OwnManId();
  if (!OnTestServer()) {
    // Ids 351 to 360 have four usable slots; a press on another one is ignored without a notice.
    if (roleId >= 351 && roleId <= 360 && !In({3, 6, 7, 16}, slot)) return;
    if (roleId >= 70 && roleId <= 400) {
      const bool forbidden = In(kListBIds, roleId) ? In({1, 2, 5, 10, 11, 12, 19}, slot)
                                                   : In({1, 2, 5, 9, 10, 11, 12, 19}, slot);
      if (forbidden) {
        Notice("无此权限");
        return;
      }
    }
  }
  // Slot 6 was given code 22, and the slots behind it move down by one: slot 5 is code 5, slot 7
  // is code 6 and slot 22 is code 21.
  const uint8_t code = uint8_t(slot == 6 ? 22 : slot >= 7 ? slot - 1 : slot);
  CommandCode = code;
  const int32_t ownId = OwnManId();
  switch (code) {
    case 9:
    case 16:
      SendCommand(line, code);
      if (GmForm.get() == this) {
        // The modal hold is released before the window is freed, so that MenuHandler does not keep
        // pointing at it.
        if (MenuHandler && MenuHandler->Modal == this) MenuHandler->SetModal(0, nullptr);
        GmForm.FreeLater();
      }
      return;
    case 12:
      // The id waits in GiveTarget while the item and the count are asked. The item has to fit 16
      // bits and the count 8; a larger answer ends the command, where a bare cast would turn 256
      // into 0.
      AskNumber(0, "请输入ID", [this](int32_t id) {
        GiveTarget = id;
        AskNumber(1, "请输入物品名称", [this](int32_t item) {
          if (item > 65535) return;
          AskNumber(2, "请选择数量", [this, item](int32_t count) {
            if (count > 255 || !MsgSender) return;
            MsgSender->SendGmValue(GiveTarget, 12, uint16_t(item), uint8_t(count));
          });
        });
      });
      return;
    case 13:
      // No id is asked: the target is the one last entered for command 5, 8 or 10, or 0 before any
      // of them.
      AskText(0, "请输入组织名称", [](const std::string& name) {
        if (MsgSender) MsgSender->SendGmText(GmLastTarget, 13, name);
      });
      return;
    case 14:
      AskText(0, "请输入玩家姓名", [this](const std::string& name) {
        TextArgument = name;
        SendCommand(GmLastTarget, 14);
      });
      return;
    case 15:
      if (MonitorRights) {
        // This is the one place that sets MonitorMinutes. Without the rights it keeps its value, 0
        // in a new form, and RepeatGmMonitor then repeats nothing.
        AskNumber(0, "请输入监控时间(分钟)", [this](int32_t minutes) {
          MonitorMinutes = minutes;
          AskNumber(1, "    请输入玩家ID        （Monitor）",
                    [this](int32_t id) { AfterNumber(15, id); });
        });
      } else {
        AskNumber(0, "请输入玩家ID", [this](int32_t id) { AfterNumber(15, id); });
      }
      return;
    case 17:
      AskNumber(0, "请输入玩家ID", [](int32_t id) { GmWatchBattle(id); });
      return;
    case 19:
      if (MenuHandler) MenuHandler->GmLastFunction = 19;
      // Switches the local display and sends no command; the argument tells whether the id is 300
      // or above.
      if (ownId >= 90 && ownId <= 400) Reach<ShellPort>().ToggleGmDisplay(ownId >= 300);
      return;
    case 20:
      if (ownId >= 90 && ownId <= 400) {
        AskNumber(0, "请输入场次号码", [this](int32_t number) { AfterNumber(20, number); });
      }
      return;
    case 22:
      if (ownId >= 300 && ownId <= 400) {
        std::vector<std::string> lines;
        // Answered from the client's own map data. The lines keep the order of CharactersOnOwnMap,
        // because NQV_ShowAtrForm::LinePressed uses the line number as an index into that list.
        for (const MapPerson& person : Reach<MenPort>().CharactersOnOwnMap()) {
          char text[96];
          // snprintf cuts the whole line at 95 bytes, so a long name cannot overrun the buffer.
          std::snprintf(text, sizeof text, "玩家ID:%d  暱稱:%s", int(person.id),
                        person.name.c_str());
          lines.push_back(text);
        }
        ShowAttributeLines(lines, int32_t(lines.size()));
      }
      return;
    default:
      // The remaining codes need a player id first. The code is captured by value, since the
      // answer arrives after RunCommand has returned.
      AskNumber(0, "请输入玩家ID", [this, code](int32_t id) { AfterNumber(code, id); });
      return;
  }
}

// Continues once the first number is known. Codes 5, 8 and 10 store the target and ask for a
// second value in the next box; the others fall through to the common send below.
void NQV_GMForm::AfterNumber(uint8_t code, int32_t value) {
  switch (code) {
    case 8:
      GmLastTarget = value;
      AskText(1, "请输入新名字", [this](const std::string& name) {
        TextArgument = name;
        SendCommand(GmLastTarget, 8);
      });
      return;
    case 10:
      GmLastTarget = value;
      AskNumber(1, "请输入天数(3 or 7)", [](int32_t days) {
        // The request has one byte for the days, so 256 and above are dropped instead of wrapping.
        if (days <= 255 && MsgSender) MsgSender->SendGmJail(GmLastTarget, 10, uint8_t(days));
      });
      return;
    case 5:
      GmLastTarget = value;
      AskNumber(1, "请输入锁帐号时间(分钟)", [](int32_t minutes) {
        if (minutes <= 65535 && MsgSender)
          MsgSender->SendGmItemCommand(GmLastTarget, 5, uint16_t(minutes));
      });
      return;
    case 15:
      // The flag starts the repeats of RepeatGmMonitor; the first request leaves at once through
      // the send below.
      GmMonitor.flag = true;
      MonitorTarget = value;
      break;
    case 3:
      JumpTarget = value;
      break;
    default:
      break;
  }
  // Two codes travel under another number: slot 19 is code 18 here and is sent as 17, slot 22 is
  // code 21 and is sent as 20.
  const uint8_t sent = code == 18 ? 17 : code == 21 ? 20 : code;
  SendCommand(value, sent);
  // Tests the local code, not the sent one, so code 21, which also goes out as 20, does not start
  // observing.
  if (code == 20 && MsgSender) RoleSender()->SendObserve(3, value);
}

void OpenGmForm() {
  const int32_t id = OwnManId();
  if (id < 70 || id > 400 || !Reach<ShellPort>().GameMaster() || !MenuHandler) return;
  // Opening the window ends a running monitor: no repeat is sent until command 15 sets the flag
  // again.
  GmMonitor = {};
  if (!GmForm) MenuHandler->AddForm(&GmForm.Create());
  GmForm->Open();
}

void GmWatchBattle(int32_t playerId) {
  if (MenuHandler) {
    // This is MenuHandler's own field, separate from the global GmLastTarget, which stays
    // unchanged here.
    MenuHandler->GmLastTarget = playerId;
    MenuHandler->GmLastFunction = 17;
  }
  Reach<BattleStagePort>().WatchBattle(playerId);
}
