// Whether a fixed list holds a value: the rule tables name battle kinds, commands and items
// this way, as a table or a braced list in place.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <iterator>

template <class List, class Value>
constexpr bool ListHas(const List& list, Value v) {
  return std::find(std::begin(list), std::end(list), v) != std::end(list);
}

template <class T, class Value>
constexpr bool ListHas(std::initializer_list<T> list, Value v) {
  return std::find(list.begin(), list.end(), v) != list.end();
}
