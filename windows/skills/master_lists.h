// The master and apprentice lists: the master's menu and what its lines open (the apprentice
// list on which a master expels or warns, the teaching-condition list, the apprentice pick), the
// apprentice's ways of choosing a master, and the pick of a master to study from. The picks take
// the character under the mouse, which must be another man; anything else does nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"

class TVorn_Form;

// An art of the skill manager's teaching list.
struct TeachingArt {
  uint16_t id = 0;
  std::string name;
};

// What the lists need of the skills, not built yet: the teaching list and whether a teaching is
// set, the teaching and learning-restriction windows, the study window and the own role's
// standing in its sect. The defaults: no teaching, no window, no trainee.
class MasterListsLink {
 public:
  virtual ~MasterListsLink() = default;
  virtual bool TeachingSet() const { return false; }
  // The teaching list in its order, at most 31 arts.
  virtual std::vector<TeachingArt> TeachingArts() const { return {}; }
  // Tmev_WuGonTrain, created and registered when missing.
  virtual void OpenTeachingWindow() {}
  // Tmev_LearnRestriction for the art, created and registered when missing.
  virtual void OpenLearnRestriction(uint16_t /*art*/, const std::string& /*name*/) {}
  // The own role is a trainee of its sect.
  virtual bool OwnTrainee() const { return false; }
};

inline Global<MasterListsLink> MasterListsHooks;
// The installed link, or the defaults when none is installed.
MasterListsLink& MasterLists();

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
