#pragma once
// A flat four-way bounding-volume tree over query targets: each node holds its four children's
// boxes side by side, so one node test checks all four at once and a ray walks a shallow tree
// through one array. The static town is built once; moving bodies are refitted after each step and
// rebuilt now and then, and an item moved in between is refitted in place (its leaf and the boxes
// above it, as far as they change).
#include <xmmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/math/Mathf.h"

namespace engine {

class QueryTree {
 public:
  struct Item {
    float lo[3], hi[3];
    void* ptr;  // what the owner filed here: a collider node or a carrier; null once taken out
  };

  void Build(std::vector<Item>& items);
  bool empty() const { return items_.empty(); }
  std::size_t size() const { return items_.size(); }
  // Items keep their slots until the next build, so one can be taken out by nulling its pointer.
  std::vector<Item>& items() { return items_; }
  // Gives the item in `slot` a new box and fits the boxes above it to their contents.
  void Refit(std::size_t slot, const float lo[3], const float hi[3]);
  // After many items got new boxes (set through items()): fits every node, bottom up.
  void RefitAll();

  // Items whose box, grown by h, the ray o + t d (t in [0, length]) enters before `limit`, nearer
  // boxes first. `limit` may shrink while the walk goes on.
  template <class F>
  void Ray(const float o[3], const float inv[3], float length, const float h[3], const float& limit, F&& onItem) const;
  template <class F>
  void Box(const float lo[3], const float hi[3], F&& onItem) const;

  // Entry distance of the ray into a grown box, or infinity.
  static float Entry(const float lo[3], const float hi[3], const float o[3], const float inv[3], const float h[3],
                     float length) {
    const float ax = (lo[0] - h[0] - o[0]) * inv[0], bx = (hi[0] + h[0] - o[0]) * inv[0];
    const float ay = (lo[1] - h[1] - o[1]) * inv[1], by = (hi[1] + h[1] - o[1]) * inv[1];
    const float az = (lo[2] - h[2] - o[2]) * inv[2], bz = (hi[2] + h[2] - o[2]) * inv[2];
    const float t0 = std::max(std::max(0.0f, std::min(ax, bx)), std::max(std::min(ay, by), std::min(az, bz)));
    const float t1 = std::min(std::min(length, std::max(ax, bx)), std::min(std::max(ay, by), std::max(az, bz)));
    return t0 <= t1 ? t0 : Mathf::Infinity;
  }

 private:
  // Child boxes by axis, lanes = children. A child with count > 0 is a leaf of items
  // [child, child + count); count 0 and child >= 0 is an inner node; child -1 is empty.
  struct alignas(16) Node {
    float lox[4], loy[4], loz[4], hix[4], hiy[4], hiz[4];
    std::int32_t child[4];
    std::int32_t count[4];
  };
  int BuildNode(int begin, int end, int parent);
  bool FitLane(int node, int lane);  // false when the lane's box stayed as it was
  void Bounds(int begin, int end, float lo[3], float hi[3], int& axis) const;
  void Split(int begin, int end, int parts, std::vector<std::pair<int, int>>& out);

  std::vector<Node> nodes_;
  std::vector<Item> items_;
  // Where each node hangs (parent node * 4 + lane, -1 for the root) and which leaf lane holds
  // each item: what a refit walks up.
  std::vector<std::int32_t> parents_;
  std::vector<std::int32_t> leafOf_;
};

template <class F>
void QueryTree::Ray(const float o[3], const float inv[3], float length, const float h[3], const float& limit,
                    F&& onItem) const {
  if (nodes_.empty()) return;
  const __m128 ox = _mm_set1_ps(o[0]), oy = _mm_set1_ps(o[1]), oz = _mm_set1_ps(o[2]);
  const __m128 ix = _mm_set1_ps(inv[0]), iy = _mm_set1_ps(inv[1]), iz = _mm_set1_ps(inv[2]);
  const __m128 hx = _mm_set1_ps(h[0]), hy = _mm_set1_ps(h[1]), hz = _mm_set1_ps(h[2]);
  const __m128 zero = _mm_setzero_ps(), len = _mm_set1_ps(length);
  struct Entry_ {
    int node;
    float t;
  };
  Entry_ stack[128];
  int top = 0;
  stack[top++] = {0, 0.0f};
  while (top > 0) {
    const Entry_ e = stack[--top];
    if (e.t > limit) continue;
    const Node& n = nodes_[static_cast<std::size_t>(e.node)];
    const __m128 ax = _mm_mul_ps(_mm_sub_ps(_mm_sub_ps(_mm_load_ps(n.lox), hx), ox), ix);
    const __m128 bx = _mm_mul_ps(_mm_sub_ps(_mm_add_ps(_mm_load_ps(n.hix), hx), ox), ix);
    const __m128 ay = _mm_mul_ps(_mm_sub_ps(_mm_sub_ps(_mm_load_ps(n.loy), hy), oy), iy);
    const __m128 by = _mm_mul_ps(_mm_sub_ps(_mm_add_ps(_mm_load_ps(n.hiy), hy), oy), iy);
    const __m128 az = _mm_mul_ps(_mm_sub_ps(_mm_sub_ps(_mm_load_ps(n.loz), hz), oz), iz);
    const __m128 bz = _mm_mul_ps(_mm_sub_ps(_mm_add_ps(_mm_load_ps(n.hiz), hz), oz), iz);
    const __m128 t0 = _mm_max_ps(_mm_max_ps(zero, _mm_min_ps(ax, bx)), _mm_max_ps(_mm_min_ps(ay, by), _mm_min_ps(az, bz)));
    const __m128 t1 = _mm_min_ps(_mm_min_ps(len, _mm_max_ps(ax, bx)), _mm_min_ps(_mm_max_ps(ay, by), _mm_max_ps(az, bz)));
    const __m128 lim = _mm_set1_ps(limit);
    const int valid = (n.child[0] >= 0) | (n.child[1] >= 0) << 1 | (n.child[2] >= 0) << 2 | (n.child[3] >= 0) << 3;
    const int mask = valid & _mm_movemask_ps(_mm_and_ps(_mm_cmple_ps(t0, t1), _mm_cmple_ps(t0, lim)));
    if (!mask) continue;
    alignas(16) float ts[4];
    _mm_store_ps(ts, t0);
    // Children hit, nearest first.
    int order[4], k = 0;
    for (int c = 0; c < 4; ++c)
      if ((mask >> c) & 1) order[k++] = c;
    for (int i = 1; i < k; ++i)
      for (int j = i; j > 0 && ts[order[j]] < ts[order[j - 1]]; --j) std::swap(order[j], order[j - 1]);
    for (int i = k - 1; i >= 0; --i) {
      const int c = order[i];
      if (n.count[c] == 0) stack[top++] = {n.child[c], ts[c]};
    }
    for (int i = 0; i < k; ++i) {
      const int c = order[i];
      if (n.count[c] == 0 || ts[c] > limit) continue;
      for (int j = 0; j < n.count[c]; ++j) {
        const Item& it = items_[static_cast<std::size_t>(n.child[c] + j)];
        if (it.ptr && Entry(it.lo, it.hi, o, inv, h, length) <= limit) onItem(it.ptr);
      }
    }
  }
}

template <class F>
void QueryTree::Box(const float lo[3], const float hi[3], F&& onItem) const {
  if (nodes_.empty()) return;
  const __m128 lx = _mm_set1_ps(lo[0]), ly = _mm_set1_ps(lo[1]), lz = _mm_set1_ps(lo[2]);
  const __m128 ux = _mm_set1_ps(hi[0]), uy = _mm_set1_ps(hi[1]), uz = _mm_set1_ps(hi[2]);
  int stack[128];
  int top = 0;
  stack[top++] = 0;
  while (top > 0) {
    const Node& n = nodes_[static_cast<std::size_t>(stack[--top])];
    const __m128 in = _mm_and_ps(
        _mm_and_ps(_mm_and_ps(_mm_cmple_ps(_mm_load_ps(n.lox), ux), _mm_cmpge_ps(_mm_load_ps(n.hix), lx)),
                   _mm_and_ps(_mm_cmple_ps(_mm_load_ps(n.loy), uy), _mm_cmpge_ps(_mm_load_ps(n.hiy), ly))),
        _mm_and_ps(_mm_cmple_ps(_mm_load_ps(n.loz), uz), _mm_cmpge_ps(_mm_load_ps(n.hiz), lz)));
    const int mask = _mm_movemask_ps(in);
    for (int c = 0; c < 4; ++c) {
      if (!((mask >> c) & 1) || n.child[c] < 0) continue;
      if (n.count[c] == 0) {
        stack[top++] = n.child[c];
        continue;
      }
      for (int j = 0; j < n.count[c]; ++j) {
        const Item& it = items_[static_cast<std::size_t>(n.child[c] + j)];
        if (it.ptr && it.lo[0] <= hi[0] && it.hi[0] >= lo[0] && it.lo[1] <= hi[1] && it.hi[1] >= lo[1] &&
            it.lo[2] <= hi[2] && it.hi[2] >= lo[2])
          onItem(it.ptr);
      }
    }
  }
}

}  // namespace engine
