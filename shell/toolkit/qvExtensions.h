#pragma once
// Collection helpers.
#include <vector>

namespace com::tarvel::games {

struct qvExtensions {
  // A null array gives an empty list.
  template <class T>
  static std::vector<T> ToList(const std::vector<T>* array) {
    return array ? *array : std::vector<T>{};
  }
  template <class T>
  static std::vector<T> ToList(const std::vector<T>& array) {
    return array;
  }
};

}  // namespace com::tarvel::games
