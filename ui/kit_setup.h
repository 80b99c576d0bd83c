// Creates the widget kit's singletons: the cursor, the window manager and the shared boxes,
// each kept in its global, the boxes registered with the manager in creation order.
#pragma once

// Called once, by the first initialisation of the drawing surface.
void SetupWidgetKit();
