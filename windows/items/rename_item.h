// The rename item: the player types the role's new name, which goes to the server with the
// item's id.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Asks for the new name on the shared prompt box, with the item's id as the tag.
void AskRename(uint16_t itemId);
// The continuation: a name that is empty, holds a single-byte character of code 32 or below or
// a forbidden word is refused with a notice; otherwise [0x31][0x3B][item:2][name] is sent.
void RenameEntered(const std::string& name, uint32_t tag);
// The command panel's name test.
bool IsValidNewName(std::string_view name);
