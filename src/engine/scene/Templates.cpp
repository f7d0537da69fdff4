#include "engine/scene/Templates.h"

#include "engine/assets/Fonts.h"
#include "engine/assets/Pictures.h"
#include "engine/core/Activity.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/scene/Items.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/QtTypes.h"
#include "engine/scene/ScriptHeap.h"

#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlIncubator>

#include <optional>

namespace {

struct Entry {
    QString module;
    QString path; ///< below src/, without ".qml"
    QPointer<QQmlComponent> component;
};

/// The build compiles the kit and the templates into the program, where they are found under this folder.
const QString modules = "qrc:/qt/qml/";
QPointer<QQmlEngine> engine;
/// Runs the engine's incubations when Incubation asks it to, and no other time.
std::unique_ptr<QQmlIncubationController> incubation;
std::uint64_t made = 0;

/// Makes a template under a holder that is off the stage.
class HeldIncubator : public QQmlIncubator {
public:
    explicit HeldIncubator(QQuickItem* holder) : QQmlIncubator(Asynchronous), _holder(holder) {}

protected:
    void setInitialState(QObject* object) override
    {
        if (auto* item = qobject_cast<QQuickItem*>(object))
            SetParent(item, _holder);
    }

private:
    QQuickItem* _holder;
};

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

/// The templates that a load had to compile on the main thread, for the tests.
QStringList compiledAtOnce;

/// Under test no frame passes while a template compiles in the background, as for any worker, so that the next
/// frame finds it compiled whatever the machine.
void HoldWhileLoading(QQmlComponent* component)
{
    if (!component->isLoading())
        return;
    auto busy = std::make_shared<std::optional<Activity>>(std::in_place);
    QObject::connect(component, &QQmlComponent::statusChanged, component, [busy](QQmlComponent::Status status) {
        if (status != QQmlComponent::Loading)
            busy->reset();
    });
}

QQmlComponent* Compile(const QString& path, QQmlComponent::CompilationMode mode)
{
    if (!Templates::Exists(path))
        throw Exception("There is no template " + path);
    Entry& entry = entries()[NameOf(path)];
    // Asking again without waiting in the background finishes a load that is under way.
    if (!entry.component || (entry.component->isLoading() && mode == QQmlComponent::PreferSynchronous)) {
        const QUrl file(modules + entry.module + '/' + NameOf(path) + ".qml");
        entry.component = new QQmlComponent(&Templates::Engine(), file, mode, &Templates::Engine());
        if (mode == QQmlComponent::PreferSynchronous && compiledAtOnce.size() < 4096)
            compiledAtOnce.append(entry.path);
        HoldWhileLoading(entry.component);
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
    ++made;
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

Templates::Incubation::Incubation(QQmlComponent* source, QSizeF size)
    : _name(source->url().fileName()), _holder(std::make_unique<QQuickItem>())
{
    Require(source->isReady(), "Give a template that is compiled");
    _holder->setSize(size);
    _holder->setVisible(false);
    _incubator = std::make_unique<HeldIncubator>(_holder.get());
    const Lifecycle::Hold hold;
    source->create(*_incubator, source->creationContext() ? source->creationContext() : Engine().rootContext());
}

Templates::Incubation::~Incubation()
{
    // An abandoned one goes with its holder; one that was taken has left it.
    _incubator->clear();
    _holder.reset();
}

void Templates::Incubation::Continue(double seconds)
{
    ++_continued;
    // What a frame made tells whether it was quiet. On the virtual clock frames decide, not how far a share of time
    // went: each of the first VirtualFrames calls made some of it, and none after, however fast the machine is.
    if (Clock::IsVirtual() ? _continued <= VirtualFrames : _incubator->isLoading())
        ++made;
    if (!_incubator->isLoading())
        return;
    const Lifecycle::Hold hold;
    incubation->incubateFor(std::max(1, int(seconds * 1000)));
}

bool Templates::Incubation::IsReady() const
{
    return Clock::IsVirtual() ? _continued >= VirtualFrames : !_incubator->isLoading();
}

QQuickItem* Templates::Incubation::Take(QQuickItem* parent)
{
    Require(parent != nullptr, "Give a parent");
    ++made;
    {
        const Lifecycle::Hold hold;
        _incubator->forceCompletion();
    }
    auto* item = qobject_cast<QQuickItem*>(_incubator->object());
    if (!_incubator->isReady() || !item) {
        QStringList errors;
        for (const QQmlError& error : _incubator->errors())
            errors.append(error.toString());
        throw Exception("Cannot create " + _name + ": " + errors.join("; "));
    }
    const Lifecycle::Birth birth;
    SetParent(item, parent);
    Lifecycle::Admit(item);
    return item;
}

QQmlEngine& Templates::Engine()
{
    if (!engine) {
        Fonts::Load();
        ScriptHeap::PrepareEngine();
        engine = new QQmlEngine;
        engine->addImportPath(modules);
        Pictures::Install(*engine);
        incubation = std::make_unique<QQmlIncubationController>();
        engine->setIncubationController(incubation.get());
        QtTypes::Take();
    }
    return *engine;
}

bool Templates::IsEngineMade()
{
    return engine != nullptr;
}

QStringList Templates::CompiledAtOnce()
{
    return compiledAtOnce;
}

std::uint64_t Templates::Made()
{
    return made;
}

void Templates::Unload()
{
    // What waits to be deleted was made by the engine, and goes before it.
    Lifecycle::TakeApartAll();
    delete engine;
    incubation.reset();
    Pictures::ForgetRecent();
}
