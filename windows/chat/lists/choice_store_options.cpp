// The procedures of the server-transfer, storage, crystal, deity and life-skill kinds.
#include <array>
#include <cstdint>
#include <string>

#include "base/file_log.h"
#include "base/gb_big5.h"
#include "base/globals.h"
#include "gfx/simplified_chinese.h"
#include "ui/ports/items_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/net_port.h"
#include "ui/ports/shell_port.h"
#include "ui/server_ini.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "windows/chat/lists/choice_list_steps.h"
#include "windows/chat/lists/choice_lists.h"
#include "windows/chat/lists/choice_options.h"
#include "windows/chat/lists/vorn_form.h"
#include "world/role/own_role.h"
#include "world/scene/stage_tables.h"

namespace choice {

namespace {

// The server tag is added to a 1-based entry number before the question and taken off again in the
// answer, so entry 3 travels as 19. Quantities may have 3 digits while a number is asked for; 16
// is the length put back afterwards.
constexpr int32_t kServerTag = 16, kQuantityDigits = 3, kPromptLength = 16;
// The split of kind 29's context works only for crystal ids of exactly this many digits.
constexpr size_t kCrystalDigits = 5;
constexpr uint16_t kFlowerItem = 37185;

uint8_t CurrentGuardian() {
  return StageTables ? StageTables->currentGuardian : 0;
}

void UseItemInSlot(int32_t slot) {
  if (wb_Role1) wb_Role1->UseBagItem(3, slot, 0);
}

// Turns the tag back into a 1-based entry and checks it against the pairs again before indexing.
// ServerText gets the key half of the pair, not the shown name, before the shell port is called.
void TransferServerConfirmed(int32_t tag) {
  if (!SelectionList) return;
  const int32_t entry = tag - kServerTag;
  if (entry < 1 || size_t(entry) > SelectionList->ServerPairs.size()) return;
  SelectionList->ServerText = SelectionList->ServerPairs[size_t(entry - 1)][1];
  Reach<ShellPort>().ConfirmServerTransfer();
  ClearAttached(false);
}

// Runs on cancel too, so the editor's length is restored before any return. The quantity must lie
// in 1..Values2[index]; anything else shows a message, sends nothing and leaves the list as it is.
void StoreMaterialQuantityEntered(bool ok, int32_t quantity, int32_t index) {
  if (TextInputForm) TextInputForm->TextEditor->MaxLength = kPromptLength;
  if (!ok || !SelectionList) return;
  const TVorn_Form& list = *SelectionList;
  if (quantity <= 0 || quantity > ValueAt(list.Values2, index)) return Tell("请输入正确数字");
  Send(Bytes({0x31, 0x6A, 0x00}) + Word(ValueAt(list.Values, index)) + Word(quantity));
  ClearAttached(false);
  SelectionList->Values.clear();
  SelectionList->Values2.clear();
}

// The crystal of line `index` asked about; `confirmed` gets its id.
void AskCrystal(int32_t line, void (*confirmed)(int32_t id)) {
  // The question carries line - 1, so the answer gets a 0-based index straight into Values, while
  // Texts2 supplies the name at the same index. The list is tested again in the answer because it
  // may be gone by then.
  if (!SelectionList) return;
  Confirm(line - 1, Question(TextAt(SelectionList->Texts2, line - 1)), [confirmed](int32_t i) {
    if (SelectionList) confirmed(ValueAt(SelectionList->Values, i));
  });
}

void ClearCrystalData() {
  ClearAttached(false);
  if (!SelectionList) return;
  SelectionList->Values.clear();
  SelectionList->Values2.clear();
}

// Kind 29's Context: five digits of the first crystal, then the bag slot.
void SecondCrystalConfirmed(int32_t second) {
  // The two numbers stand side by side without a separator: 3725112 splits into crystal 37251 and
  // slot 12. Five digits or fewer leave no slot, so the context is logged and nothing is used or
  // sent.
  const std::string digits = std::to_string(ListContext());
  int32_t first = 0, slot = 0;
  if (digits.size() <= kCrystalDigits || !ParseDecimal(digits.substr(0, kCrystalDigits), first) ||
      !ParseDecimal(digits.substr(kCrystalDigits), slot)) {
    return LogBadText(29, "no crystal and slot in the context");
  }
  // The bag item is used before both crystal ids are sent, and the list's data is dropped last.
  UseItemInSlot(slot);
  Send(Bytes({0x31, 0x7E}) + Word(first) + Word(second));
  ClearCrystalData();
}

// Unlike AskCrystal this passes the 1-based line through the question, so the answer subtracts one
// itself. A sub of 0 sends message 0x95 with the record alone; 1 and 2 send 0x94 with the sub in
// front of the record.
void AskDeity(int32_t line, int32_t sub) {
  if (!SelectionList) return;
  Confirm(line, Question(TextAt(SelectionList->Texts2, line - 1)), [sub](int32_t n) {
    if (!SelectionList) return;
    const int32_t record = ValueAt(SelectionList->Values, n - 1);
    Send(sub == 0 ? Bytes({0x31, 0x95, record}) : Bytes({0x31, 0x94, sub, record}));
  });
}

// Takes the 0-based index from ChooseLifeSkill and the item from the list's context, then reads
// skill, form and value from three parallel columns. The item decides whether the line's own form
// counts.
void LifeSkillConfirmed(int32_t i) {
  if (!SelectionList) return;
  TVorn_Form& list = *SelectionList;
  const int32_t item = ListContext();
  const int32_t skill = ValueAt(list.Values, i);
  const int32_t form = ValueAt(list.Values2, i), value = ValueAt(list.Values3, i);
  int32_t sendForm = 0, sendValue = 0;
  // Items 28299..28301 fix the form whatever the line says, while 28302..28305 follow the line.
  // For 28303 a line with form 2 and value 7 sends 2 and 7, form 3 sends 3 and 0, and form 4
  // leaves sendForm at 0.
  switch (item) {
    case 28299:
      sendForm = 1;
      break;
    case 28300:
      sendForm = 2, sendValue = value;
      break;
    case 28301:
      sendForm = 3;
      break;
    case 28302:
    case 28303:
    case 28304:
    case 28305:
      if (form == 1 || form == 3) sendForm = form;
      if (form == 2) sendForm = 2, sendValue = value;
      break;
    default:
      break;
  }
  // A form of 0 means that nothing fits, so no message goes out, yet the list is still emptied
  // below.
  if (sendForm != 0) Send(Bytes({0x31, 0xA2, skill, sendForm, sendValue}) + Word(item));
  if (item >= 28300 && item <= 28305) list.Values3.clear();
  ClearAttached(false);
  list.Values.clear();
  list.Values2.clear();
}

}  // namespace

// Wipes the old pairs first, so a failed read returns false with no stale servers left. The pair
// count is handed to the reader, and the loop relies on getting no more entries than that.
bool ReadServerList(TVorn_Form& list) {
  for (auto& pair : list.ServerPairs) pair = {};
  list.ServerText.clear();
  const auto entries = ReadServerIni(list.ServerPairs.size());
  if (!entries) return false;
  // Only the shown name is converted; the key stays as read, since it is later compared with the
  // connected address.
  const bool convert = IsSimplifiedChinese(0);
  for (size_t i = 0; i < entries->size(); ++i) {
    const ServerIniEntry& entry = (*entries)[i];
    list.ServerPairs[i] = {convert ? GBToBig5Text(entry.name, true) : entry.name, entry.key};
  }
  return true;
}

// Values maps the line to a 1-based entry in ServerPairs, so line and entry number may differ.
// Choosing the server already connected to is refused before any question.
void ChooseTransferServer(int32_t line) {
  if (!SelectionList) return;
  const int32_t entry = ValueAt(SelectionList->Values, line - 1);
  if (entry < 1 || size_t(entry) > SelectionList->ServerPairs.size()) return;
  const auto& [name, key] = SelectionList->ServerPairs[size_t(entry - 1)];
  if (key == Reach<NetPort>().ConnectedAddress()) return Tell("不可「移民」至原伺服器,请重新设定");
  Confirm(entry + kServerTag, Question(name), TransferServerConfirmed);
}

void ChooseMaterialToStore(int32_t line) {
  if (!SelectionList || !TextInputForm) return;
  const int32_t index = line - 1;
  const std::string prompt = Question(TextAt(SelectionList->Texts2, index)) + "  请输入数量 1.." +
                             std::to_string(ValueAt(SelectionList->Values2, index));
  // The index is captured by value because the answer needs it after this call's locals are gone.
  TextInputForm->AskNumber(prompt, 0, [index](bool ok, int32_t quantity) {
    StoreMaterialQuantityEntered(ok, quantity, index);
  });
  TextInputForm->TextEditor->MaxLength = kQuantityDigits;
}

void MaterialBoxChosen(int32_t line) {
  if (line == 1) return ShowChoiceList(21, {});
  if (line == 2) Send(Bytes({0x31, 0x69}));
}

void StorageBoxChosen(int32_t line) {
  if (line == 1) return Send(Bytes({0x31, 0x7A, ListContext()}));
  if (line == 2) Reach<ItemsPort>().OpenStorageWindow();
}

void ChooseCrystal(int32_t line) {
  AskCrystal(line, [](int32_t id) {
    UseItemInSlot(ListContext());
    Send(Bytes({0x31, 0x7D}) + Word(id));
    ClearCrystalData();
  });
}

void ChooseFirstCrystal(int32_t line) {
  // Joins id and slot as text, 37251 and 12 giving "3725112", which SecondCrystalConfirmed takes
  // apart again.
  AskCrystal(line, [](int32_t id) {
    ShowChoiceList(29, std::to_string(id) + std::to_string(ListContext()));
  });
}

void ChooseSecondCrystal(int32_t line) {
  AskCrystal(line, SecondCrystalConfirmed);
}

void OfferingChosen(int32_t line) {
  if (!SelectionList || line < 1 || size_t(line) > SelectionList->Lines.size()) return;
  Send(Bytes({0x31, 0x8D}) + Word(ValueAt(SelectionList->Values, line - 1)) +
       Bytes({CurrentGuardian()}));
}

// The line is ignored because the item is fixed; only the current guardian varies, and it is 0
// without stage tables.
void FlowerOfferingChosen(int32_t) {
  Send(Bytes({0x31, 0x8E}) + Word(kFlowerItem) + Bytes({CurrentGuardian()}));
}

void ChooseDeityToEnshrine(int32_t line) {
  AskDeity(line, 1);
}
void ChooseDeityToRecall(int32_t line) {
  AskDeity(line, 2);
}
void ChooseDeityToDismiss(int32_t line) {
  AskDeity(line, 0);
}

void ChooseLifeSkill(int32_t line) {
  if (!SelectionList) return;
  Confirm(line - 1, Question(TextAt(SelectionList->Texts2, line - 1)), LifeSkillConfirmed);
}

}  // namespace choice
