// The stored-value card's package lists: a card that lets the player choose what it buys opens
// one of twenty lists (local list 255 with sub-codes 104 to 137), whose lines are the packages.
// A chosen line asks to confirm the package; a confirmed package goes to the card sender, which
// sends nothing, and the card number and password kept in the list's Texts2 are forgotten
// (three lists keep them).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class TVorn_Form;

// Fills and shows the list for a card list sub-code from the text card number + "@#@" +
// password; false (nothing done) for a sub-code that is not a card list.
bool ShowCardPackages(TVorn_Form& list, uint8_t subCode, std::string_view card);
// The confirmation text of line `line` of a card list; empty outside its packages.
std::string CardPackageText(uint8_t subCode, int32_t line);
// The package number a confirmed box of `kind` gives on a card list: the line number; on lists
// 134 and 135 1 for play days (255 for a card number longer than 10 bytes), else 0 for points.
uint8_t CardPackageOf(uint8_t subCode, int32_t kind, const std::string& cardNumber);
// The option procedure of the card lists but 134 and 135: asks for package `line`.
void ChooseCardPackage(TVorn_Form& list, uint8_t subCode, int32_t line);
// Lists 134 and 135: play days or points; with a card-option flag on, always points.
void ChooseCardPlayDaysOrPoints(TVorn_Form& list, int32_t line);
