// The cross-server battles' ranking and personal-record window (TTal_WCGHistoryForm).
#pragma once

bool WcgHistoryFormOpen();
