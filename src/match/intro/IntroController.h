#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Node.h"
#include "game/modes/records/EventTypes.h"

#include <QPointer>

#include <memory>

class EventConfigurationBase;
class MatchController;
class MatchOverlayCanvasScript;
class MvRoom;

namespace Global {
class Controller;
class Model;
} // namespace Global

namespace MatchIntro {

/// The intro scene "MatchIntro", through which every match is entered: it waits for the room of an online match,
/// loads the dictionary and the match scene behind a loading screen, builds the match configuration, and plays the
/// intro of the match's kind on the overlay canvas, which stays up over the match scene.
class Controller : public Node {
    Q_OBJECT
    /// Play tips; hidden until the game tutorial is done.
    Q_PROPERTY(QQuickItem* tipsPanel MEMBER _tipsPanel)
    /// The loading text.
    Q_PROPERTY(QQuickItem* loadingText MEMBER _loadingText REQUIRED)

public:
    /// How much of each frame of the intro goes to making the match scene: it has about a second of frames for it.
    static constexpr double MatchSceneShare = 0.002;

    explicit Controller(QQuickItem* parent = nullptr);
    ~Controller() override;

    /// The live intro controller, or null.
    static Controller* getInstance();

    Routine StartChecks();
    Routine LoadLevel(std::shared_ptr<MvRoom> room);
    void ConfigureMatch();
    static InterstitialGameType GetInterstitialType(const EventConfigurationBase& config,
                                                    const std::shared_ptr<MvRoom>& room);
    /// Pauses the backend's automatic room refresh when there is no room or it is a recording.
    static void TestRefreshRequirements(const std::shared_ptr<MvRoom>& room);

    /// Seconds spent waiting for the room and loading.
    float Timer() const { return _timer; }
    /// The intro is passed over, as for a resumed match.
    bool SkipsIntro() const { return _skipIntro; }
    /// Whether the intro is passed over for this report and room.
    static bool ShouldSkipIntro(const std::shared_ptr<MvRoom>& room);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void StopListening();

    Global::Controller* _globalController = nullptr;
    MatchController* _globalMatchController = nullptr;
    Global::Model* _globalModel = nullptr;
    QPointer<QQuickItem> _tipsPanel;
    QPointer<MatchOverlayCanvasScript> _matchOverlayCanvasScript;
    QPointer<QQuickItem> _loadingText;
    float _timer = 0;
    bool _skipIntro = false;
    /// Listens to the room list while a resumed match waits for its room.
    int _refreshListener = -1;
};

} // namespace MatchIntro
