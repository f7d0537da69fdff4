/*
 * Declares the settings slide, whose QML template hands over its items through the required
 * properties and calls the toggle handlers by name. The help centre and privacy clicks share one
 * stored language code, which their slots read at the moment of the click. The ad-free time is
 * kept up by a routine whose handle stays in the slide, so that its state can be asked from
 * outside. A small button node at the end gives the template one call that opens the screen.
 */
#pragma once

#include "engine/core/DateTime.h"
#include "shell/model/SettingsRecords.h"
#include "shell/slides/SlideBase.h"

#include <QColor>

namespace Global {
class Controller;
class Model;
} // namespace Global

/// The settings screen: sound, suggested challenges and chat switches, the help centre and privacy controls in the
/// player's language, device linking, the version line and, while the player has one, the ad-free time left.
class SettingsSlide : public SlideBase {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* soundOn MEMBER _soundOnGO REQUIRED)
    Q_PROPERTY(QQuickItem* soundOff MEMBER _soundOffGO REQUIRED)
    Q_PROPERTY(QQuickItem* challengesRoot MEMBER _challengesRootObject REQUIRED)
    Q_PROPERTY(QQuickItem* challengesOn MEMBER _challengesOnGO REQUIRED)
    Q_PROPERTY(QQuickItem* challengesOff MEMBER _challengesOffGO REQUIRED)
    Q_PROPERTY(QQuickItem* chatRoot MEMBER _chatRootObject REQUIRED)
    Q_PROPERTY(QQuickItem* chatOn MEMBER _chatOnGO REQUIRED)
    Q_PROPERTY(QQuickItem* chatOff MEMBER _chatOffGO REQUIRED)
    Q_PROPERTY(QQuickItem* chatDisabled MEMBER _chatDisabledGO REQUIRED)
    Q_PROPERTY(QQuickItem* chatToggleButton MEMBER _chatToggleButton REQUIRED)
    Q_PROPERTY(QQuickItem* chatTitleText MEMBER _chatTitleText REQUIRED)
    Q_PROPERTY(QQuickItem* chatDescriptionText MEMBER _chatDescriptionText REQUIRED)
    Q_PROPERTY(QColor toggleTitleColor MEMBER _toggleTitleColor)
    Q_PROPERTY(QColor toggleTitleColorFaded MEMBER _toggleTitleColorFaded)
    Q_PROPERTY(QColor toggleDescColor MEMBER _toggleDescColor)
    Q_PROPERTY(QColor toggleDescColorFaded MEMBER _toggleDescColorFaded)
    Q_PROPERTY(QQuickItem* helpCentreButton MEMBER _helpCentreButton REQUIRED)
    Q_PROPERTY(QQuickItem* privacyControlsButton MEMBER _privacyControlsButton REQUIRED)
    Q_PROPERTY(QQuickItem* deviceSyncButton MEMBER _deviceSyncButton REQUIRED)
    Q_PROPERTY(QQuickItem* versionText MEMBER _versionText REQUIRED)
    Q_PROPERTY(QQuickItem* adFreeObj MEMBER _adFreeObj REQUIRED)
    Q_PROPERTY(QQuickItem* adFreeTimeLeftText MEMBER _adFreeTimeLeftText REQUIRED)

public:
    // The three toggles are invokable, so the template can call them. DeviceSyncClick is not: it
    // is reached from C++ or through the private slot DeviceSyncClicked.
    Q_INVOKABLE void SoundToggleClick();
    Q_INVOKABLE void ChallengesToggleClick();
    Q_INVOKABLE void ChatToggleClick();
    void DeviceSyncClick();

    // Both take the language as an argument instead of reading the stored one, so a caller may
    // pass another; the click slots pass _centreLanguage.
    void OpenBrennCenter(const QString& language);
    void OpenPrivacyControls(const QString& language);
    /// One of the texts that ship with the game ("page:terms", "page:privacy", "page:support"), read in the centre.
    Q_INVOKABLE void OpenPage(const QString& address);
    QString GetChatText() const;
    void SetChatText();
    // Static, so it can be called with no slide made; the time left has to come in as the
    // argument.
    static QString GetTimeRemainingText(TimeSpan span);
    /// How long the ad-free timer waits before it shows the time again.
    static double NextTick(TimeSpan remaining);

    /// The help centre's language code that the buttons open it in, such as "EN_US".
    QString CentreLanguage() const { return _centreLanguage; }
    bool SavesPublicDataOnExit() const { return _savePublicDataToServerOnExit; }
    bool AdFreeTimerRunning() const { return _adFreeTimeRoutine.IsRunning(); }

protected:
    void OnStart() override;
    void OnDestroy() override;

private slots:
    // These slots take no arguments and add the language themselves, so a code stored after the
    // click was connected is still the one used.
    void HelpCentreClicked() { OpenBrennCenter(_centreLanguage); }
    void PrivacyControlsClicked() { OpenPrivacyControls(_centreLanguage); }
    void DeviceSyncClicked() { DeviceSyncClick(); }

private:
    void SetBrennCenterLanguage();
    void SetSoundToggleState();
    void ShowSoundToggleState();
    Routine ReportOpening();
    void SetChallengesToggleState();
    void SetChatToggleState();
    void ResetAdFreeTime();
    Routine AdFreeTimer();
    bool ChatDisabled() const;

    Global::Controller* _globalController = nullptr;
    Global::Model* _globalModel = nullptr;
    // The item pointers are QPointers: they turn null when the scene destroys an item, so a
    // routine that wakes later can test them.
    QPointer<QQuickItem> _soundOnGO, _soundOffGO;
    QPointer<QQuickItem> _challengesRootObject, _challengesOnGO, _challengesOffGO;
    QPointer<QQuickItem> _chatRootObject, _chatOnGO, _chatOffGO, _chatDisabledGO, _chatToggleButton, _chatTitleText,
        _chatDescriptionText;
    // The four colours are not required properties, so a template that leaves them out gets black
    // for a normal text and gray for a faded one.
    QColor _toggleTitleColor = Qt::black, _toggleTitleColorFaded = Qt::gray, _toggleDescColor = Qt::black,
           _toggleDescColorFaded = Qt::gray;
    QPointer<QQuickItem> _helpCentreButton, _privacyControlsButton, _deviceSyncButton;
    // One handle for each of these two clicks, so either can be disconnected without touching the
    // other.
    QMetaObject::Connection _helpCentreClick, _privacyControlsClick;
    QPointer<QQuickItem> _versionText;
    QPointer<QQuickItem> _adFreeObj, _adFreeTimeLeftText;
    // Kept beyond the call that starts the timer; AdFreeTimerRunning asks this handle.
    RoutineHandle _adFreeTimeRoutine;
    // False at first, so SavesPublicDataOnExit reports true only after something has set it.
    bool _savePublicDataToServerOnExit = false;
    ChatSettings _chatSettings;
    // Empty at first, so it has to be set before the help centre or privacy slot passes it on.
    QString _centreLanguage;
};

/// Opens the settings screen.
class SettingsButton : public Node {
    Q_OBJECT

public:
    Q_INVOKABLE void Click();
};
