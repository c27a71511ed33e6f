/*
 * Passes one library to the four template families in turn; castles instantiate their defenders by
 * name, so the warriors' registration must stay among them.
 */
#include "content/templates/GameTemplates.h"

#include "content/templates/CastleTemplates.h"
#include "content/templates/CellTemplates.h"
#include "content/templates/EffectTemplates.h"
#include "content/templates/WarriorTemplates.h"

namespace Content::Templates {

void RegisterGameTemplates(Engine::TemplateLibrary& templates) {
  RegisterWarriorTemplates(templates);
  RegisterCellTemplates(templates);
  RegisterEffectTemplates(templates);
  RegisterCastleTemplates(templates);
}

}  // namespace Content::Templates
