// Lists the command panel fills for itself: the self-created sects to merge with and the
// answer to a merge invitation, the items to throw away, and the own light-shadow pictures.
#pragma once

#include <cstdint>

class TVorn_Form;

// The look of the panel's information lists (light shadows, pill effects): at (290, 85), 300
// high, a large cyan title, a yellow column header and white lines.
struct InfoListLook {
  int32_t width;
  const char* picture;
  const char* title;
  const char* header;
  uint8_t headerLeft, lineLeft;
};
void LayInfoList(TVorn_Form& list, const InfoListLook& look);

// Line n's attached value is the sect leader's role id: the merge invitation goes to him.
void ChooseSectToMerge(TVorn_Form& list, int32_t line);
// The answer to another sect's merge invitation: [158][59][1 yes, 2 no].
void SectMergeAnswered(bool confirmed);
// Line n: Values the count held, Values2 the item id, Texts2 its name. Asks how many to throw
// away, at most all but one.
void ChooseItemToRemove(TVorn_Form& list, int32_t line);
void RemoveQuantityEntered(TVorn_Form& list, bool confirmed, int32_t quantity);
// The light-shadow list of the command panel: the look, the lines, shown.
void ShowLightShadowList(TVorn_Form& list);
// A line for each of the own man's pictures that shows: its name and time left, its id in
// LineIds.
void FillLightShadowList(TVorn_Form& list);
// Asks whether to delete the line's picture while it still shows.
void ChooseLightShadow(TVorn_Form& list, int32_t line);
void DeleteLightShadowConfirmed(TVorn_Form& list, bool confirmed, int32_t id);
