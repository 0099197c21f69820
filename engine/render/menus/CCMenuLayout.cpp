// Laying a menu's items out in a line or a grid.

#include <algorithm>
#include <span>

#include "engine/core/director/CCDirector.h"
#include "engine/render/menus/CCMenu.h"

namespace tib {
namespace {

constexpr int gap = 5;
constexpr int wideGap = 10;

/// The items of one row or column of a grid.
using Line = std::vector<CCNode*>;

/// Empty unless the counts cover the items exactly.
std::vector<Line> splitIntoLines(const CCNode& menu, const std::vector<size_t>& counts) {
  std::vector<Line> lines;
  size_t next = 0;
  for (const size_t count : counts) {
    if (count == 0 || count > menu.childCount() - next) return {};
    Line& line = lines.emplace_back();
    while (line.size() < count) line.push_back(menu.childAt(next++));
  }
  if (next != menu.childCount()) return {};
  return lines;
}

/// In whole points.
int64_t largest(const Line& line, double Size::*dimension) {
  int64_t result = 0;
  for (const CCNode* item : line)
    result = std::max<int64_t>(result, truncated(item->contentSize().*dimension));
  return result;
}

/// In whole points.
int64_t stackedHeight(const Line& column) {
  int64_t height = -gap;
  for (const CCNode* item : column) {
    height = truncated(static_cast<double>(height) + item->contentSize().height + gap);
  }
  return height;
}

/// Centres the items along `direction`, on which each takes up `extent(item)`.
void alignInLine(const CCNode& menu, Point direction, float padding, auto&& extent) {
  double total = -padding;
  for (size_t i = 0; i < menu.childCount(); ++i) total += extent(*menu.childAt(i)) + padding;
  double start = -total / 2;
  for (size_t i = 0; i < menu.childCount(); ++i) {
    CCNode& item = *menu.childAt(i);
    item.setPosition(direction * (start + extent(item) / 2));
    start += extent(item) + padding;
  }
}

}  // namespace

void CCMenu::alignItemsVerticallyWithPadding(float padding) {
  alignInLine(*this, {0, -1}, padding,
              [](const CCNode& item) { return item.contentSize().height * item.scaleY(); });
}

void CCMenu::alignItemsHorizontallyWithPadding(float padding) {
  alignInLine(*this, {1, 0}, padding,
              [](const CCNode& item) { return item.contentSize().width * item.scaleX(); });
}

void CCMenu::alignItemsInColumns(const std::vector<size_t>& itemsPerRow) {
  const std::vector<Line> rows = splitIntoLines(*this, itemsPerRow);
  int64_t height = -gap;
  for (const Line& row : rows) height += largest(row, &Size::height) + gap;

  const double windowWidth = CCDirector::sharedDirector()->winSize().width;
  int64_t top = height / 2;
  for (const Line& row : rows) {
    const double step = windowWidth / static_cast<double>(row.size() + 1);
    double x = step;
    for (CCNode* item : row) {
      item->setPosition({x - windowWidth / 2, static_cast<double>(top) - item->contentSize().height / 2});
      x += step;
    }
    top -= largest(row, &Size::height) + gap;
  }
}

void CCMenu::alignItemsInRows(const std::vector<size_t>& itemsPerColumn) {
  const std::vector<Line> columns = splitIntoLines(*this, itemsPerColumn);
  // The grid is measured with the one gap and laid out with the other, on both axes.
  int64_t width = -wideGap;
  for (const Line& column : columns) width += largest(column, &Size::width) + wideGap;

  int64_t left = -(width / 2);
  for (const Line& column : columns) {
    const int64_t columnWidth = largest(column, &Size::width);
    double y = static_cast<double>(stackedHeight(column)) / 2;
    for (CCNode* item : column) {
      item->setPosition({static_cast<double>(left + columnWidth / 2), y});
      y -= item->contentSize().height + wideGap;
    }
    left += columnWidth + gap;
  }
}

}  // namespace tib
