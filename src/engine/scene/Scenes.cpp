#include "engine/scene/Scenes.h"

#include "engine/core/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <malloc.h>

namespace {

QString activeName;
QPointer<QQuickItem> active;
std::shared_ptr<SceneLoad> pending;
bool tidyUp = false;

QString TemplateOf(const QString& scene)
{
    return "scenes/" + scene + "Scene";
}

} // namespace

void Scenes::Load(const QString& name)
{
    pending = std::make_shared<SceneLoad>(SceneLoad{.name = name, .isLoaded = true});
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(const QString& name, bool allowActivation)
{
    Templates::Preload(TemplateOf(name));
    return pending = std::make_shared<SceneLoad>(SceneLoad{name, allowActivation});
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
    // What the last scene held goes back a frame after it: its script objects, and the heap it freed, so that the
    // game does not grow from scene to scene.
    if (std::exchange(tidyUp, false)) {
        Templates::Engine().collectGarbage();
        malloc_trim(0);
    }
    if (!pending)
        return;
    // On the virtual clock loading takes no game time.
    pending->isLoaded =
        pending->isLoaded || Clock::IsVirtual() || !Templates::Preload(TemplateOf(pending->name))->isLoading();
    if (!pending->isLoaded || !pending->allowActivation)
        return;

    const auto load = std::exchange(pending, nullptr);
    QQmlComponent* source = Templates::Load(TemplateOf(load->name));
    QQuickItem* layer = Stage::At(Layer::Scene);
    while (!layer->childItems().isEmpty())
        DestroyImmediately(layer->childItems().last());

    const QString previous = std::exchange(activeName, load->name);
    active = Templates::Instantiate(source, layer);
    load->isDone = true;
    tidyUp = true;
    OnActiveSceneChanged().Raise(previous, activeName);
}
