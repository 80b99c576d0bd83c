/*
 * Asks for an item's new name and sends it. The item id travels through the dialog as its tag and
 * returns with the answer; a refused name ends in a notice, without a request.
 */
#include "windows/items/rename_item.h"

#include "ui/ports/chat_port.h"
#include "ui/ports/net_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_dialogs.h"

void AskRename(uint16_t itemId) {
  if (!TextInputForm) return;
  TextInputForm->AskTextWithTag(
      itemId, "确定选择「更改名称」",
      [](bool, const std::string& name, uint32_t tag) { RenameEntered(name, tag); });
}

bool IsValidNewName(std::string_view name) {
  if (name.empty()) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    const uint8_t b = uint8_t(name[i]);
    if (b >= 128) {
      // Skipped unchecked, since its value says nothing on its own.
      ++i;  // the second byte of a double-byte character
    } else if (b <= 32) {
      return false;
    }
  }
  return true;
}

void RenameEntered(const std::string& name, uint32_t tag) {
  if (Reach<ShellPort>().HasDirtyWord(name) || !IsValidNewName(name)) {
    Reach<ChatPort>().AddNotice("不正确的新名称", 0);
    return;
  }
  // The item id follows the two command bytes, low byte first.
  std::string message = {char(0x31), char(0x3B), char(tag & 0xFF), char(tag >> 8 & 0xFF)};
  Reach<NetPort>().SendRaw(message + name);
}
