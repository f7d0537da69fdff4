#pragma once

#include "connector/wire/records/user/AccountTokenResponse.h"
#include "engine/core/Routine.h"
#include "shell/popups/PopupTypes.h"
#include "shell/slides/SlideBase.h"

#include <QPointer>
#include <QQuickItem>

#include <exception>
#include <memory>

class MvPrivateUserStateData;
class MvPublicUserStateData;
struct SessionUser;
struct SettingsData;
struct LoginResult;

/// The device-sync menu: show this device's account code, type another device's code, register an e-mail address
/// or have the code mailed.
class LinkDeviceSlide : public SlideBase {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* codeDisplayButton MEMBER _codeDisplayButton REQUIRED)
    Q_PROPERTY(QQuickItem* codeInputButton MEMBER _codeInputButton REQUIRED)
    Q_PROPERTY(QQuickItem* registerEmailButton MEMBER _registerEmailButton REQUIRED)
    Q_PROPERTY(QQuickItem* recoverFromEmailButton MEMBER _recoverFromEmailButton REQUIRED)

public slots:
    void CodeDisplayClicked();
    void CodeInputClicked();
    void RegisterEmailClicked();
    void RecoverFromEmailClicked();

protected:
    void OnCreate() override;

private:
    QPointer<QQuickItem> _codeDisplayButton;
    QPointer<QQuickItem> _codeInputButton;
    QPointer<QQuickItem> _registerEmailButton;
    QPointer<QQuickItem> _recoverFromEmailButton;
};

/// Shows a fresh account code of this device with the time it stays valid; an expired code is replaced once the
/// player has read the notice.
class LinkDeviceCodeDisplay : public SlideBase {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* codeText MEMBER _codeText REQUIRED)
    Q_PROPERTY(QQuickItem* timeStampText MEMBER _timeStampText REQUIRED)

public:
    /// Nine characters read as three groups of three, eight as two groups of four, upper case.
    static QString FormatCode(const QString& token);
    /// "mm:ss" of what is left, or empty once the code has expired.
    void GetDeviceCode(PopupTypes = PopupTypes::None);

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    void StopListening();
    Routine Countdown();
    qint64 RemainingMs() const;

    QPointer<QQuickItem> _codeText;
    QPointer<QQuickItem> _timeStampText;
    std::shared_ptr<AccountTokenResponse> _accountToken;
    bool _timeRemaining = false;
    bool _listeningToPopupDismiss = false;
};

/// Takes another device's account code and, once the player agrees to lose this device's progress, moves that
/// account here.
class LinkDeviceCodeInput : public SlideBase {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* enterCodeInputField MEMBER _enterCodeInputField REQUIRED)
    Q_PROPERTY(QQuickItem* confirmCodeButton MEMBER _confirmCodeButton REQUIRED)

public:
    /// What the input shows for a typed text: nine upper-case characters at most, in groups of three.
    static QString GroupCode(const QString& text);

    Q_INVOKABLE void OnCodeInput(const QString& text);
    Q_INVOKABLE void ConfirmCodeClicked();
    void LogoutOldUser();
    void LoginNewUser();
    void OnLoginSuccess(const LoginResult& result);
    void OnLoginFailed(const std::exception_ptr& failure);
    void OnWrongCode();
    void DismissPopupAndReset();
    void OnPrivateUserStateUpdated(const std::shared_ptr<MvPrivateUserStateData>& record);
    void OnPublicUserStateUpdated(const std::shared_ptr<MvPublicUserStateData>& record);
    void OnSettingsUpdated(const std::shared_ptr<SettingsData>& record);
    void UpdateUser();
    void SetPushToken();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Arrived(bool& flag, const char* line);
    void Unsubscribe();

    QPointer<QQuickItem> _enterCodeInputField;
    QPointer<QQuickItem> _confirmCodeButton;
    std::shared_ptr<SessionUser> _newUser;
    bool _requestedUser = false;
    bool _logginInUser = false;
    bool _privateUserstateUpdated = false;
    bool _publicUserstateUpdated = false;
    bool _settingsUpdated = false;
};

/// The shape of an e-mail address the sync slides accept.
namespace LinkDeviceEmail {
extern const char* const MatchEmailPattern;
bool IsValidEmail(const QString& text);
} // namespace LinkDeviceEmail

/// Registers an e-mail address with the account, so that its code can be mailed later.
class LinkDeviceRegisterEmail : public SlideBase {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* setEmailInputField MEMBER _setEmailInputField REQUIRED)
    Q_PROPERTY(QQuickItem* setEmailButton MEMBER _setEmailButton REQUIRED)

public:
    Q_INVOKABLE void CheckForValidEmail(const QString& text);
    static bool IsValidEmail(const QString& text) { return LinkDeviceEmail::IsValidEmail(text); }
    Q_INVOKABLE void SetEmail();
    void UpdateEmail();
    void DismissPopupAndReset();

protected:
    void OnCreate() override;

private:
    void EmailUpdated();
    void EmailUpdateFailed(const std::exception& failure);

    QPointer<QQuickItem> _setEmailInputField;
    QPointer<QQuickItem> _setEmailButton;
    bool _clickedSetEmail = false;
    QString _newEmail;
};

/// Has the server mail the account code to the registered address, then opens the code input.
class LinkDeviceRecoverFromEmail : public SlideBase {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* recoverEmailInputField MEMBER _recoverEmailInputField REQUIRED)
    Q_PROPERTY(QQuickItem* recoverEmailConfirmButton MEMBER _recoverEmailConfirmButton REQUIRED)

public:
    Q_INVOKABLE void CheckEnableConfirmButton(const QString& text);
    static bool IsValidEmail(const QString& text) { return LinkDeviceEmail::IsValidEmail(text); }
    Q_INVOKABLE void OnRecoverEmailClick();
    void ShowLinkDeviceInputCode(PopupTypes);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void EmailRecovered();
    void EmailRecoverFailed();

    QPointer<QQuickItem> _recoverEmailInputField;
    QPointer<QQuickItem> _recoverEmailConfirmButton;
    QString _email;
    bool _recoverRequested = false;
};
