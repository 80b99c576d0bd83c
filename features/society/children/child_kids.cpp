#include "features/society/children/child_kids.h"

TVorn_KidManager::TVorn_KidManager() = default;
