// Installs what world/scene/ answers of ScenePort: called once at start-up.
#pragma once

void InstallSceneAnswers();
