// Whether a value is one of a fixed list: the rule tables name battle kinds, commands and items
// this way.
#pragma once

#include <algorithm>
#include <iterator>

template <class List, class Value>
constexpr bool Listed(const List& list, Value v) {
  return std::find(std::begin(list), std::end(list), v) != std::end(list);
}
