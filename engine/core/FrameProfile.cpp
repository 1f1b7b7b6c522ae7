/*
 * Adds up milliseconds per label in one map shared by the whole process; Take copies the sums out
 * before clearing them, then sorts the copy.
 */
#include "engine/core/FrameProfile.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {
std::unordered_map<std::string, double>& Totals() {
  static std::unordered_map<std::string, double> totals;
  return totals;
}
}  // namespace

void FrameProfile::Add(std::string_view label, double ms) {
  auto& totals = Totals();
  // Adding 1.5 and then 2.0 under one label leaves a single entry of 3.5.
  auto it = totals.find(std::string(label));
  if (it == totals.end()) totals.emplace(std::string(label), ms);
  else it->second += ms;
}

std::vector<std::pair<std::string, double>> FrameProfile::Take() {
  std::vector<std::pair<std::string, double>> out(Totals().begin(), Totals().end());
  Totals().clear();
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  return out;
}

}  // namespace engine
