// What a person sees of the open inputs configuration dialog: the rows of its two lists, each
// cell's text and colour at the last paint, taken by a step of the dialog's script.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plat/text.h"
#include "plat/ui/controls.h"
#include "plat/ui/test.h"
#include "plat/ui/wnd.h"
#include "sen_fixture.h"

namespace sentest {

inline constexpr uint32_t kRed = 0x0000FF;

struct ListLook {
  std::vector<std::string> headings;
  std::vector<std::vector<std::string>> cells;  // [row][column], UTF-8
  std::vector<std::vector<uint32_t>> colors;    // [row][column]

  // The row whose first cell is `name`; -1 when none is.
  int32_t RowOf(const std::string& name) const {
    for (std::size_t r = 0; r < cells.size(); ++r)
      if (!cells[r].empty() && cells[r][0] == name) return int32_t(r);
    return -1;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& row : cells) names.push_back(row.empty() ? std::string() : row[0]);
    return names;
  }
  // The last column: the commentary.
  std::string Comment(int32_t row) const { return cells.at(std::size_t(row)).back(); }
  uint32_t CommentColor(int32_t row) const { return colors.at(std::size_t(row)).back(); }
};

struct DialogLook {
  std::string title;
  ListLook measurement;
  ListLook speed;

  // The list and row of the input whose measurement label is `name`.
  const ListLook* ListHolding(const std::string& name) const {
    if (measurement.RowOf(name) >= 0) return &measurement;
    if (speed.RowOf(name) >= 0) return &speed;
    return nullptr;
  }
};

inline ListLook ReadList(plat::ui::Wnd& dialog, int32_t id) {
  ListLook view;
  plat::ui::Wnd* w = dialog.Control(id);
  if (!w) return view;
  plat::ui::ListView list(*w);
  for (const auto& c : list.Columns()) view.headings.push_back(plat::text::ToUtf8(c.caption));
  for (const auto& row : list.Cells()) {
    std::vector<std::string> cells;
    for (const auto& cell : row) cells.push_back(plat::text::ToUtf8(cell));
    view.colors.emplace_back();
    for (std::size_t c = 0; c < cells.size(); ++c)
      view.colors.back().push_back(list.CellColor(int32_t(view.cells.size()), int32_t(c)));
    view.cells.push_back(std::move(cells));
  }
  return view;
}

// A step that takes the view of the dialog into `out`.
inline plat::ui::test::Step Look(DialogLook& out) {
  return plat::ui::test::Inspect([&out](plat::ui::Wnd& dialog) {
    out.title = plat::text::ToUtf8(dialog.GetText());
    out.measurement = ReadList(dialog, kMeasurementList);
    out.speed = ReadList(dialog, kSpeedList);
  });
}

}  // namespace sentest
