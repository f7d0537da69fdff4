#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "shell/home/DefaultModel.h"
#include "shell/slides/SlideType.h"

#include <memory>

class MatchController;

class EventConfigurationBase;
class SlidesScript;
class ViewContainerScript;
struct SettingsData;

namespace Global {
class Controller;
class Model;
} // namespace Global

namespace Default {

/// Runs the home scene: picks the home tab, resumes a match that the player left by closing the game, clears stale
/// match reports, and then opens the home scene's popups one after the other. It also answers the tab bar and the
/// play button, and opens the slide of an event for the event screens.
class Controller : public Node {
    Q_OBJECT
    /// The profile header of the home screen, refreshed by RefreshProfile.
    Q_PROPERTY(QQuickItem* myProfile MEMBER _myProfile)

public:
    /// Null outside the home scene.
    static Controller* getInstance();

    Event<Model::View> OnTabClicked;
    Event<> LoadedSceneWithoutEvent;
    /// The home scene may show its popups now.
    static Event<>& OnReadyForPopups();
    bool IsReadyForPopups() const { return _isReadyForPopups; }
    bool InitializedIntoMatch() const { return _initializedIntoMatch; }

    void ShowEvent(const QString& location, bool fromHomeScreen, bool completedEvent,
                   std::shared_ptr<EventConfigurationBase> config, const QString& eventID);
    void CheckMatchReports();
    void ReadyForPopups();
    void CheckSocialLinkThenReadyForPopups(const std::shared_ptr<SettingsData>& settings);
    void TabClicked(Model::View newView);
    Q_INVOKABLE void TabClicked(int newView) { TabClicked(Model::View(newView)); }

    Q_INVOKABLE void ShowCreateGame();
    Q_INVOKABLE void ShowTilesHub();
    Q_INVOKABLE void ShowInventory();
    Q_INVOKABLE void ShowSettings();
    Q_INVOKABLE void ShowChat();
    bool ChatIsOnScreen() const;
    void RefreshProfile();
    void SetTotalGamesBadgeLevel();
    void OnSlideUnloaded(SlideType slideType);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Routine Open();
    void Init();
    bool FromEventMatch() const;

    Model* _model = nullptr;
    Global::Model* _globalModel = nullptr;
    QPointer<Global::Controller> _globalController;
    MatchController* _globalMatchController = nullptr;
    QPointer<SlidesScript> _slidesScript;
    QPointer<ViewContainerScript> _viewContainerScript;
    QPointer<QQuickItem> _myProfile;
    bool _initializedIntoMatch = false;
    bool _isReadyForPopups = false;
};

} // namespace Default
