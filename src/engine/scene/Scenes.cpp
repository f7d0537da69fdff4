#include "engine/scene/Scenes.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Node.h"
#include "engine/scene/ScriptHeap.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace {

QString activeName;
QPointer<QQuickItem> active;
std::shared_ptr<SceneLoad> pending;
/// A scene made ahead of its load, and its name.
QString preparedName;
std::unique_ptr<Templates::Incubation> prepared;
double preparedShare = Templates::Incubation::FrameShare;
bool tidyUp = false;

QString TemplateOf(const QString& scene)
{
    return "scenes/" + scene + "Scene";
}

/// A scene made for another load than this one will not be wanted.
void DropPreparedUnless(const QString& name)
{
    if (preparedName != name) {
        preparedName.clear();
        prepared.reset();
    }
}

} // namespace

void Scenes::Load(const QString& name)
{
    Templates::Preload(TemplateOf(name));
    DropPreparedUnless(name);
    pending = std::make_shared<SceneLoad>(SceneLoad{.name = name});
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(const QString& name, bool allowActivation)
{
    Templates::Preload(TemplateOf(name));
    DropPreparedUnless(name);
    return pending = std::make_shared<SceneLoad>(SceneLoad{name, allowActivation});
}

void Scenes::Prepare(const QString& name, double share)
{
    preparedShare = share;
    if (preparedName == name)
        return;
    Templates::Preload(TemplateOf(name));
    prepared.reset();
    preparedName = name;
}

bool Scenes::IsPreparing()
{
    return !preparedName.isEmpty() && (!prepared || !prepared->IsReady());
}

QString Scenes::ActiveName()
{
    return activeName;
}

QQuickItem* Scenes::Active()
{
    return active;
}

Event<QString, QString>& Scenes::OnActiveSceneChanged()
{
    static Event<QString, QString> event;
    return event;
}

void Scenes::Update()
{
    // What the last scene held goes back once the last of it is deleted, in the first quiet frame after rather than
    // in the new scene's opening: its script objects, and the heap it freed, so that the game does not grow from
    // scene to scene.
    if (tidyUp && !Lifecycle::IsAnyBuried()) {
        tidyUp = false;
        ScriptHeap::CollectSoon();
    }
    QQuickItem* layer = Stage::At(Layer::Scene);
    // A scene asked for ahead is made once its template is compiled, a little each frame. A frame never compiles
    // one: it waits for the background's (on the virtual clock the next frame finds it compiled).
    if (!preparedName.isEmpty() && !prepared && !Templates::Preload(TemplateOf(preparedName))->isLoading())
        prepared = std::make_unique<Templates::Incubation>(Templates::Load(TemplateOf(preparedName)), layer->size());
    if (prepared && (!pending || !pending->allowActivation))
        prepared->Continue(preparedShare);
    if (!pending)
        return;
    pending->isLoaded = pending->isLoaded || !Templates::Preload(TemplateOf(pending->name))->isLoading();
    if (!pending->isLoaded || !pending->allowActivation)
        return;

    const auto load = std::exchange(pending, nullptr);
    QQmlComponent* source = Templates::Load(TemplateOf(load->name));
    const auto made = preparedName == load->name ? std::exchange(prepared, nullptr) : nullptr;
    preparedName.clear();
    prepared.reset();
    // The scene that leaves is taken off the window whole and deleted over the frames after.
    while (!layer->childItems().isEmpty())
        Lifecycle::Leave(layer->childItems().last());

    const QString previous = std::exchange(activeName, load->name);
    active = made ? made->Take(layer) : Templates::Instantiate(source, layer);
    load->isDone = true;
    tidyUp = true;
    OnActiveSceneChanged().Raise(previous, activeName);
}

void Scenes::Close()
{
    pending.reset();
    preparedName.clear();
    prepared.reset();
}
