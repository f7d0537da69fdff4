/*
 * Holds the parts of the Singleton template that need no class parameter. Instance() first gets an
 * object here, then looks for the module on it and its direct children, and last has it tagged and
 * moved out of the scene.
 */
#include "foundation/ui/modules/Singleton.h"

#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"

#include <cxxabi.h>

#include <memory>

QString Utils::detail::SimpleTypeName(const std::type_info& type)
{
    // The demangler allocates with malloc, hence `free` as the deleter. It gives null on failure,
    // and the raw type name is used instead.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      free);
    // "Utils::Shop" becomes "Shop"; a name without "::" stays whole.
    return QString(name ? name.get() : type.name()).section("::", -1);
}

QQuickItem* Utils::detail::FindOrCreateModuleObject(const QString& tag, const QString& templateName)
{
    if (QQuickItem* found = FindWithTag(tag))
        return found;
    if (!Templates::Exists(templateName))
        throw SingletonException("The prefab could not be found. The module can not run.");
    return Templates::Create(templateName, Stage::At(Layer::Managers));
}

void Utils::detail::ThrowMissingComponent(const QString& typeName)
{
    throw SingletonException("The '" + typeName +
                             "' component script is missing from the prefab, make sure you have not modified the "
                             "prefab");
}

void Utils::detail::SetUpModuleObject(Node* node, const QString& tag)
{
    node->SetTag(tag);
    node->setObjectName(tag);
    // Only the scene is replaced by a scene load.
    if (!node->parentItem() || Stage::At(Layer::Scene)->isAncestorOf(node))
        SetParent(node, Stage::At(Layer::Managers));
}
