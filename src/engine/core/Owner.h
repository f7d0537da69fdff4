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

    bool IsAlive() const { return !_object.isNull(); }
    bool operator==(const Owner& other) const { return _object == other._object; }

private:
    QPointer<const QObject> _object;
};
