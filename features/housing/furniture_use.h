// Using the furniture placed in a house shown with its characters (scene mode 8): a left press on
// a piece opens what it is for (its cabinet, a stall, a bed's rest, the game board), the
// resident's variant or the visitor's; the resident's right press opens the piece's commands;
// the piece under the pointer shows its kind's name above it.
#pragma once

#include <cstdint>

// The record of the shown interior that the object (the picking draw's module) stands for; -1
// when the object is none of the interior's pieces.
int32_t FurnitureRecordOf(const void* object);

// The left press on record `record` of the shown interior.
void UsePlacedFurniture(int32_t record);
// The right press: the resident's furniture command for the record, nothing for a visitor.
void CommandPlacedFurniture(int32_t record);
// The housing handler's furniture command: the piece and its catalogue kind remembered, then the
// command menu (cabinets and bookcases) or the price input (beds and the game board).
void ClickFurniture(int32_t record);

// The record's kind name over its anchor cell, less the model's offset and the view.
void DrawFurnitureLabel(int32_t record, int32_t viewX, int32_t viewY);
struct FurnitureLabelOffset {
  int32_t dx = 0, dy = 0;
};
FurnitureLabelOffset FurnitureLabelOffsetOf(uint16_t model);

// The rest and small-game questions' continuations (the resident's bed and the server's fee
// questions): OK asks the server for the rest ([158][35]) or the game ([158][36]).
void ConfirmPaidRest(bool confirmed);
void ConfirmPaidMiniGame(bool confirmed);
