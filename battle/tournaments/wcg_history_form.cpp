#include "battle/tournaments/wcg_history_form.h"

bool WcgHistoryFormOpen() { return false; }
