/*
 * Finds or makes the one node of a type and keeps it in the slot's `instance`. When none is held,
 * the nodes that Lifecycle lists are filtered with the caller's type test, and only if none
 * matches is one made, from a template if it exists, else by the caller's factory. Once Destroyed
 * has marked the slot as quitting, FindOrCreate returns null.
 */
#include "engine/scene/Singleton.h"

#include "engine/core/Log.h"
#include "engine/scene/Items.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"

#include <cxxabi.h>

namespace {

QString FullName(const std::type_info& type)
{
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      free);
    return name.get();
}

} // namespace

Node* detail::SingletonSlot::FindOrCreate(const std::type_info& type, Test isOfType, Factory create)
{
    const QString name = FullName(type);
    if (applicationIsQuitting) {
        Log::Warning("[Singleton] Instance '{0}' already destroyed on application quit. Won't create again - returning "
                     "null.",
                     name);
        return nullptr;
    }
    const std::lock_guard guard(Lock);
    if (instance)
        return instance;

    auto found = Lifecycle::All();
    found.removeIf([&](Node* node) { return !node || !isOfType(node); });
    if (found.size() > 1) {
        Log::Error("[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening "
                   "the scene might fix it.");
        return instance = found.first();
    }
    if (found.size() == 1) {
        instance = found.first();
        Log::Info("[Singleton] Using instance already created: {0}", instance->objectName());
        // Under the scene layer the node would leave with the scene at the next change, so it
        // moves to the managers' layer; one with another parent stays put.
        if (!instance->parentItem() || Stage::At(Layer::Scene)->isAncestorOf(instance))
            SetParent(instance, Stage::At(Layer::Managers));
        return instance;
    }

    const Lifecycle::Birth birth;
    // Templates go by the unqualified name: "MatchMain::Controller" looks for "Controller".
    const QString templateName = name.section("::", -1);
    instance =
        Templates::Exists(templateName) ? Templates::Create<Node>(templateName, Stage::At(Layer::Managers)) : create();
    if (!instance->parentItem())
        SetParent(instance, Stage::At(Layer::Managers));
    instance->setObjectName("(singleton) " + name);
    return instance;
}

void detail::SingletonSlot::Destroyed(const Node* node)
{
    // The end of a duplicate leaves the held instance in use.
    if (instance && instance != node)
        return;
    applicationIsQuitting = true;
    instance = nullptr;
}
