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
/// The pending scene, made ahead of its activation.
std::unique_ptr<Templates::Incubation> prepared;
bool tidyUp = false;

/// How much of a frame the making of a held-back scene may take.
constexpr double PrepareSeconds = 0.005;

QString TemplateOf(const QString& scene)
{
    return "scenes/" + scene + "Scene";
}

} // namespace

void Scenes::Load(const QString& name)
{
    prepared.reset();
    pending = std::make_shared<SceneLoad>(SceneLoad{.name = name, .isLoaded = true});
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(const QString& name, bool allowActivation)
{
    Templates::Preload(TemplateOf(name));
    prepared.reset();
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
    if (!pending->isLoaded)
        return;
    QQuickItem* layer = Stage::At(Layer::Scene);
    if (!pending->allowActivation) {
        if (pending->prepare && !prepared)
            prepared =
                std::make_unique<Templates::Incubation>(Templates::Load(TemplateOf(pending->name)), layer->size());
        if (prepared)
            prepared->Continue(PrepareSeconds);
        return;
    }

    const auto load = std::exchange(pending, nullptr);
    QQmlComponent* source = Templates::Load(TemplateOf(load->name));
    const auto made = std::exchange(prepared, nullptr);
    while (!layer->childItems().isEmpty())
        DestroyImmediately(layer->childItems().last());

    const QString previous = std::exchange(activeName, load->name);
    active = made ? made->Take(layer) : Templates::Instantiate(source, layer);
    load->isDone = true;
    tidyUp = true;
    OnActiveSceneChanged().Raise(previous, activeName);
}
