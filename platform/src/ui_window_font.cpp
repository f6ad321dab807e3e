#include "plat/ui/window_font.h"

#include "plat/module.h"

namespace plat::ui {

FontDesc WindowFont(const Wnd& w) {
  const Wnd* dialog = &w;
  while (dialog && !dialog->IsDialog()) dialog = dialog->Parent();
  if (!dialog) return {};
  const ModuleState* module = dialog->Module();
  const res::ResourceModule* resources = module ? module->resources : CurrentResources();
  const res::DialogTemplate* t = res::FindDialog(resources, dialog->TemplateId());
  if (!t || t->fontName.empty()) return {};
  FontDesc font;
  font.face = t->fontName;
  font.size = t->fontSize;
  return font;
}

}  // namespace plat::ui
