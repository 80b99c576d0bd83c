// Whether a fixed list holds a value: the rule tables name battle kinds, commands and items
// this way.
#pragma once

#include <algorithm>
#include <iterator>

template <class List, class Value>
constexpr bool ListHas(const List& list, Value v) {
  return std::find(std::begin(list), std::end(list), v) != std::end(list);
}
