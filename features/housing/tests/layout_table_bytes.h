// The layout tables' writer under the name the layout tests know it by.
#pragma once

#include "tools/content_writer/layout_table_writer.h"
