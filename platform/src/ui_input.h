// What a person can do to a window: each action checks that the control can be reached (it
// exists, is shown and enabled) and sends the notifications of the fixed orders.
#pragma once

#include <cstdint>
#include <string>

#include "plat/ui/geometry.h"
#include "plat/ui/wnd.h"

namespace plat::ui::input {

enum class Spin { Up, Down };

void TypeText(Wnd& dialog, int32_t id, const std::u16string& text);
void Pick(Wnd& dialog, int32_t id, int32_t index);
void PickText(Wnd& dialog, int32_t id, const std::u16string& text);
void Dismiss(Wnd& dialog, int32_t id);
void SetChecked(Wnd& dialog, int32_t id, bool checked);
void Click(Wnd& dialog, int32_t id);
void PressButton(Wnd& dialog, int32_t id);
void Enter(Wnd& dialog);
void Escape(Wnd& dialog);
void CloseBox(Wnd& dialog);
void SpinButton(Wnd& dialog, int32_t id, Spin direction);
void MoveTrack(Wnd& dialog, int32_t id, int32_t pos);
void SelectTab(Wnd& dialog, int32_t id, int32_t index);
void RightClickTab(Wnd& dialog, int32_t id, int32_t index);
void ClickCell(Wnd& dialog, int32_t id, int32_t row, int32_t column);
void ScrollList(Wnd& dialog, int32_t id);
void Help(Wnd& dialog, int32_t id, const Point* screenPt);
void Hover(Wnd& dialog, int32_t id);
void DragEdge(Wnd& dialog, uint32_t edge, int32_t dx, int32_t dy);
void VScroll(Wnd& dialog, uint32_t code, int32_t thumb);
void ActivatePage(Wnd& dialog, int32_t index);

}  // namespace plat::ui::input
