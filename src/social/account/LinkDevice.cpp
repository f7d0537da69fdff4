/*
 * Runs the device-sync slides: the menu opens one slide each for showing a code, typing a code,
 * registering an e-mail address and having the code mailed. Slides send requests through Account()
 * and report through popups, with flags that turn repeated clicks away while a question or request
 * is open. The longest path is the account switch: ConfirmCodeClicked reads the other user, a
 * warning is confirmed, the old account is logged out, the new one logs in, and UpdateUser runs
 * once private state, public state and settings have all arrived. Both the expiry notice and the
 * mailed-code notice use the popup-dismissed event to take their next step, so they subscribe
 * before the notice goes up.
 */
#include "social/account/LinkDevice.h"

#include "backend/CommonMethods.h"
#include "backend/CorePlayerData.h"
#include "backend/Corvane.h"
#include "backend/CorvaneRequestException.h"
#include "backend/LoginResult.h"
#include "backend/UserMethods.h"
#include "backend/commerce/CommerceMethods.h"
#include "connector/wire/records/user/SessionUser.h"
#include "economy/money/MoneyManager.h"
#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Texts.h"
#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"
#include "events/runtime/EventController.h"
#include "foundation/ui/widgets/SpinnerCanvasScript.h"
#include "platform/wrappers/AnalyticsServiceWrapper.h"
#include "platform/wrappers/CrashReportWrapper.h"
#include "platform/wrappers/PushMessagingWrapper.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/records/MvPublicUserStateData.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/connection/ConnectionManager.h"
#include "shell/controller/Controller.h"
#include "shell/home/DefaultController.h"
#include "shell/home/DefaultModel.h"
#include "shell/home/ViewContainerScript.h"
#include "shell/home/header/HeaderSources.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "shell/popups/generic/GenericYesNoPopup.h"
#include "shell/slides/SlidesScript.h"

#include "social/SocialScreens.h"

#include <QRegularExpression>

QML_TYPE(LinkDeviceSlide, "LinkDeviceMenu")
QML_TYPE(LinkDeviceCodeDisplay)
QML_TYPE(LinkDeviceCodeInput)
QML_TYPE(LinkDeviceRegisterEmail)
QML_TYPE(LinkDeviceRecoverFromEmail)

using namespace SocialScreens;

namespace {

// Counted without the grouping spaces. GroupCode cuts to this length and the confirm button waits
// for it, so the two have to agree.
constexpr int CodeLength = 9;

// The body of the user update. It holds the address alone, so the request names no other field of
// the account.
struct EmailUpdate {
    QString email;

    void Members(JsonMembers& member) { member("email", email); }
};

PopupManager* Popups()
{
    return PopupManager::Instance();
}

// Takes a text key, not finished text: the translation happens here.
void ShowError(const QString& key)
{
    Popups()->ShowGenericPopup(Translate(key), true);
}

/// The warning before something is replaced. Closing it is the same as saying no, so that the slide that asked is
/// free to ask again.
void AskYesNo(const QString& description, std::function<void()> confirm, std::function<void()> deny)
{
    // The setup lambda captures by reference and moves both callbacks out, so it has to run once
    // at most, and before this function returns.
    Popups()->Show<GenericYesNoPopup>(PopupTypes::GenericYesNo, [&](GenericYesNoPopup& popup) {
        popup.InitializeWithTitle(description, Translate("syncing_warning"), Translate("notification_popup_confirm"),
                                  Translate("syncing_no"), std::move(confirm), std::move(deny), false);
        popup.SetCloseDenies(true);
    });
}

SlidesScript* Slides()
{
    return SlidesScript::getInstance();
}

// A field that no longer exists reads as empty text.
QString InputText(QQuickItem* field)
{
    return field ? field->property("text").toString() : QString();
}

} // namespace

// The menu.

void LinkDeviceSlide::OnCreate()
{
    // These connections are looked up by signature at run time. Renaming a slot still compiles but
    // leaves its button dead.
    connect(_codeDisplayButton, SIGNAL(clicked()), this, SLOT(CodeDisplayClicked()));
    connect(_codeInputButton, SIGNAL(clicked()), this, SLOT(CodeInputClicked()));
    connect(_registerEmailButton, SIGNAL(clicked()), this, SLOT(RegisterEmailClicked()));
    connect(_recoverFromEmailButton, SIGNAL(clicked()), this, SLOT(RecoverFromEmailClicked()));
}

void LinkDeviceSlide::CodeDisplayClicked()
{
    // This slide asks the server for a code as soon as it starts, so the connection is checked
    // before it opens. The other three check when their own button sends a request.
    if (!Global::ConnectionManager::HasConnectionElsePopup())
        return;
    if (SlidesScript* slides = Slides())
        slides->ShowLinkDeviceCodeDisplay();
}

void LinkDeviceSlide::CodeInputClicked()
{
    if (SlidesScript* slides = Slides())
        slides->ShowLinkDeviceCodeInput();
}

void LinkDeviceSlide::RegisterEmailClicked()
{
    if (SlidesScript* slides = Slides())
        slides->ShowLinkDeviceRegisterEmail();
}

void LinkDeviceSlide::RecoverFromEmailClicked()
{
    if (SlidesScript* slides = Slides())
        slides->ShowLinkDeviceRecoverFromEmail();
}

// Showing this device's code.

QString LinkDeviceCodeDisplay::FormatCode(const QString& token)
{
    QString code = token;
    // Nine characters: "abc123def" becomes "abc 123def", then "abc 123 def"; the second index is 7
    // because it counts the space just inserted. Eight characters: "abcd1234" becomes "abcd 1234".
    // An empty token also lands in the first branch, where inserting past the end pads with
    // spaces, so the label shows blanks.
    if (code.size() % 3 == 0) {
        code.insert(3, ' ');
        code.insert(7, ' ');
    } else if (code.size() % 2 == 0) {
        code.insert(4, ' ');
    }
    return code.toUpper();
}

void LinkDeviceCodeDisplay::OnStart()
{
    GetDeviceCode();
}

void LinkDeviceCodeDisplay::OnDisable()
{
    // Without this, closing some later popup would request a new code for a slide that is no
    // longer enabled.
    StopListening();
}

void LinkDeviceCodeDisplay::StopListening()
{
    // The flag makes this callable at any time, whether or not the expiry notice was ever shown.
    if (_listeningToPopupDismiss)
        Popups()->OnPopupDismissed.Unsubscribe(this);
    _listeningToPopupDismiss = false;
}

// Runs at the start and again when a popup is dismissed after the code expired. The popup kind is
// ignored.
void LinkDeviceCodeDisplay::GetDeviceCode(PopupTypes)
{
    // Comes first, so that one dismissal leads to one request. Still listening, the slide would
    // come back here each time a later popup, such as the error below, is closed.
    StopListening();
    if (!Global::ConnectionManager::HasConnectionElsePopup()) {
        if (SlidesScript* slides = Slides())
            slides->GoBack();
        return;
    }
    UserMethods* account = Account();
    if (!account)
        return;
    ShowSpinner();
    // The old code and its time are cleared before the request, so neither can be read as current
    // while the new one is on its way.
    _codeText->setProperty("text", QString());
    _timeStampText->setProperty("text", QString());
    account->GenerateAccountToken()
        .Then(this,
              [this](const std::shared_ptr<AccountTokenResponse>& token) {
                  // Stored before the countdown starts, because RemainingMs reads the expiry from
                  // it.
                  _accountToken = token;
                  HideSpinner();
                  StartRoutine(Countdown());
                  _codeText->setProperty("text", FormatCode(token ? token->token : QString()));
              })
        .Catch(this, [this] {
            HideSpinner();
            StopListening();
            ShowError("syncing_generate_code_failed");
        });
}

// Measured against server time, so a wrong device clock does not change the validity shown. The
// expiry is in Unix milliseconds; the result is negative once it has passed, and 0 without a
// token.
qint64 LinkDeviceCodeDisplay::RemainingMs() const
{
    if (!_accountToken)
        return 0;
    return _accountToken->expiration - ServerTimeUtil::GetServerTime().ToUnixMilliseconds();
}

Routine LinkDeviceCodeDisplay::Countdown()
{
    // With no token, or one already expired, the loop is never entered and no notice appears.
    _timeRemaining = RemainingMs() > 0;
    while (_timeRemaining) {
        const TimeSpan left = TimeSpan::FromMilliseconds(double(RemainingMs()));
        // The seconds are padded to two digits: 65000 ms left gives "1" and "05".
        _timeStampText->setProperty(
            "text", Translate("syncing_code_valid", Translate("time_minutes_seconds", QString::number(left.Minutes()),
                                                              QString::number(left.Seconds()).rightJustified(2, '0'))));
        // Works on whole units, so a code with 400 ms left already counts as expired. The hours
        // are tested too, because exactly one hour left also has zero minutes and zero seconds.
        if (left.Hours() <= 0 && left.Minutes() <= 0 && left.Seconds() <= 0) {
            _timeRemaining = false;
            // Subscribed before the notice is raised, so that closing the notice is what fetches
            // the next code.
            _listeningToPopupDismiss = true;
            Popups()->OnPopupDismissed.Subscribe(this, [this](PopupTypes kind) { GetDeviceCode(kind); });
            ShowError("syncing_code_expired");
            break;
        }
        co_await Seconds(1);
    }
}

// Typing another device's code.

QString LinkDeviceCodeInput::GroupCode(const QString& text)
{
    // Old spaces go first, so grouping an already grouped text changes nothing. "abc1234" becomes
    // "ABC 1234", now eight long, and then "ABC 123 4"; "abc123" stops at "ABC 123", with no
    // trailing space.
    QString code = text;
    code.remove(' ');
    code = code.toUpper().left(CodeLength);
    if (code.size() > 3)
        code.insert(3, ' ');
    if (code.size() > 7)
        code.insert(7, ' ');
    return code;
}

void LinkDeviceCodeInput::OnCreate()
{
    Show(_confirmCodeButton, false);
}

void LinkDeviceCodeInput::OnDestroy()
{
    // The handlers call into this slide, so none may stay subscribed after it is gone, even if it
    // goes in the middle of a switch.
    Unsubscribe();
}

void LinkDeviceCodeInput::OnCodeInput(const QString& text)
{
    QString bare = text;
    bare.remove(' ');
    // True for nine characters or more: a longer pasted text is cut to nine below, so it can be
    // confirmed as well.
    Show(_confirmCodeButton, bare.left(CodeLength).size() == CodeLength);
    const QString grouped = GroupCode(text);
    // Written only when it differs. If the field reports this write as new input, the second pass
    // finds the text already grouped and stops.
    if (grouped != text)
        _enterCodeInputField->setProperty("text", grouped);
    // Inserted spaces shift the text, so the cursor is put at the end, also after an edit in the
    // middle.
    _enterCodeInputField->setProperty("cursorPosition", grouped.size());
}

void LinkDeviceCodeInput::ConfirmCodeClicked()
{
    // Set from the first click until the code proves wrong, the player declines, the login fails
    // or the switch is complete.
    if (_requestedUser)
        return;
    if (!Global::ConnectionManager::HasConnectionElsePopup())
        return;
    UserMethods* account = Account();
    if (!account)
        return;
    // Set only after the checks above, so that a click without a connection or account module can
    // be repeated.
    _requestedUser = true;
    QString token = InputText(_enterCodeInputField);
    // The spaces are for reading only; the server gets the bare characters.
    token.remove(' ');
    ShowSpinner();
    account->ReadUserWithAccountToken(token)
        .Then(this,
              [this](const std::shared_ptr<SessionUser>& user) {
                  // An answer without a user is treated like a failed request: the code was wrong.
                  if (!user) {
                      OnWrongCode();
                      return;
                  }
                  // Kept for LoginNewUser, which runs only after the player has agreed and the old
                  // account is logged out.
                  _newUser = user;
                  HideSpinner();
                  AskYesNo(
                      Translate("syncing_overwrite_progress"), [this] { LogoutOldUser(); },
                      [this] { DismissPopupAndReset(); });
              })
        .Catch(this, [this] { OnWrongCode(); });
}

void LinkDeviceCodeInput::OnWrongCode()
{
    _requestedUser = false;
    _logginInUser = false;
    HideSpinner();
    ShowError("syncing_code_incorrect");
}

void LinkDeviceCodeInput::DismissPopupAndReset()
{
    _requestedUser = false;
    _logginInUser = false;
    Popups()->DismissPopup();
}

void LinkDeviceCodeInput::LogoutOldUser()
{
    // A second confirmation would subscribe the login handlers and log out again.
    if (_logginInUser)
        return;
    _logginInUser = true;
    Popups()->DismissPopup();
    UserMethods* account = Account();
    Corvane* backend = Corvane::Existing();
    if (!account || !backend)
        return;
    // Subscribed before the logout starts, because the login follows directly from its callback
    // and its result must find a listener.
    account->OnLoginSuccess().Subscribe(this, [this](const LoginResult& result) { OnLoginSuccess(result); });
    account->OnLoginError().Subscribe(this, [this](const std::exception_ptr& failure) { OnLoginFailed(failure); });
    ShowSpinner();
    // The slide can be destroyed while the logout runs. The guarded pointer is then null and the
    // callback does nothing.
    backend->Logout(true, true, true, true, [self = QPointer(this)] {
        if (self)
            self->LoginNewUser();
    });
}

void LinkDeviceCodeInput::LoginNewUser()
{
    // The new account's settings are waited for again.
    if (Global::Controller* global = Global::Controller::getInstance())
        global->ResetSettingsReceived();
    if (UserMethods* account = Account())
        account->RequestLogin(_newUser);
}

// Drops whatever the slide may be listening to, whichever stage the switch has reached. It also
// runs when nothing was subscribed, and skips a store or module that is absent.
void LinkDeviceCodeInput::Unsubscribe()
{
    if (UserMethods* account = Account()) {
        account->OnLoginSuccess().Unsubscribe(this);
        account->OnLoginError().Unsubscribe(this);
    }
    if (const auto store = UserStateUtil::PersistedData())
        store->OnUpdated.Unsubscribe(this);
    if (const auto store = UserStateUtil::PublicPersistedData())
        store->OnUpdated.Unsubscribe(this);
    if (Corvane* backend = Corvane::Existing())
        if (CommonMethods* common = backend->Get<CommonMethods>())
            common->SettingsData().OnUpdated.Unsubscribe(this);
}

void LinkDeviceCodeInput::OnLoginFailed(const std::exception_ptr&)
{
    // The old account is already logged out when this login fails. The user read earlier is
    // dropped too, so another try starts again from the code.
    Unsubscribe();
    _requestedUser = false;
    _newUser.reset();
    HideSpinner();
    _logginInUser = false;
    ShowError("syncing_failed");
}

void LinkDeviceCodeInput::OnLoginSuccess(const LoginResult&)
{
    // The login handlers have done their work. Left in place, a later login would start the wait
    // for new data again.
    Unsubscribe();
    // Cleared before subscribing, so that arrivals from an earlier switch do not count and an
    // update delivered at once is not wiped out.
    _privateUserstateUpdated = _publicUserstateUpdated = _settingsUpdated = false;
    if (const auto store = UserStateUtil::PersistedData())
        store->OnUpdated.Subscribe(this, &LinkDeviceCodeInput::OnPrivateUserStateUpdated);
    if (const auto store = UserStateUtil::PublicPersistedData())
        store->OnUpdated.Subscribe(this, &LinkDeviceCodeInput::OnPublicUserStateUpdated);
    if (Corvane* backend = Corvane::Existing())
        if (CommonMethods* common = backend->Get<CommonMethods>())
            common->SettingsData().OnUpdated.Subscribe(this, &LinkDeviceCodeInput::OnSettingsUpdated);
}

void LinkDeviceCodeInput::OnPrivateUserStateUpdated(const std::shared_ptr<MvPrivateUserStateData>&)
{
    // Only the first update counts. Once all three flags are set, any further one would run
    // UpdateUser again.
    if (const auto store = UserStateUtil::PersistedData())
        store->OnUpdated.Unsubscribe(this);
    Arrived(_privateUserstateUpdated, "On updated userstate");
}

void LinkDeviceCodeInput::OnPublicUserStateUpdated(const std::shared_ptr<MvPublicUserStateData>&)
{
    if (const auto store = UserStateUtil::PublicPersistedData())
        store->OnUpdated.Unsubscribe(this);
    Arrived(_publicUserstateUpdated, "On updated userstate");
}

void LinkDeviceCodeInput::OnSettingsUpdated(const std::shared_ptr<SettingsData>&)
{
    if (Corvane* backend = Corvane::Existing())
        if (CommonMethods* common = backend->Get<CommonMethods>())
            common->SettingsData().OnUpdated.Unsubscribe(this);
    Arrived(_settingsUpdated, "On updated settings");
}

// The three records may come in any order; the last one finishes the switch. If settings and
// public state come first, the private state finds all flags set, logs its line and calls
// UpdateUser. The flag is a reference to the member, so setting it is seen by the test below.
void LinkDeviceCodeInput::Arrived(bool& flag, const char* line)
{
    flag = true;
    if (!_privateUserstateUpdated || !_publicUserstateUpdated || !_settingsUpdated)
        return;
    Log::Info(line);
    UpdateUser();
}

// Replaces what the game still holds of the old account. It relies on the new user state and
// settings being there, so Arrived calls it only after all three.
void LinkDeviceCodeInput::UpdateUser()
{
    if (Default::Controller* home = Default::Controller::getInstance())
        home->RefreshProfile();
    _requestedUser = false;
    Popups()->ShowGenericPopup(Translate("syncing_succeeded"), Translate("syncing_success"), false);
    if (SlidesScript* slides = Slides())
        slides->CloseAllSlides();
    if (MoneyManager* money = MoneyManager::getInstance())
        money->UpdateUiOnWalletUpdate();
    if (Corvane* backend = Corvane::Existing())
        if (CommerceMethods* commerce = backend->Get<CommerceMethods>())
            commerce->RequestGetAllBalancesBatch();
    if (Global::Controller* global = Global::Controller::getInstance()) {
        // The language follows the new account's preference, not the one this device used before.
        global->SetupLocale(UserStateUtil::Data()->Preferences->PlayerLocale);
        global->TestLoadingComplete(true);
    }
    if (EventController* events = EventController::getInstance())
        events->FullRefreshEvents();
    // Empty maps overwrite the saved opponents and active matches, and the model's match reports
    // are cleared below, so nothing of the old account's games carries over to the new one.
    SaveDataManager::Instance()->SaveUserVersusInfos(std::make_shared<SaveDataManager::VersusInfoMap>());
    SaveDataManager::Instance()->SaveActiveMatches(std::make_shared<SaveDataManager::ActiveMatchMap>());
    Global::Model::getInstance().setCurrentMatchReport(nullptr);
    Global::Model::getInstance().setActiveMatchReports(nullptr);
    // The home view is built again around the new account, or comes to the front.
    if (Default::Model::getInstance().currentView() == Default::Model::View::home) {
        if (ViewContainerScript* views = ViewContainerScript::getInstance())
            views->RefreshView();
    } else if (Default::Controller* home = Default::Controller::getInstance()) {
        home->TabClicked(Default::Model::View::home);
    }
    if (CorePlayerPersistedData* data = HeaderSources::PlayerData()) {
        // From here on, crash reports and analytics are filed under the new account's id.
        ServiceWrappers::CrashReportWrapper::SetUserId(data->GetUserId());
        ServiceWrappers::AnalyticsServiceWrapper::SetUserId(data->GetUserId());
    }
    SetPushToken();
    HideSpinner();
    _logginInUser = false;
}

void LinkDeviceCodeInput::SetPushToken()
{
    // The logout took this device's push token from the old account; the new one gets it, quietly.
    const QString token = ServiceWrappers::PushMessagingWrapper::Token();
    UserMethods* account = Account();
    if (token.isEmpty() || !account)
        return;
    // Owned by the process rather than the slide, because UpdateUser has just closed the slides
    // and this one may be gone before the answer. A failure is only logged: the switch itself has
    // succeeded.
    account->RequestRegisterPushId(token).Catch(Owner::Process(), [](const std::exception& failure) {
        Log::Warning(QString("The push token did not reach the new account: ") + failure.what());
    });
}

// Registering an address.

const char* const LinkDeviceEmail::MatchEmailPattern =
    R"(^(([\w-]+\.)+[\w-]+|([a-zA-Z]{1}|[\w-]{2,}))@((([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])){1}|([a-zA-Z][\w-]+\.)+[a-zA-Z]{2,4})$)";

bool LinkDeviceEmail::IsValidEmail(const QString& text)
{
    // A cheap test that spares the pattern most half-typed input.
    if (text.isEmpty() || !text.contains('@'))
        return false;
    static const QRegularExpression pattern(MatchEmailPattern);
    // The pattern is anchored at both ends, so the whole text must match. The domain is either
    // four dotted numbers up to 255 or names whose last part has two to four letters: an ending
    // such as "info" passes, "online" does not. A plus sign before the @ is refused.
    return pattern.match(text).hasMatch();
}

void LinkDeviceRegisterEmail::OnCreate()
{
    Show(_setEmailButton, false);
}

void LinkDeviceRegisterEmail::CheckForValidEmail(const QString& text)
{
    Show(_setEmailButton, IsValidEmail(text));
}

void LinkDeviceRegisterEmail::SetEmail()
{
    // Blocks further clicks while the question or the request is open. Each way out clears it:
    // same address, refusal, no account module, success and failure.
    if (_clickedSetEmail)
        return;
    if (!Global::ConnectionManager::HasConnectionElsePopup())
        return;
    _clickedSetEmail = true;
    // Taken from the field once, so the address the player confirms is the one sent, even if the
    // field changes meanwhile.
    _newEmail = InputText(_setEmailInputField);
    CorePlayerPersistedData* data = HeaderSources::PlayerData();
    const QString stored = data ? data->GetEmail() : QString();
    // Three cases: the same address is reported as registered, a first address is sent at once,
    // and a different one needs consent. The comparison is case-sensitive, so a change of capitals
    // alone also asks.
    if (stored == _newEmail) {
        ShowError("syncing_already_registered");
        _clickedSetEmail = false;
    } else if (stored.isEmpty()) {
        UpdateEmail();
    } else {
        AskYesNo(
            Translate("syncing_update_email", stored, _newEmail), [this] { UpdateEmail(); },
            [this] { DismissPopupAndReset(); });
    }
}

void LinkDeviceRegisterEmail::DismissPopupAndReset()
{
    _clickedSetEmail = false;
    Popups()->DismissPopup();
}

void LinkDeviceRegisterEmail::UpdateEmail()
{
    Popups()->DismissPopup();
    UserMethods* account = Account();
    if (!account) {
        _clickedSetEmail = false;
        return;
    }
    ShowSpinner();
    account->RequestUpdateUser(JsonValue::Parse(ToJson(EmailUpdate{_newEmail})))
        .Then(this, [this](const std::shared_ptr<CorePlayerData>&) { EmailUpdated(); })
        .Catch(this, [this](const std::exception& failure) { EmailUpdateFailed(failure); });
}

void LinkDeviceRegisterEmail::EmailUpdated()
{
    _clickedSetEmail = false;
    HideSpinner();
    Popups()->ShowGenericPopup(Translate("syncing_email_success"), Translate("syncing_success"), false);
}

void LinkDeviceRegisterEmail::EmailUpdateFailed(const std::exception& failure)
{
    _clickedSetEmail = false;
    HideSpinner();
    // Pointer casts give null instead of throwing, so a failure of another type falls through to
    // the general message.
    const auto* request = dynamic_cast<const CorvaneRequestException*>(&failure);
    const auto* server = request ? dynamic_cast<const ServerError*>(request->Error.get()) : nullptr;
    // The address counts as taken only when the server sends this message with an empty
    // description. The same message with a description gets the general error.
    const bool taken =
        server && server->ServerMessage == ServerError::EMAIL_ALREADY_REGISTERED && server->ServerDescription.isEmpty();
    ShowError(taken ? "syncing_email_in_use" : "syncing_email_failed");
}

// Having the code mailed.

void LinkDeviceRecoverFromEmail::OnCreate()
{
    Show(_recoverEmailConfirmButton, false);
}

void LinkDeviceRecoverFromEmail::OnDestroy()
{
    // The subscription from EmailRecovered is still open if the slide goes before the notice is
    // closed.
    if (PopupManager* popups = Popups())
        popups->OnPopupDismissed.Unsubscribe(this);
}

void LinkDeviceRecoverFromEmail::CheckEnableConfirmButton(const QString& text)
{
    Show(_recoverEmailConfirmButton, IsValidEmail(text));
}

void LinkDeviceRecoverFromEmail::OnRecoverEmailClick()
{
    if (_recoverRequested)
        return;
    if (!Global::ConnectionManager::HasConnectionElsePopup())
        return;
    UserMethods* account = Account();
    if (!account)
        return;
    _recoverRequested = true;
    ShowSpinner();
    // Kept in a member because EmailRecovered names the address in its notice.
    _email = InputText(_recoverEmailInputField);
    account->RecoverUserWithEmailAndAccountToken(_email)
        .Then(this, [this](const std::shared_ptr<Response>&) { EmailRecovered(); })
        .Catch(this, [this] { EmailRecoverFailed(); });
}

void LinkDeviceRecoverFromEmail::EmailRecovered()
{
    _recoverRequested = false;
    HideSpinner();
    // Subscribed before the notice is shown, so that closing it leads on to the code input.
    Popups()->OnPopupDismissed.Subscribe(this, [this](PopupTypes kind) { ShowLinkDeviceInputCode(kind); });
    Popups()->ShowGenericPopup(Translate("syncing_code_sent", _email), false);
}

void LinkDeviceRecoverFromEmail::EmailRecoverFailed()
{
    // Cleared so that the player can correct the address and try again on the same slide.
    _recoverRequested = false;
    HideSpinner();
    ShowError("syncing_no_progress");
}

void LinkDeviceRecoverFromEmail::ShowLinkDeviceInputCode(PopupTypes)
{
    // Meant for one dismissal only: otherwise closing any later popup would open the code input
    // again.
    Popups()->OnPopupDismissed.Unsubscribe(this);
    if (SlidesScript* slides = Slides())
        slides->ShowLinkDeviceCodeInput();
}
