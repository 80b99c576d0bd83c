/*
 * Sends each payload of message 183 to the case function whose sub-code range holds it, and gives
 * those functions shared helpers for notices, money, the pet's name and fixed-width text.
 */
#include "handlers/families/pets/pet_messages.h"

#include "handlers/families/family_tables.h"
#include "ui/ports/chat_port.h"
#include "world/role/own_role.h"
#include "world/role/rules/text_checks.h"

namespace {

constexpr SubCodeRow kPetRows[] = {
    {1, 9, RunMercenaryCase},   {10, 26, RunPetRecordCase},   {27, 31, RunPetTradeCase},
    {32, 32, RunPetRecordCase}, {33, 34, RunPetOutingCase},   {35, 39, RunPetItemCase},
    {40, 44, RunPetOutingCase}, {50, 51, RunLittleGhostCase}, {52, 55, RunPoisonMineCase},
};

}  // namespace

void DispatchPetAndMercenary(const std::string& payload) {
  RunFamily(payload, kPetRows);
}

std::span<const SubCodeRow> PetAndMercenaryRows() {
  return kPetRows;
}

void PetNotice(const std::string& text, int32_t colour) {
  Reach<ChatPort>().AddNotice(text, colour);
}

void SetOwnMoney(int32_t money) {
  if (wb_Role1) wb_Role1->SetAttribute(60, money);
}

std::string ChosenPetName() {
  return wb_Role1 ? wb_Role1->GetPetName() : std::string();
}

std::string FixedText(FamilyBody& body, size_t width) {
  const std::string_view raw = body.Rest().substr(0, width);
  // The full width is skipped even when the text ends early, so that the next field is read from
  // its proper place.
  body.Skip(width);
  return CutText(raw.substr(0, raw.find('\0')), width);
}
