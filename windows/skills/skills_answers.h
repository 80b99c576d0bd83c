// Installs what windows/skills/ answers of SkillsPort: called once at start-up.
#pragma once

void InstallSkillsAnswers();
