#pragma once

#include "economy/collection/RewardTileItem.h"
#include "foundation/ui/carousel/BaseBanner.h"
#include "game/modes/records/EventConfigurationBase.h"
#include "game/modes/records/EventTypes.h"
#include "shell/hints/ToolTip.h"
#include "shell/slides/SlideType.h"

#include <QColor>

#include <memory>

class JourneysEventConfiguration;
class MatchController;

/// The banner of one event in the events tab and the home carousel: its title, a countdown that flashes in the
/// last ten minutes, the new and ending-soon badges, the last date of a repeating event, or the finished marker. A
/// press opens the event's slide.
class EventCard : public BaseBanner {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* button MEMBER _button)
    Q_PROPERTY(QQuickItem* titleText MEMBER _titleText)
    Q_PROPERTY(QQuickItem* timeRemainingHolder MEMBER _timeRemainingHolder REQUIRED)
    Q_PROPERTY(QQuickItem* timeRemainingText MEMBER _timeRemainingText REQUIRED)
    Q_PROPERTY(QQuickItem* bannerBackground MEMBER _bannerBackground)
    Q_PROPERTY(Node* timeRemainingAnim MEMBER _timeRemainingAnim REQUIRED)
    Q_PROPERTY(QString timeCountdownLoopClip MEMBER _timeCountdownLoopClip)
    Q_PROPERTY(QString timeCountdownFlashClip MEMBER _timeCountdownFlashClip)
    Q_PROPERTY(QQuickItem* eventFinishedObj MEMBER _eventFinishedObj REQUIRED)
    Q_PROPERTY(QQuickItem* newBanner MEMBER _newBanner)
    Q_PROPERTY(QQuickItem* endingSoonBanner MEMBER _endingSoonBanner)
    Q_PROPERTY(Node* timeSwitcherAnim MEMBER _timeSwitcherAnim)
    Q_PROPERTY(QString timeSwitcherClip MEMBER _timeSwitcherClip)
    Q_PROPERTY(QQuickItem* finalEndTimeText MEMBER _finalEndTimeText)

public:
    virtual void Init(EventConfig eventConfig, const QString& location, bool isInCarousel, const QString& eventID,
                      bool completed);
    void ReInit(EventConfig eventConfig);
    virtual void SetTimeRemainingText(const TimeSpan& timeRemaining);
    static QString GetTimeRemainingText(const TimeSpan& timeSpan);
    Q_INVOKABLE void EventPressed();

    const EventConfig& GetEventConfig() const { return _eventConfig; }
    QString EventID() const { return _eventID; }
    QString Location() const { return _location; }
    bool Completed() const { return _completed; }
    bool ShowingEndingSoonBanner() const { return _showingEndingSoonBanner; }
    TimeSpan TimeRemaining() const { return _timeRemaining; }
    /// The next wait of the card's countdown, after a pass that found `left`; `previous` when no rule applies.
    static double NextWait(const TimeSpan& left, double previous);

protected:
    void OnEnable() override;
    void OnDisable() override;
    Routine UpdateTime();
    void WriteTitle();
    /// Plays the calm or the flashing clip by the time left, each only when the state changes.
    void FollowCountdownState(const TimeSpan& timeRemaining);

    QPointer<QQuickItem> _button;
    QPointer<QQuickItem> _titleText;
    QPointer<QQuickItem> _timeRemainingHolder;
    QPointer<QQuickItem> _timeRemainingText;
    QPointer<QQuickItem> _bannerBackground;
    QPointer<Node> _timeRemainingAnim;
    QString _timeCountdownLoopClip = "CountdownLoop";
    QString _timeCountdownFlashClip = "CountdownFlash";
    QPointer<QQuickItem> _eventFinishedObj;
    QPointer<QQuickItem> _newBanner;
    QPointer<QQuickItem> _endingSoonBanner;
    QPointer<Node> _timeSwitcherAnim;
    QString _timeSwitcherClip = "TimeSwitch";
    QPointer<QQuickItem> _finalEndTimeText;
    bool _showingEndingSoonBanner = false;
    bool _initialised = false;
    TimeSpan _timeRemaining;
    EventConfig _eventConfig;
    QPointer<MatchController> _globalMatchController;
    bool _completed = false;
    QString _eventID;
    QString _location;
    bool _playingFlashAnim = false;
    bool _playingLoopAnim = false;
    bool _subscribedLanguage = false;
};

/// The card of a journey: the card in the journey's theme, with the kind of its next round and its progress.
class JourneysEventCard : public EventCard {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* timerBG MEMBER _timerBG)
    Q_PROPERTY(QQuickItem* repeatBG MEMBER _repeatBG)
    Q_PROPERTY(QQuickItem* stripBGImage MEMBER _stripBGImage)
    Q_PROPERTY(QQuickItem* progressBGImage MEMBER _progressBGImage)
    Q_PROPERTY(QQuickItem* splitterImage MEMBER _splitterImage)
    Q_PROPERTY(QQuickItem* roundText MEMBER _roundText REQUIRED)
    Q_PROPERTY(QQuickItem* roundProgressImage MEMBER _roundProgressImage REQUIRED)
    Q_PROPERTY(QQuickItem* scoreTargetIcon MEMBER _scoreTargetIcon REQUIRED)
    Q_PROPERTY(QQuickItem* instantGameIcon MEMBER _instantGameIcon REQUIRED)
    Q_PROPERTY(QQuickItem* tavikGameIcon MEMBER _tavikGameIcon REQUIRED)
    Q_PROPERTY(QQuickItem* checkpointIcon MEMBER _checkpointIcon REQUIRED)
    /// Per theme, in the order of the themes: the timer, progress-background and progress-text colours.
    Q_PROPERTY(QList<QColor> themeTimerColours MEMBER _themeTimerColours)
    Q_PROPERTY(QList<QColor> themeProgressBgColours MEMBER _themeProgressBgColours)
    Q_PROPERTY(QList<QColor> themeProgressTextColours MEMBER _themeProgressTextColours)

public:
    void Init(EventConfig eventConfig, const QString& location, bool isInCarousel, const QString& eventID,
              bool completed) override;
    void SetTimeRemainingText(const TimeSpan& timeRemaining) override;
    void ConfigureBanner(JourneysTheme theme, const QString& location);
    void ConfigureColours(JourneysTheme theme);
    void ConfigureGameTypeIcon(const JourneysEventConfiguration& config);
    void ConfigureProgressBar(const JourneysEventConfiguration& config);
    void CheckUpdateProgressBar(SlideType slideType);

    /// The fill of a journey's progress: rounds completed over the last round's index; 0 for a single round.
    static double ProgressFill(int roundsCompleted, int rounds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    QPointer<QQuickItem> _timerBG;
    QPointer<QQuickItem> _repeatBG;
    QPointer<QQuickItem> _stripBGImage;
    QPointer<QQuickItem> _progressBGImage;
    QPointer<QQuickItem> _splitterImage;
    QPointer<QQuickItem> _roundText;
    QPointer<QQuickItem> _roundProgressImage;
    QPointer<QQuickItem> _scoreTargetIcon;
    QPointer<QQuickItem> _instantGameIcon;
    QPointer<QQuickItem> _tavikGameIcon;
    QPointer<QQuickItem> _checkpointIcon;
    QList<QColor> _themeTimerColours;
    QList<QColor> _themeProgressBgColours;
    QList<QColor> _themeProgressTextColours;
    std::shared_ptr<JourneysEventConfiguration> _config;
};

/// One look of the home event button: it counts down to the event's end, or to its start while it is upcoming.
class EventButton : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* timeRemainingPrefixText MEMBER _timeRemainingPrefixText REQUIRED)
    Q_PROPERTY(QQuickItem* timeRemainingText MEMBER _timeRemainingText REQUIRED)
    Q_PROPERTY(Node* timeRemainingAnim MEMBER _timeRemainingAnim REQUIRED)
    Q_PROPERTY(QString timeRemainingAnimClip MEMBER _timeRemainingAnimClip)
    Q_PROPERTY(QString timeRemainingFlashAnimClip MEMBER _timeRemainingFlashAnimClip)
    Q_PROPERTY(QQuickItem* titleText MEMBER _titleText)
    /// The shown event has not begun: the time counts down to its start.
    Q_PROPERTY(bool upcoming READ Upcoming NOTIFY changed)
    /// The kind of the shown event, as its cards name it ("Highscore", "Showdown", "Journey" and the like).
    Q_PROPERTY(QString eventKind READ EventKind NOTIFY changed)

public:
    virtual void Init(EventConfig config);
    TimeSpan GetTimeLeft() const;
    bool Upcoming() const { return _upcoming; }
    QString EventKind() const;
    virtual void SetTimeRemainingText(const TimeSpan& timeRemaining);
    static QString GetTimeRemainingText(const TimeSpan& timeSpan);
    const EventConfig& GetEventConfig() const { return _eventConfig; }

protected:
    void OnDisable() override;
    Routine UpdateTime();

    QPointer<QQuickItem> _timeRemainingPrefixText;
    QPointer<QQuickItem> _timeRemainingText;
    QPointer<Node> _timeRemainingAnim;
    QString _timeRemainingAnimClip = "CountdownLoop";
    QString _timeRemainingFlashAnimClip = "CountdownFlash";
    QPointer<QQuickItem> _titleText;
    TimeSpan _timeRemaining;
    EventConfig _eventConfig;
    bool _playingLoopAnim = false;
    bool _playingFlashAnim = false;
    bool _upcoming = false;

signals:
    void changed();
};

/// The journeys look of the home event button: also the next tile design to be won in journeys.
class JourneysEventButton : public EventButton {
    Q_OBJECT
    Q_PROPERTY(Economy::RewardTileItem* tileItem MEMBER _tileItem)

public:
    void Init(EventConfig config) override;

private:
    QPointer<Economy::RewardTileItem> _tileItem;
};

/// The looks of the home event button, of which one is shown for the bound event: locked until the player may
/// play events, then the highscore, totaliser or journeys look while it runs, and the locked totaliser look while
/// it is still to come.
class EventButtonTheme : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* lockedBtn MEMBER _lockedBtn REQUIRED)
    Q_PROPERTY(EventButton* highscoreBtn MEMBER _highscoreBtn REQUIRED)
    Q_PROPERTY(EventButton* totaliserBtn MEMBER _totaliserBtn REQUIRED)
    Q_PROPERTY(EventButton* totaliserLockedBtn MEMBER _totaliserLockedBtn REQUIRED)
    Q_PROPERTY(EventButton* journeysBtn MEMBER _journeysBtn REQUIRED)

public:
    void Init(EventConfig config);
    void ReInit();
    void LockFromChanges(bool lockChanges) { _lockChanges = lockChanges; }
    bool LockedFromChanges() const { return _lockChanges; }
    /// The look shown now; null for the locked one or none.
    EventButton* Shown() const;

protected:
    void OnCreate() override;

private:
    QPointer<QQuickItem> _lockedBtn;
    QPointer<EventButton> _highscoreBtn;
    QPointer<EventButton> _totaliserBtn;
    QPointer<EventButton> _totaliserLockedBtn;
    QPointer<EventButton> _journeysBtn;
    EventConfig _lastConfigInit;
    bool _lockChanges = false;
};

/// The journey map's tooltip: the text of a round's kind.
class JourneysTooltip : public ToolTip {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* descriptionText MEMBER _descriptionText REQUIRED)

public:
    void ShowToolTip(const QString& description);

private:
    QPointer<QQuickItem> _descriptionText;
};

/// The icons and texts that explain a journey round's kind, shown by the journey map.
class JourneysTooltipSetter : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* scoreTargetIcon MEMBER _scoreTargetIcon REQUIRED)
    Q_PROPERTY(QQuickItem* scoreTargetDescription MEMBER _scoreTargetDescription REQUIRED)
    Q_PROPERTY(QQuickItem* instantIcon MEMBER _instantIcon REQUIRED)
    Q_PROPERTY(QQuickItem* instantDescription MEMBER _instantDescription REQUIRED)
    Q_PROPERTY(QQuickItem* tavikIcon MEMBER _tavikIcon REQUIRED)
    Q_PROPERTY(QQuickItem* tavikDescription MEMBER _tavikDescription REQUIRED)
    Q_PROPERTY(QQuickItem* checkpointIcon MEMBER _checkpointIcon REQUIRED)
    Q_PROPERTY(QQuickItem* checkpointDescription MEMBER _checkpointDescription REQUIRED)

public:
    void Init(GamePlayType gameplayType, bool checkpointsEnabled);

private:
    QPointer<QQuickItem> _scoreTargetIcon;
    QPointer<QQuickItem> _scoreTargetDescription;
    QPointer<QQuickItem> _instantIcon;
    QPointer<QQuickItem> _instantDescription;
    QPointer<QQuickItem> _tavikIcon;
    QPointer<QQuickItem> _tavikDescription;
    QPointer<QQuickItem> _checkpointIcon;
    QPointer<QQuickItem> _checkpointDescription;
};

/// The home page's one event button: it wears the bound event's look and opens its slide.
class HomePageEventButton : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* button MEMBER _button REQUIRED)
    Q_PROPERTY(EventButtonTheme* buttonTheme MEMBER _buttonTheme REQUIRED)

public:
    void Init(EventConfig eventConfig);
    Q_INVOKABLE void ButtonClick();
    void OnLeveledUp(int level);
    EventButtonTheme* ButtonTheme() const { return _buttonTheme; }
    const EventConfig& GetEventConfig() const { return _eventConfig; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    QPointer<QQuickItem> _button;
    QPointer<EventButtonTheme> _buttonTheme;
    EventConfig _eventConfig;
};

/// Whether the event passes the availability test of its own kind; an event of a kind the screens have no card for
/// (a standard event shown as a showdown) does not.
bool EventCardAvailable(const EventConfigurationBase& config);
