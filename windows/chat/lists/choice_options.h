// The option procedures of the choice lists: each takes the 1-based line number of the chosen
// line, reads the line's attached values from the shared selection list, asks where it must and
// sends its request.
#pragma once

#include <cstdint>

class TVorn_Form;

namespace choice {

// Prizes, pet services, name changes and weapon attributes.
void ChoosePrizeOfTen(int32_t line);
void ChoosePairedPrize(int32_t line);
void ChoosePairedPrizeB(int32_t line);
void ChooseWeaponKind(int32_t line);
void ChooseWeaponAttribute(int32_t line);
void ChooseBurstArt(int32_t line);
void ChooseEquipBurstArt(int32_t line);
void ChooseForgetAttribute(int32_t line);
void ChooseQPetService(int32_t line);
void ChooseNameChange(int32_t line);

// Treasures, training dummies, travel and goods.
void ChooseTreasure(int32_t line);
void ChooseTrainingDummy(int32_t line);
void WalkingShoesChosen(int32_t line);
void RememberPointChosen(int32_t line);
void TravelPointChosen(int32_t line);
void ChooseWeaponToCrystallise(int32_t line);
void ChooseVirtualGoods(int32_t line);
void ChooseMemberToExpel(int32_t line);
void ChooseTransmigrationTreasure(int32_t line);
void ChooseDrawPrize(int32_t line);
void ChooseIsland(int32_t line);

// Server transfer, storage, crystals, deities and life skills.
void ChooseTransferServer(int32_t line);
void ChooseMaterialToStore(int32_t line);
void MaterialBoxChosen(int32_t line);
void StorageBoxChosen(int32_t line);
void ChooseCrystal(int32_t line);
void ChooseFirstCrystal(int32_t line);
void ChooseSecondCrystal(int32_t line);
void OfferingChosen(int32_t line);
void FlowerOfferingChosen(int32_t line);
void ChooseDeityToEnshrine(int32_t line);
void ChooseDeityToRecall(int32_t line);
void ChooseDeityToDismiss(int32_t line);
void ChooseLifeSkill(int32_t line);

// Fills the list's server pairs (at most 100) from "server.ini" and empties ServerText; false
// (logged) when the file is missing or unreadable.
bool ReadServerList(TVorn_Form& list);

}  // namespace choice
