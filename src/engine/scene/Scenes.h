#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Templates.h"

#include <QQuickItem>

/// A scene that is loading in the background.
struct SceneLoad {
    QString name;
    /// While false, the loaded scene is held back.
    bool allowActivation = true;
    bool isLoaded = false;
    /// It is now the active scene.
    bool isDone = false;
};

/// One scene fills Layer::Scene at a time. The scene "Default" is the template "scenes/DefaultScene".
namespace Scenes {

/// Replaces the scene at the start of the next frame in which its template is compiled (on the virtual clock, the
/// next frame). A later load takes the place of one that has not happened.
void Load(const QString& name);
std::shared_ptr<SceneLoad> LoadInBackground(const QString& name, bool allowActivation = true);
/// Makes the scene a little each frame, ahead of a load of it that is likely to come, so that it then shows within a
/// short frame. Its nodes get no calls until then. Ask once what it reads as it is made is in place. A load of
/// another scene drops it. `share` is how much of each frame goes to making it, for a scene that has many frames to
/// be made in.
void Prepare(const QString& name, double share = Templates::Incubation::FrameShare);
/// A scene asked for by Prepare is not yet made whole, so that what is made ahead after it can wait its turn.
bool IsPreparing();

QString ActiveName();
QQuickItem* Active();
/// The old and new names. The new scene has had OnCreate and OnEnable, and not yet OnStart.
Event<QString, QString>& OnActiveSceneChanged();

/// For the frame loop.
void Update();
/// For shutting down, before the templates go: drops the load that waits and a scene made ahead.
void Close();

} // namespace Scenes
