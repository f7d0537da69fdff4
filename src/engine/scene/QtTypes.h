#pragma once

#include <QMetaObject>

class QObject;

/// Qt's own QML types that the engine asks about, told by their meta objects, which are taken once from instances of
/// the types as the engine is made: the classes behind them are Qt's own, and an object is told by what it is made
/// from, never by a class's name.
namespace QtTypes {

enum class Type {
    /// What ListView and GridView are made from.
    ItemView,
    PathView,
    TableView,
    Loader,
    TextInput,
    TextEdit,
    Repeater,
    ShaderEffectSource,
    Timer,
    /// What every animation is made from.
    Animation,
    /// What SequentialAnimation and ParallelAnimation are made from.
    AnimationGroup,
    SequentialAnimation,
    Connections,
    Behavior,
    Transition,
    Flickable,
    Text,
};

/// Whether `object` is of that type, or of one made from it. Before any engine is made, nothing is.
bool Is(const QObject* object, Type type);
/// Null before any engine is made.
const QMetaObject* Meta(Type type);
/// Takes the meta objects from the engine, once; later calls do nothing.
void Take();

} // namespace QtTypes
