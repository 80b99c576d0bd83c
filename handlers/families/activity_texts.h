// The notices the activity messages show: a line on the notice line, and a result byte's text
// from a table whose first entry belongs to the result `first` (other results show nothing).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

void ActivityNotice(const std::string& text, int32_t colour = 0);
void NoticeOfResult(std::initializer_list<const char*> texts, int32_t first, uint8_t result);
