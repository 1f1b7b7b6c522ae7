#include "engine/physics/internal/QueryTree.h"

namespace engine {

namespace {
constexpr int kLeafSize = 4;
constexpr float kEmpty = 1e30f;
}  // namespace

void QueryTree::Build(std::vector<Item>& items) {
  nodes_.clear();
  items_.swap(items);
  items.clear();
  if (items_.empty()) return;
  nodes_.reserve(items_.size() / 2 + 1);
  BuildNode(0, static_cast<int>(items_.size()));
}

void QueryTree::Bounds(int begin, int end, float lo[3], float hi[3], int& axis) const {
  float clo[3] = {kEmpty, kEmpty, kEmpty}, chi[3] = {-kEmpty, -kEmpty, -kEmpty};
  for (int k = 0; k < 3; ++k) {
    lo[k] = kEmpty;
    hi[k] = -kEmpty;
  }
  for (int i = begin; i < end; ++i) {
    const Item& it = items_[static_cast<std::size_t>(i)];
    for (int k = 0; k < 3; ++k) {
      lo[k] = std::min(lo[k], it.lo[k]);
      hi[k] = std::max(hi[k], it.hi[k]);
      const float c = 0.5f * (it.lo[k] + it.hi[k]);
      clo[k] = std::min(clo[k], c);
      chi[k] = std::max(chi[k], c);
    }
  }
  axis = 0;
  for (int k = 1; k < 3; ++k)
    if (chi[k] - clo[k] > chi[axis] - clo[axis]) axis = k;
}

void QueryTree::Split(int begin, int end, int parts, std::vector<std::pair<int, int>>& out) {
  if (parts <= 1 || end - begin <= kLeafSize) {
    out.emplace_back(begin, end);
    return;
  }
  // The median of the widest spread of centres keeps the depth near log4(n).
  float lo[3], hi[3];
  int axis;
  Bounds(begin, end, lo, hi, axis);
  const int mid = begin + (end - begin) / 2;
  std::nth_element(items_.begin() + begin, items_.begin() + mid, items_.begin() + end,
                   [axis](const Item& a, const Item& b) { return a.lo[axis] + a.hi[axis] < b.lo[axis] + b.hi[axis]; });
  Split(begin, mid, parts / 2, out);
  Split(mid, end, parts / 2, out);
}

int QueryTree::BuildNode(int begin, int end) {
  const int index = static_cast<int>(nodes_.size());
  nodes_.emplace_back();
  std::vector<std::pair<int, int>> parts;
  Split(begin, end, 4, parts);
  Node node;
  for (int c = 0; c < 4; ++c) {
    node.lox[c] = node.loy[c] = node.loz[c] = kEmpty;
    node.hix[c] = node.hiy[c] = node.hiz[c] = -kEmpty;
    node.child[c] = -1;
    node.count[c] = 0;
  }
  for (std::size_t c = 0; c < parts.size(); ++c) {
    const auto [b, e] = parts[c];
    float lo[3], hi[3];
    int axis;
    Bounds(b, e, lo, hi, axis);
    node.lox[c] = lo[0];
    node.loy[c] = lo[1];
    node.loz[c] = lo[2];
    node.hix[c] = hi[0];
    node.hiy[c] = hi[1];
    node.hiz[c] = hi[2];
    if (e - b <= kLeafSize) {
      node.child[c] = b;
      node.count[c] = e - b;
    } else {
      node.child[c] = BuildNode(b, e);
      node.count[c] = 0;
    }
  }
  nodes_[static_cast<std::size_t>(index)] = node;
  return index;
}

}  // namespace engine
