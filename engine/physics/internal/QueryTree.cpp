/*
 * Builds and updates a tree of bounding boxes with four lanes per node, held in flat arrays. Build
 * takes over the items, and BuildNode splits them recursively into ranges until a lane can hold
 * its range directly. Lane references in leafOf_ and parents_ are packed as node * 4 + lane, which
 * lets Refit climb from an item to the root without searching. Build has to run before either
 * refit, and the item order it leaves behind is the one that slots refer to.
 */
#include "engine/physics/internal/QueryTree.h"

namespace engine {

namespace {
// Split stops at this size and BuildNode uses the same limit to choose a leaf, so a larger range
// gets a child node.
constexpr int kLeafSize = 4;
// Starting with lo at +kEmpty and hi at -kEmpty gives an inverted box that the first min and max
// replace. Coordinates must stay well within this size.
constexpr float kEmpty = 1e30f;
}  // namespace

// Swaps the caller's vector in and hands it back empty. The items are then reordered in place, so
// a slot is a position after the build, not the caller's original index.
void QueryTree::Build(std::vector<Item>& items) {
  nodes_.clear();
  parents_.clear();
  items_.swap(items);
  items.clear();
  leafOf_.assign(items_.size(), -1);
  if (items_.empty()) return;
  nodes_.reserve(items_.size() / 2 + 1);
  parents_.reserve(items_.size() / 2 + 1);
  BuildNode(0, static_cast<int>(items_.size()), -1);
}

// Recomputes one lane's box from its contents, so it can shrink as well as grow, and returns
// whether it changed. A positive count means child is the first item of a run; otherwise child is
// a node whose used lanes are joined. The lane must not be empty, because child would then be -1
// and index out of range.
bool QueryTree::FitLane(int node, int lane) {
  Node& n = nodes_[static_cast<std::size_t>(node)];
  float lo[3] = {kEmpty, kEmpty, kEmpty}, hi[3] = {-kEmpty, -kEmpty, -kEmpty};
  if (n.count[lane] > 0) {
    for (int j = 0; j < n.count[lane]; ++j) {
      const Item& it = items_[static_cast<std::size_t>(n.child[lane] + j)];
      for (int k = 0; k < 3; ++k) {
        lo[k] = std::min(lo[k], it.lo[k]);
        hi[k] = std::max(hi[k], it.hi[k]);
      }
    }
  } else {
    const Node& c = nodes_[static_cast<std::size_t>(n.child[lane])];
    for (int l = 0; l < 4; ++l) {
      if (c.child[l] < 0) continue;
      lo[0] = std::min(lo[0], c.lox[l]);
      lo[1] = std::min(lo[1], c.loy[l]);
      lo[2] = std::min(lo[2], c.loz[l]);
      hi[0] = std::max(hi[0], c.hix[l]);
      hi[1] = std::max(hi[1], c.hiy[l]);
      hi[2] = std::max(hi[2], c.hiz[l]);
    }
  }
  if (n.lox[lane] == lo[0] && n.loy[lane] == lo[1] && n.loz[lane] == lo[2] && n.hix[lane] == hi[0] &&
      n.hiy[lane] == hi[1] && n.hiz[lane] == hi[2])
    return false;
  n.lox[lane] = lo[0];
  n.loy[lane] = lo[1];
  n.loz[lane] = lo[2];
  n.hix[lane] = hi[0];
  n.hiy[lane] = hi[1];
  n.hiz[lane] = hi[2];
  return true;
}

// Walking backwards brings a child node's lanes up to date before its parent reads them. Unlike
// Refit, it ignores FitLane's result and visits all used lanes.
void QueryTree::RefitAll() {
  // Children come after their parents in the node list.
  for (std::size_t i = nodes_.size(); i-- > 0;)
    for (int lane = 0; lane < 4; ++lane)
      if (nodes_[i].child[lane] >= 0) FitLane(static_cast<int>(i), lane);
}

void QueryTree::Refit(std::size_t slot, const float lo[3], const float hi[3]) {
  Item& it = items_[slot];
  for (int k = 0; k < 3; ++k) {
    it.lo[k] = lo[k];
    it.hi[k] = hi[k];
  }
  // Up to the first box that its contents leave as it was (a body turning on the spot).
  for (std::int32_t at = leafOf_[slot]; at >= 0; at = parents_[static_cast<std::size_t>(at / 4)])
    if (!FitLane(at / 4, at % 4)) break;
}

// Besides the box, picks the axis on which the item centres spread most. Centres are used because
// one large item would stretch the box without helping to separate the items.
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

// Halves the range up to twice for parts = 4, adding one to four ranges in order. Ten items become
// runs of 2, 3, 2 and 3.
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
  // Only partitions around mid, which is cheaper than a full sort. Comparing lo + hi orders by
  // centre without the halving.
  std::nth_element(items_.begin() + begin, items_.begin() + mid, items_.begin() + end,
                   [axis](const Item& a, const Item& b) { return a.lo[axis] + a.hi[axis] < b.lo[axis] + b.hi[axis]; });
  Split(begin, mid, parts / 2, out);
  Split(mid, end, parts / 2, out);
}

// Claims its index before recursing, which gives children higher indices than their parent, as
// RefitAll needs.
int QueryTree::BuildNode(int begin, int end, int parent) {
  const int index = static_cast<int>(nodes_.size());
  nodes_.emplace_back();
  parents_.push_back(parent);
  std::vector<std::pair<int, int>> parts;
  Split(begin, end, 4, parts);
  Node node;
  for (int c = 0; c < 4; ++c) {
    node.lox[c] = node.loy[c] = node.loz[c] = kEmpty;
    node.hix[c] = node.hiy[c] = node.hiz[c] = -kEmpty;
    // A child of -1 marks an unused lane; count 0 alone does not, since lanes leading to a child
    // node have it too.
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
      // Safe to record now because later splits work on other ranges and no longer move these
      // items.
      for (int i = b; i < e; ++i) leafOf_[static_cast<std::size_t>(i)] = index * 4 + static_cast<int>(c);
    } else {
      node.child[c] = BuildNode(b, e, index * 4 + static_cast<int>(c));
      node.count[c] = 0;
    }
  }
  // The node is filled as a local and stored by index at the end, since the recursion can grow
  // nodes_ and would invalidate a reference into it.
  nodes_[static_cast<std::size_t>(index)] = node;
  return index;
}

}  // namespace engine
