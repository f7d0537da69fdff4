#pragma once

#include <QObject>
#include <QPointer>

/// What a routine, tween, subscription or callback belongs to, and ends with. Any QObject converts to one;
/// a plain class can hold a QObject member for the purpose.
class Owner {
public:
    Owner(const QObject* object) : _object(object) {}
    Owner(std::nullptr_t) = delete;
    template <class T>
    Owner(const QPointer<T>& object) : _object(object.data())
    {
    }

    /// For work that touches no object and must outlive every screen.
    static Owner Process()
    {
        static const QObject* const process = new QObject;
        return process;
    }

    /// False once the object is deleted, or once it has left though it is deleted later, which `leftTest` tells.
    bool IsAlive() const
    {
        const QObject* object = _object.data();
        return object && !(leftTest && leftTest(object));
    }
    /// For the scene, whose nodes may leave a few frames before they are deleted. Called on the main thread.
    static void TellLeftBy(bool (*test)(const QObject*)) { leftTest = test; }
    bool operator==(const Owner& other) const { return _object == other._object; }

private:
    static inline bool (*leftTest)(const QObject*) = nullptr;
    QPointer<const QObject> _object;
};
