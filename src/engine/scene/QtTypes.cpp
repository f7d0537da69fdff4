/*
 * Answers whether an object is of one of Qt's QML types by comparing meta objects. One QML
 * document is instantiated, the meta object of each element is read, and the results go into a
 * table indexed by Type. Is looks types up through Meta, which fills the table on first use once
 * an engine exists.
 */
#include "engine/scene/QtTypes.h"

#include "engine/scene/Templates.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlListReference>

#include <array>
#include <memory>

namespace {

// Counts on Text staying the last enumerator, as the table is indexed by the enum's value.
constexpr int TypeCount = int(QtTypes::Type::Text) + 1;
/// The instances made, in the order of the list below.
constexpr std::size_t MadeCount = 19;

/// The nearest class that both `a` and `b` are of.
const QMetaObject* Common(const QMetaObject* a, const QMetaObject* b)
{
    for (const QMetaObject* at = a; at; at = at->superClass())
        if (b->inherits(at))
            return at;
    return nullptr;
}

std::array<const QMetaObject*, TypeCount> Made()
{
    // The instances die on return while their meta objects are kept, so the elements must stay
    // bare: a property declared on one would give it a meta object of its own.
    QQmlComponent component(&Templates::Engine());
    component.setData(
        "import QtQuick\n"
        "QtObject {\n"
        "    property list<QtObject> types: [\n"
        "        ListView {}, GridView {}, PathView {}, TableView {}, Loader {}, TextInput {}, TextEdit {},\n"
        "        Repeater {}, ShaderEffectSource {}, Timer {}, NumberAnimation {}, PauseAnimation {},\n"
        "        SequentialAnimation {}, ParallelAnimation {}, Connections {}, Behavior {}, Transition {},\n"
        "        Flickable {}, Text {}\n"
        "    ]\n"
        "}\n",
        QUrl("qrc:/lettaro/QtTypes.qml"));
    const std::unique_ptr<QObject> made(component.create());
    if (!made)
        qFatal("Qt's QML types are missing: %s", qPrintable(component.errorString()));
    const QQmlListReference types(made.get(), "types");
    std::array<const QMetaObject*, MadeCount> meta{};
    for (qsizetype i = 0; i < types.count() && i < qsizetype(meta.size()); ++i)
        meta[i] = types.at(i)->metaObject();
    using enum QtTypes::Type;
    std::array<const QMetaObject*, TypeCount> all{};
    // Each index is the element's place in the QML list, so both change together.
    all[int(ItemView)] = Common(meta[0], meta[1]);
    all[int(PathView)] = meta[2];
    all[int(TableView)] = meta[3];
    all[int(Loader)] = meta[4];
    all[int(TextInput)] = meta[5];
    all[int(TextEdit)] = meta[6];
    all[int(Repeater)] = meta[7];
    all[int(ShaderEffectSource)] = meta[8];
    all[int(Timer)] = meta[9];
    // NumberAnimation derives from PropertyAnimation, which PauseAnimation does not, so the walk
    // up goes on to the base of both.
    all[int(Animation)] = Common(meta[10], meta[11]);
    all[int(AnimationGroup)] = Common(meta[12], meta[13]);
    all[int(SequentialAnimation)] = meta[12];
    all[int(Connections)] = meta[14];
    all[int(Behavior)] = meta[15];
    all[int(Transition)] = meta[16];
    all[int(Flickable)] = meta[17];
    all[int(Text)] = meta[18];
    return all;
}

std::array<const QMetaObject*, TypeCount> all{};
bool taken = false;

} // namespace

bool QtTypes::Is(const QObject* object, Type type)
{
    const QMetaObject* meta = Meta(type);
    return object && meta && object->metaObject()->inherits(meta);
}

const QMetaObject* QtTypes::Meta(Type type)
{
    // Before any engine is made no object is of Qt's QML types, and asking makes none.
    if (!taken && Templates::IsEngineMade())
        Take();
    return all[int(type)];
}

// The flag is set before Made runs, so the nested call returns at once.
void QtTypes::Take()
{
    // The engine takes them as it is made, which making them asks for.
    if (std::exchange(taken, true))
        return;
    all = Made();
}
