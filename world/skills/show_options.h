// The per-role switch that shows every skill-show picture (option 12 of the options window).
// While it is off the shows draw only their pages that start with picture "160".
#pragma once

bool FullSkillShows();
