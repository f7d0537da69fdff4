#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "foundation/ui/neighbours/SlideEvents.h"
#include "shell/slides/BackButton.h"
#include "shell/slides/SlideType.h"

#include <QEasingCurve>

#include <memory>

class ChatBlockManager;
class ChatMessageManager;
class ChatWelcomeMessage;
class EventConfigurationBase;

class QQmlComponent;

/// The stack of full-screen slides over the home tabs (and over a match, for the chat). A new slide slides in from
/// the right while the one below slides out to the left and hides; going back slides the top one out to the right,
/// destroys it and brings the one below back. The back button, the back key and a swipe to the right go back.
class SlidesScript : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* screenParent MEMBER _screenParent REQUIRED)
    Q_PROPERTY(BackButton* backButton MEMBER _backButton REQUIRED)
    Q_PROPERTY(QEasingCurve screenTransitionCurve MEMBER _screenTransitionCurve)
    Q_PROPERTY(double screenTransitionSpeed MEMBER _screenTransitionSpeed)
    Q_PROPERTY(QQuickItem* notchBackground MEMBER _iPhoneXNotchBG)

public:
    /// Null when the scene holds none.
    static SlidesScript* getInstance();

    Event<SlideType> SlideLoaded;
    Event<SlideType> SlideUnloading;
    Event<SlideType> SlideUnloaded;
    Event<> LastSlideUnloaded;

    // The show operations of the slides that set themselves up. The others' are their features'.
    void ShowInventory();
    void ShowCreateGame();
    void ShowSettings();
    void ShowChat();
    void ShowLinkDeviceMain();
    void ShowLinkDeviceCodeDisplay();
    void ShowLinkDeviceCodeInput();
    void ShowLinkDeviceRegisterEmail();
    void ShowLinkDeviceRecoverFromEmail();
    void ShowTilesHub();
    /// Opened by a tap the tree is made over a few frames before it slides in; a reveal after a level-up, which
    /// reaches the tree at once, wants it made at once.
    void ShowLevelTree(bool overFrames = false);
    // The timed events' slides, for the current event.
    void ShowShowdown(const QString& fromLocation);
    void ShowBlitz(const QString& fromLocation);
    /// A leaderboard event's standings, filled once the slide is in.
    void ShowTotaliser(const QString& location, bool completedEvent, std::shared_ptr<EventConfigurationBase> config,
                       const QString& eventID);
    void ShowHighscore(const QString& location, bool completedEvent, std::shared_ptr<EventConfigurationBase> config,
                       const QString& eventID);
    void ShowSolo(const QString& location, bool fromHomeScreen);
    /// The map of the journey that is the current event.
    void ShowJourneys(const QString& location, bool fromHomeScreen);
    /// The statistics page cannot be opened.
    void ShowStats() {}

    /// The look a show operation gives the back button.
    enum class Look { Standard, Event, Unchanged };
    /// The body of every show operation: opens the template's slide unless one of that kind is on top, then applies
    /// the look. `onInstantiate` runs on the new slide at once, `onLoad` when it has slid in.
    void Show(const QString& templatePath, SlideType type, Look look, bool showBackButton = true,
              std::function<void(QQuickItem*)> onInstantiate = {}, std::function<void(QQuickItem*)> onLoad = {});

    /// As Show, with the slide made a share each frame before it slides in whole, so that no frame of its opening
    /// is long: `share` seconds a frame until it is made, or for at most `frames` frames when that is above zero.
    /// It is current once it slides in, and has nothing to press before.
    void ShowOverFrames(const QString& templatePath, SlideType type, Look look, bool showBackButton = true,
                        int frames = 0, double share = Templates::Incubation::FrameShare);

    void DisplaySlideFromType(SlideType slideType);
    Q_INVOKABLE void GoBack();
    void CloseAllSlides();
    /// Closes every slide and, once none is current, opens the event's panel, reporting where it was asked from.
    void CloseSlidesAndOpenEvent(const QString& location, std::shared_ptr<EventConfigurationBase> eventConfig);
    void InstantiateAndLoadScreen(QQmlComponent* source, SlideType slideType, bool hideScreen,
                                  std::function<void(QQuickItem*)> onInstantiate,
                                  std::function<void(QQuickItem*)> onLoad, bool showBackButton);
    void ShowSlideNoInit(QQmlComponent* source, SlideType slideType);
    /// The template of a path, with any ending after its last "." dropped.
    QQmlComponent* GetPrefabResource(const QString& path) const;

    bool isEmpty() const { return _currentScreen.isNull(); }
    bool ChatIsVisible() const { return !isEmpty() && _currentSlideType == SlideType::Chat; }
    /// The parts of the chat screen when it is the current slide; null otherwise.
    ChatMessageManager* GetChatMessageManager() const;
    ChatBlockManager* GetChatBlockManager() const;
    ChatWelcomeMessage* GetChatWelcomeMessage() const;
    QQuickItem* CurrentScreen() const { return _currentScreen; }
    SlideType CurrentSlideType() const { return _currentSlideType; }
    int StackedCount() const { return int(_previousScreens.size()); }
    bool CloseSlidesOnPause() const { return _closeSlidesOnPause; }
    void SetCloseSlidesOnPause(bool close) { _closeSlidesOnPause = close; }
    void LockLevelTree() { _lockLevelTree = true; }
    void UnlockLevelTree() { _lockLevelTree = false; }
    void SetNotchAlpha(double t);
    BackButton* GetBackButton() const { return _backButton; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnPause(bool paused) override;
    bool WantsBackKey() const override;
    void OnBackKey() override;

private:
    struct Stacked {
        SlideType type = SlideType::None;
        QPointer<QQuickItem> screen;
    };

    void ApplyLook(Look look);
    /// Puts a slide just made on top, to slide in.
    void BringIn(QQuickItem* screen, SlideType slideType, bool hideScreen,
                 std::function<void(QQuickItem*)> onInstantiate, std::function<void(QQuickItem*)> onLoad,
                 bool showBackButton);
    Routine MakeAndLoadScreen(QPointer<QQmlComponent> source, SlideType type, Look look, bool showBackButton,
                              int frames, double share);
    /// A slide that another show or a close supersedes is not brought in once made.
    void StopMaking();
    void ShowLeaderboard(const QString& file, SlideType type, const QString& location, bool completedEvent,
                         std::shared_ptr<EventConfigurationBase> config, const QString& eventID);
    Routine LoadScreen(QPointer<QQuickItem> screen, SlideType type, std::function<void(QQuickItem*)> onLoad,
                       bool showBackButton);
    Routine HideScreen(QPointer<QQuickItem> screen);
    Routine UnloadScreen(QPointer<QQuickItem> screen, bool reveal, std::function<void()> onComplete);
    Routine CloseAllAfterUnload();
    Routine OpenEventOnceClosed(QString location, std::shared_ptr<EventConfigurationBase> eventConfig);
    /// Runs one movement: `apply` gets the eased progress and the raw one, each frame until the raw one reaches 1.
    Routine Transition(std::function<void(double eased, double progress)> apply);

    QPointer<QQuickItem> _screenParent;
    QPointer<BackButton> _backButton;
    QEasingCurve _screenTransitionCurve = QEasingCurve::OutCubic;
    double _screenTransitionSpeed = 3;
    QPointer<QQuickItem> _iPhoneXNotchBG;

    QPointer<QQuickItem> _currentScreen;
    SlideType _currentSlideType = SlideType::None;
    QList<Stacked> _previousScreens;
    QHash<SlideType, std::function<void()>> _slideDisplayDictionary;
    bool _closeSlidesOnPause = true;
    bool _closingAllSlides = false;
    bool _loadingSlide = false;
    bool _lockLevelTree = false;
    SlideType _unloadingSlideType = SlideType::None;
    SlideType _makingSlideType = SlideType::None;
    RoutineHandle _making;
    std::shared_ptr<SlideEvents> _events;
};
