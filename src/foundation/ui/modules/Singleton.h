#pragma once

#include "engine/core/Faults.h"
#include "engine/scene/Node.h"

#include <typeinfo>

namespace Utils {

/// Why a module cannot start.
class SingletonException : public Exception {
public:
    using Exception::Exception;
};

namespace detail {

/// The class's own name, without its namespaces.
QString SimpleTypeName(const std::type_info& type);

/// The object tagged `tag`, else a copy of the template `templateName`; throws SingletonException without one.
QQuickItem* FindOrCreateModuleObject(const QString& tag, const QString& templateName);
[[noreturn]] void ThrowMissingComponent(const QString& typeName);
/// Tags and names the node, and keeps it across scene loads.
void SetUpModuleObject(Node* node, const QString& tag);

} // namespace detail

/// The base of a module that lives once per process on a node kept across scene loads. Unlike the engine's
/// Singleton it comes back: once its node is destroyed, the next Instance() finds or creates it again. It is found
/// by its tag, "Core-" and the class's name, or else made from the template named after the class, which must
/// exist. A second copy, say in a later scene, destroys itself as it is created.
template <class T>
class Singleton : public Node {
public:
    static const QString& LogTag()
    {
        static const QString tag = detail::SimpleTypeName(typeid(T));
        return tag;
    }
    static const QString& GoTag()
    {
        static const QString tag = "Core-" + LogTag();
        return tag;
    }

    /// Throws SingletonException when the module's template is missing or lacks the module.
    static T* Instance()
    {
        if (!_instance) {
            QQuickItem* object = detail::FindOrCreateModuleObject(GoTag(), LogTag());
            T* module = dynamic_cast<T*>(object);
            for (QQuickItem* child : object->childItems())
                module = module ? module : dynamic_cast<T*>(child);
            if (!module)
                detail::ThrowMissingComponent(LogTag());
            _instance = module;
        }
        SetUp();
        return _instance;
    }

protected:
    /// The creation handler.
    void OnCreate() override
    {
        DisableGO();
        if (_instance && _instance != this) {
            _isSecondaryCopy = true;
            Destroy(this);
            return;
        }
        _instance = static_cast<T*>(this);
        SetUp();
    }

    void OnDestroy() override
    {
        if (!_isSecondaryCopy && (!_instance || _instance == this))
            DisposeOriginal();
    }

    /// Forgets the module; an override calls this one.
    virtual void DisposeOriginal()
    {
        _setupComplete = false;
        _instance = nullptr;
    }

    virtual void EnableGO() {}
    virtual void DisableGO() {}

private:
    static void SetUp()
    {
        if (std::exchange(_setupComplete, true))
            return;
        detail::SetUpModuleObject(_instance, GoTag());
    }

    static inline QPointer<T> _instance;
    static inline bool _setupComplete = false;
    bool _isSecondaryCopy = false;
};

} // namespace Utils
