#pragma once

#include "engine/core/Faults.h"

#include <QQuickItem>
#include <QVariantMap>

#include <cstdint>

class QQmlComponent;
class QQmlEngine;
class QQmlIncubator;

/// Makes items from QML files. File names are unique across src/, so a template's path is its name with as many of
/// its last folders as you like: "GenericMessage" or "popups/GenericMessage".
namespace Templates {

bool Exists(const QString& path);
/// The full path of every template, kit aside.
QStringList All();
/// Compiled on first use, at once, also when a preload of it is under way. Throws when it is missing or broken.
QQmlComponent* Load(const QString& path);
/// Starts compiling in the background; a frame that needs it waits for it while it `isLoading`. On the virtual clock
/// the next frame finds it compiled.
QQmlComponent* Preload(const QString& path);
/// The templates that Load compiled on the main thread, as their paths below src/, for the tests.
QStringList CompiledAtOnce();

/// A copy under `parent`, which owns it. Its nodes have had OnCreate and OnEnable. Throws when it cannot be made.
QQuickItem* Instantiate(QQmlComponent* source, QQuickItem* parent, const QVariantMap& properties = {});

/// `source` is a template's path, or a `Component { }` that a template assigned to a QQmlComponent* property.
template <class T = QQuickItem, class Source>
T* Create(const Source& source, QQuickItem* parent, const QVariantMap& properties = {})
{
    QQuickItem* item = nullptr;
    if constexpr (std::is_convertible_v<Source, QQmlComponent*>)
        item = Instantiate(source, parent, properties);
    else
        item = Instantiate(Load(source), parent, properties);
    Require(dynamic_cast<T*>(item), "The template's root must be of the class asked for");
    return dynamic_cast<T*>(item);
}

/// A template made a little at a time while the frames go on, for an item that must then appear within one short
/// frame. It is made at a size, hidden and off the stage, and its nodes wait with no calls until Take.
class Incubation {
public:
    /// How much of a frame to give it when the frame has other work.
    static constexpr double FrameShare = 0.005;
    /// On the virtual clock: enough frames of FrameShare for a home view or a scene, so that Take has little left.
    static constexpr int VirtualFrames = 8;

    Incubation(QQmlComponent* source, QSizeF size);
    ~Incubation();
    Incubation(const Incubation&) = delete;
    Incubation& operator=(const Incubation&) = delete;

    /// Makes more of it, for about this long.
    void Continue(double seconds = FrameShare);
    /// All of it is made, or it failed; Take then takes no time to make it. On the virtual clock it is ready after
    /// VirtualFrames calls of Continue however fast the machine is, so that a run plays the same; Take makes what is
    /// left.
    bool IsReady() const;
    /// Finishes what is left and puts it under `parent`; its nodes have had OnCreate and OnEnable. Once only.
    /// Throws when it cannot be made.
    QQuickItem* Take(QQuickItem* parent);

private:
    QString _name;
    std::unique_ptr<QQuickItem> _holder;
    std::unique_ptr<QQmlIncubator> _incubator;
    int _continued = 0;
};

QQmlEngine& Engine();
/// Whether Engine has been made, for what must not make it.
bool IsEngineMade();
/// How many times a template has been made, or made further, so far: a frame that changes it opened something.
std::uint64_t Made();
/// For shutting down, once every item is gone.
void Unload();

} // namespace Templates
