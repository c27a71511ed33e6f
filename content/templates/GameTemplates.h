#pragma once
// Registers every template family the scenes instantiate.
namespace Engine {
class TemplateLibrary;
}

namespace Content::Templates {

void RegisterGameTemplates(Engine::TemplateLibrary& templates);

}  // namespace Content::Templates
