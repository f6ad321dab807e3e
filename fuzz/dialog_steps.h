// What a fuzzed person does in a plug-in's dialogs: steps that touch only the controls a person
// can reach, and the close that leaves no dialog unanswered.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "harness.h"
#include "plat/ui/test.h"

namespace fuzz {

// `inner` on control `id` (of the dialog, or of a page inside it) when it exists, is shown and is
// enabled; else nothing, instead of failing the run.
plat::ui::test::Step OnReachable(int32_t id, plat::ui::test::Step inner);
// Picks entry `index` of a reachable combo that has one.
plat::ui::test::Step PickReachable(int32_t id, int32_t index);
// Selects tab `index` of a reachable tab control that has it (a page of an embedded property sheet
// through its tab control, plat::ui::ID_SHEET_TAB_CONTROL).
plat::ui::test::Step TabReachable(int32_t id, int32_t index);
// Clicks a cell of a reachable list view that has it.
plat::ui::test::Step CellReachable(int32_t listId, int32_t row, int32_t column);
// The host re-entering the plug-in while a dialog is up: `verb` with `key` on the played handle.
plat::ui::test::Step HostVerb(const Target& target, const std::string& verb, const std::string& key);
// OK or Cancel as the input says, each only when it can be pressed, then Cancel and OK for a
// dialog still open.
void Close(std::vector<plat::ui::test::Step>& steps, Input& in);

}  // namespace fuzz
