#include "engine/scene/Templates.h"

#include "engine/assets/Fonts.h"
#include "engine/assets/Pictures.h"
#include "engine/core/Files.h"
#include "engine/scene/Items.h"
#include "engine/scene/Lifecycle.h"

#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

namespace {

struct Entry {
    QString module;
    QString path; ///< below src/, without ".qml"
    QPointer<QQmlComponent> component;
};

QPointer<QQmlEngine> engine;

QString NameOf(const QString& path)
{
    return path.section('/', -1);
}

QHash<QString, Entry>& entries()
{
    static auto byName = [] {
        QHash<QString, Entry> read;
        for (const QString& row : QString(Resources::Read("qml/index.txt")).split('\n', Qt::SkipEmptyParts)) {
            const QString path = row.section(' ', 1).chopped(4);
            read.insert(NameOf(path), {row.section(' ', 0, 0), path});
        }
        return read;
    }();
    return byName;
}

QQmlComponent* Compile(const QString& path, QQmlComponent::CompilationMode mode)
{
    if (!Templates::Exists(path))
        throw Exception("There is no template " + path);
    Entry& entry = entries()[NameOf(path)];
    // Asking again without waiting in the background finishes a load that is under way.
    if (!entry.component || (entry.component->isLoading() && mode == QQmlComponent::PreferSynchronous)) {
        const QUrl file = QUrl::fromLocalFile(Resources::Path("qml/" + entry.module + '/' + NameOf(path) + ".qml"));
        entry.component = new QQmlComponent(&Templates::Engine(), file, mode, &Templates::Engine());
    }
    return entry.component;
}

} // namespace

bool Templates::Exists(const QString& path)
{
    return ('/' + entries().value(NameOf(path)).path).endsWith('/' + path) && !path.isEmpty();
}

QStringList Templates::All()
{
    QStringList paths;
    for (const Entry& entry : std::as_const(entries()))
        if (entry.module == "Templates")
            paths.append(entry.path);
    paths.sort();
    return paths;
}

QQmlComponent* Templates::Load(const QString& path)
{
    QQmlComponent* component = Compile(path, QQmlComponent::PreferSynchronous);
    if (!component->isReady())
        throw Exception("The template " + path + " is broken: " + component->errorString());
    return component;
}

QQmlComponent* Templates::Preload(const QString& path)
{
    return Compile(path, QQmlComponent::Asynchronous);
}

QQuickItem* Templates::Instantiate(QQmlComponent* source, QQuickItem* parent, const QVariantMap& properties)
{
    Require(source && parent, "Give a template and a parent");
    const Lifecycle::Birth birth;
    QObject* object =
        source->beginCreate(source->creationContext() ? source->creationContext() : Engine().rootContext());
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item) {
        SetParent(item, parent);
        source->setInitialProperties(item, properties);
    }
    if (object)
        source->completeCreate();
    if (!item || source->isError()) {
        delete object;
        throw Exception("Cannot create " + source->url().fileName() + ": " + source->errorString());
    }
    return item;
}

QQmlEngine& Templates::Engine()
{
    if (!engine) {
        Fonts::Load();
        engine = new QQmlEngine;
        engine->addImportPath(Resources::Path("qml"));
        Pictures::Install(*engine);
    }
    return *engine;
}

void Templates::Unload()
{
    delete engine;
    Pictures::ForgetRecent();
}
