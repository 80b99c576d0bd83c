// The pictures of the learning-condition window of its own: the well of a condition's editor.
#pragma once

class MrgWriter;

void AddLearnConditionPictures(MrgWriter& menu);
