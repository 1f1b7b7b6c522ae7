/*
 * Measures and places children in a grid of equal cells. Totals reports the size wanted on an
 * axis, and SetLayout does the placing: its horizontal pass only sizes the cells, its vertical
 * pass works out columns and rows and sets the final positions. Without a fixed count both lean on
 * FlexibleColumns, which reads the current width, so the width must be settled before the vertical
 * axis is handled.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/LayoutHash.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Rounds up, so a partly filled line counts: 7 children in lines of 3 need 3 lines.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : a; }
}  // namespace

// A new field that affects the layout must be added here, or changing it leaves the hash the same.
std::uint64_t GridLayoutGroup::SettingsHash() const {
  detail::LayoutHash h;
  h.Add(LayoutGroup::SettingsHash());
  h.Add(cellSize.x);
  h.Add(cellSize.y);
  h.Add(spacing.x);
  h.Add(spacing.y);
  h.Add(static_cast<int>(startCorner));
  h.Add(static_cast<int>(startAxis));
  h.Add(static_cast<int>(constraint));
  h.Add(constraintCount);
  return h.value;
}

int GridLayoutGroup::FlexibleColumns(int childCount) const {
  const float width = rectTransform().rect().width;
  const float step = cellSize.x + spacing.x;
  if (step <= 0) return std::max(1, childCount);
  // A row has one gap fewer than cells, so one spacing is added before dividing: width 320 without
  // padding, cells of 100 and spacing 10 give 330 / 110 = 3. The 0.001 keeps float error from
  // rounding an exact fit down to 2.
  return std::max(1, static_cast<int>(std::floor((width - static_cast<float>(padding.horizontal()) + spacing.x + 0.001f) / step)));
}

LayoutGroup::Sizes GridLayoutGroup::Totals(int axis) const {
  const int n = static_cast<int>(RectChildren().size());
  const int count = std::max(1, constraintCount);
  Sizes s;
  if (axis == 0) {
    int minColumns = 1, preferredColumns = 1;
    if (constraint == Constraint::FixedColumnCount) {
      minColumns = preferredColumns = count;
    } else if (constraint == Constraint::FixedRowCount) {
      minColumns = preferredColumns = CeilDiv(n, count);
    } else {
      // Prefers a roughly square grid: 10 children ask for 4 columns, while the minimum stays at
      // 1.
      preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    auto width = [&](int columns) {
      return static_cast<float>(padding.horizontal()) + (cellSize.x + spacing.x) * static_cast<float>(columns) - spacing.x;
    };
    s.min = width(minColumns);
    s.preferred = std::max(s.min, width(preferredColumns));
    s.flexible = -1;
    return s;
  }
  int rows;
  if (constraint == Constraint::FixedColumnCount) rows = CeilDiv(n, count);
  else if (constraint == Constraint::FixedRowCount) rows = count;
  else rows = CeilDiv(n, FlexibleColumns(n));
  s.min = s.preferred = static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y;
  s.flexible = -1;
  return s;
}

void GridLayoutGroup::SetLayout(int axis) {
  const auto& children = RectChildren();
  const int n = static_cast<int>(children.size());
  // The clamps below need an upper bound of at least 1.
  if (n == 0) return;
  if (axis == 0) {
    // Cell sizes are set with the horizontal pass, positions with the vertical one.
    for (RectTransform* c : children) {
      SetChildAlongAxis(*c, 0, 0, cellSize.x);
      SetChildAlongAxis(*c, 1, 0, cellSize.y);
    }
    return;
  }
  const Vector2 size = rectTransform().rect().size();
  const int count = std::max(1, constraintCount);
  int cellsX, cellsY;
  if (constraint == Constraint::FixedColumnCount) {
    cellsX = count;
    cellsY = CeilDiv(n, cellsX);
  } else if (constraint == Constraint::FixedRowCount) {
    cellsY = count;
    cellsX = CeilDiv(n, cellsY);
  } else {
    cellsX = FlexibleColumns(n);
    const float stepY = cellSize.y + spacing.y;
    cellsY = stepY <= 0 ? n
                        : std::max(1, static_cast<int>(std::floor(
                                          (size.y - static_cast<float>(padding.vertical()) + spacing.y + 0.001f) / stepY)));
  }
  // Relies on the order of Corner: odd values are the right-hand corners, and values from 2 up are
  // the lower ones.
  const int cornerX = static_cast<int>(startCorner) % 2;
  const int cornerY = static_cast<int>(startCorner) / 2;
  int perMain, actualX, actualY;
  if (startAxis == Axis::Horizontal) {
    perMain = cellsX;
    // Counts only the columns and rows the children can fill, so the block is aligned by its used
    // size: 2 children in 5 columns take up 2.
    actualX = std::clamp(cellsX, 1, n);
    actualY = std::clamp(cellsY, 1, CeilDiv(n, perMain));
  } else {
    perMain = cellsY;
    actualY = std::clamp(cellsY, 1, n);
    actualX = std::clamp(cellsX, 1, CeilDiv(n, perMain));
  }
  const Vector2 required(static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                         static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y);
  const Vector2 start(StartOffset(0, required.x), StartOffset(1, required.y));
  for (int i = 0; i < n; ++i) {
    int px, py;
    if (startAxis == Axis::Horizontal) {
      px = i % perMain;
      py = i / perMain;
    } else {
      px = i / perMain;
      py = i % perMain;
    }
    // Mirrors the index within the used columns: with 3 of them, column 0 becomes 2.
    if (cornerX == 1) px = actualX - 1 - px;
    if (cornerY == 1) py = actualY - 1 - py;
    SetChildAlongAxis(*children[static_cast<size_t>(i)], 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(px),
                      cellSize.x);
    SetChildAlongAxis(*children[static_cast<size_t>(i)], 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(py),
                      cellSize.y);
  }
}

}  // namespace engine
