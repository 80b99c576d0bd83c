// What the own role was doing at the old place ends when it enters another.
#pragma once

// The advanced-skill job stops, then the old place's stall ends as LeaveOldStall ends it.
void CancelRoleActivities();
// The work state clears and the stall of the old place ends at the server ([160][25]).
void LeaveOldStall();
