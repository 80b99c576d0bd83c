/*
 * Keeps one pointer to the registered building window, not owned; null means none.
 */
#include "features/sea/base/sea_build_link.h"

namespace {
SeaBuildLink* RegisteredSeaBuildWindow = nullptr;
}  // namespace

SeaBuildLink* SeaBuildWindow() { return RegisteredSeaBuildWindow; }
void SetSeaBuildWindow(SeaBuildLink* window) { RegisteredSeaBuildWindow = window; }
