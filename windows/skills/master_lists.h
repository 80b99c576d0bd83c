// The master and apprentice lists: the master's menu and what its lines open (the apprentice
// list on which a master expels or warns, the teaching-condition list, the apprentice pick), the
// apprentice's ways of choosing a master, and the pick of a master to study from. The picks take
// the character under the mouse, which must be another man; anything else does nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "ui/ports/skills_port.h"

class TVorn_Form;

// The master's menu "为人师表" with its seven lines.
void ShowMasterMenu(TVorn_Form& list);
void MasterMenu(TVorn_Form& list, int32_t line);
// The own apprentices; with `actions` a click runs the command panel's apprentice action.
void ShowApprenticeList(TVorn_Form& list, bool actions);
// Apprentice `line`: 1 expels him, 2 sends him a warning letter, 3 withdraws it.
void ApprenticeAction(int32_t line);
void ChooseTeachingCondition(int32_t line);
void PickApprentice();
// Line 1 picks the master on the map, line 2 asks his name.
void ChooseMasterMethod(int32_t line);
void PickMasterTarget();
void AskMasterByName(bool confirmed, const std::string& name);
// The start of the pick of a master to become his apprentice.
void BeginPickMaster();
void PickMasterForApprenticeship();
void PickStudyTeacher();
// The maps where a master teaches: homes and town interiors.
bool StudyMap(uint16_t map);
