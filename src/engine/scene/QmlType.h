#pragma once

#include "engine/core/Faults.h"

#include <QtQml/qqml.h>

/// Lets templates use a class, under `import Lettaro`. Write it once, at the top of the class's .cpp.
/// A class in a namespace needs a name of its own: QML_TYPE(MatchMain::Controller, "MatchSceneController").
#define QML_TYPE(Class, ...) QML_TYPE_AT(__LINE__, Class, __VA_OPT__(__VA_ARGS__, ) #Class)
#define QML_TYPE_AT(Line, ...) QML_TYPE_NAMED(Line, __VA_ARGS__)
#define QML_TYPE_NAMED(Line, Class, Name, ...)                                                                         \
    [[maybe_unused]] static const int qmlType##Line = detail::RegisterQmlType<Class>(Name);

namespace detail {

/// Every call from a template passes through qt_metacall, and an exception must not unwind through Qt.
template <class T>
class GuardedForQml : public T {
public:
    int qt_metacall(QMetaObject::Call call, int id, void** arguments) override
    {
        int remaining = -1;
        Guard([&] { remaining = T::qt_metacall(call, id, arguments); });
        return remaining;
    }
};

/// As qmlRegisterType, but the objects are made guarded.
template <class T>
int RegisterQmlType(const char* name)
{
    using namespace QQmlPrivate;
    RegisterType type{};
    type.structVersion = 1;
    type.typeId = QmlMetaType<T>::self();
    type.listId = QmlMetaType<T>::list();
    type.objectSize = sizeof(GuardedForQml<T>);
    type.create = Constructors<GuardedForQml<T>>::createInto;
    type.uri = "Lettaro";
    type.version = QTypeRevision::fromVersion(1, 0);
    type.elementName = name;
    type.metaObject = &T::staticMetaObject;
    type.parserStatusCast = StaticCastSelector<T, QQmlParserStatus>::cast();
    type.valueSourceCast = type.valueInterceptorCast = type.finalizerCast = -1;
    type.revision = QTypeRevision::zero();
    return qmlregister(TypeRegistration, &type);
}

} // namespace detail
