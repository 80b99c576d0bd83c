// The procedures of the lists that serve pregnancy and children: the midwife, the nursery,
// taking a child back, the guardian, where the child's earnings go, the child's shopping list,
// its work and its assistant settings. What they read and do of the own child goes through
// the society port, which the children's manager answers; until then there is no child.
#pragma once

#include <cstdint>
#include <string>

#include "base/globals.h"

class TVorn_Form;

void MidwifeService(int32_t line);
void NurseryService(TVorn_Form& list, int32_t line);
void TakeBackChild(TVorn_Form& list, int32_t line);
void ChooseGuardian(int32_t line);
void ChildResourcePlace(int32_t line);
void AskChildBuyCount(TVorn_Form& list, int32_t line);
void CheckChildBuyCount(TVorn_Form& list, bool ok, int32_t number);
void SendChildShopping(TVorn_Form& list);
void ClearChildShopping(TVorn_Form& list);
void ChooseChildWork(int32_t line);
void ChildAssistantSetting(int32_t line);
