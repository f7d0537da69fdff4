/*
 * Runs the settings page: its toggles, version line, ad-free countdown and ways into the help
 * centre. OnStart fetches the model and controller that the other methods use, so it has to come
 * first. A toggle click goes to the controller, and the matching state method then reads the
 * preference or record back and redraws from it. A language change redraws the chat text, restarts
 * the countdown and chooses the help centre's language again.
 */
#include "shell/settings/SettingsSlide.h"

#include "analytics/AnalyticsInterface.h"
#include "backend/CommonMethods.h"
#include "backend/Corvane.h"
#include "backend/CorvaneConfig.h"
#include "backend/UserMethods.h"
#include "engine/core/Application.h"
#include "engine/core/Enums.h"
#include "engine/core/Log.h"
#include "engine/core/Texts.h"
#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"
#include "game/modes/util/EventUtil.h"
#include "helpcenter/BrennCenter.h"
#include "helpcenter/BrennCenterSettings.h"
#include "match/session/MatchController.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/records/MvPublicUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/controller/BuildMetadata.h"
#include "shell/controller/Controller.h"
#include "shell/slides/SlidesScript.h"
#include "shell/sound/AudioManager.h"
#include "social/friends/JustForYouController.h"

QML_TYPE(SettingsSlide, "SettingsSlideScript")
QML_TYPE(SettingsButton)

namespace {

// As an amplitude this is a ten-thousandth of the full level; the 0 used for unmuted sound leaves
// the level unchanged.
constexpr double MutedDecibels = -80;

} // namespace

void SettingsSlide::OnStart()
{
    _globalModel = &Global::Model::getInstance();
    _globalController = Global::Controller::getInstance();
    SetBrennCenterLanguage();
    ShowSoundToggleState();
    SetChallengesToggleState();
    SetChatToggleState();
    if (_deviceSyncButton)
        connect(_deviceSyncButton, SIGNAL(clicked()), this, SLOT(DeviceSyncClicked()));

    const double recentAverageScore = MatchController::GetRecentAverageScore(nullptr);
    JustForYouController* suggestions = JustForYouController::GetInstance();
    // Kept to two decimals: 12.3456 becomes 1234.56, then 1235, then 12.35. Without a controller
    // the rating reads 0.
    const double suggestionRating = suggestions ? std::round(suggestions->EloRanking() * 100) / 100 : 0;
    const QString version =
        Format("Version No {0} / {1} ", Application::Version(), BuildMetadata::Instance().BuildNumber) + "(" +
        CorvaneConfig::Instance().GetApplicationName() + " " +
        Format("{0}. ", EnumName(CorvaneConfig::Instance().GetEnvironment()).left(1)) +
        Format("{0} / {1})", recentAverageScore, QString::number(suggestionRating, 'f', 2));
    if (_versionText)
        _versionText->setProperty("text", version);

    const auto data = UserStateUtil::Data();
    // Hidden first and shown only while time is left, so a missing record or an end time that has
    // passed starts no countdown.
    Show(_adFreeObj, false);
    if (data && data->AdFreeEndTime > ServerTimeUtil::GetServerTime()) {
        Show(_adFreeObj, true);
        _adFreeTimeRoutine = StartRoutine(AdFreeTimer());
    }
    StartRoutine(ReportOpening());
    // The countdown is restarted to write its text in the new language at once; otherwise the old
    // wording would stand until the next tick.
    Texts::OnLanguageChanged().Subscribe(this, [this] {
        SetBrennCenterLanguage();
        ResetAdFreeTime();
        SetChatText();
    });
}

void SettingsSlide::OnDestroy()
{
    // The handler holds a bare pointer to this slide, so it has to go before the slide does.
    Texts::OnLanguageChanged().Unsubscribe(this);
    _adFreeTimeRoutine.Stop();
    // Only a chat click sets the flag, so several clicks cost one write to the server and a visit
    // without any costs none.
    if (const auto publicData = UserStateUtil::PublicData(); _savePublicDataToServerOnExit && publicData)
        UserStateUtil::WriteToDiskAndServer(publicData);
}

void SettingsSlide::SetBrennCenterLanguage()
{
    const auto preferences = _globalModel->localPreferences();
    QString code =
        LocaleUtil::GetSpreadsheetLanguageCode(preferences ? preferences->PlayerLocale : LocaleUtil::LOCALE::en_GB);
    // The English variants share one help centre language: a code of en_gb becomes en_us and is
    // looked up as EN_US.
    if (code.contains("en") || code.contains("us"))
        code = "en_us";
    // An unknown code returns before anything changes: the language and the connections stay as an
    // earlier call left them. If it happens on the first call, the two buttons remain unconnected.
    if (!ParseEnum<BrennCenterTool::Language>(code.toUpper())) {
        Log::Info("Could not parse");
        return;
    }
    _centreLanguage = code.toUpper();
    // This runs again at each language change, and a second connection to the same click would
    // open the page twice.
    disconnect(_helpCentreClick);
    disconnect(_privacyControlsClick);
    if (_helpCentreButton)
        _helpCentreClick = connect(_helpCentreButton, SIGNAL(clicked()), this, SLOT(HelpCentreClicked()));
    if (_privacyControlsButton)
        _privacyControlsClick =
            connect(_privacyControlsButton, SIGNAL(clicked()), this, SLOT(PrivacyControlsClicked()));
}

void SettingsSlide::OpenBrennCenter(const QString& language)
{
    // Reported even when there turns out to be no user or help centre to open.
    AnalyticsInterface::OnHelpCenterOpen();
    Log::Info("Help centre in {0}", language);
    UserMethods* user = Corvane::Existing() ? Corvane::Existing()->Get<UserMethods>() : nullptr;
    // The parse is dereferenced unchecked, so `language` must name a BrennCenterTool::Language. A
    // _centreLanguage stored by SetBrennCenterLanguage has passed that test.
    if (auto* help = BrennCenterTool::BrennCenter::HelpCenter(); help && user)
        help->Open(user->GetUserId(), *ParseEnum<BrennCenterTool::Language>(language),
                   user->CorePlayerData().GetUsername());
}

void SettingsSlide::OpenPrivacyControls(const QString& language)
{
    Log::Info("Privacy controls in {0}", language);
    UserMethods* user = Corvane::Existing() ? Corvane::Existing()->Get<UserMethods>() : nullptr;
    // The same precondition on `language` holds here as in OpenBrennCenter.
    if (auto* data = BrennCenterTool::BrennCenter::DataManagement(); data && user)
        data->Open(user->GetUserId(), *ParseEnum<BrennCenterTool::Language>(language),
                   user->CorePlayerData().GetUsername());
}

void SettingsSlide::OpenPage(const QString& address)
{
    using namespace BrennCenterTool;
    UserMethods* user = Corvane::Existing() ? Corvane::Existing()->Get<UserMethods>() : nullptr;
    // Unlike the two methods above, this one accepts a _centreLanguage that does not parse, such
    // as one not yet set, and uses the language of BrennCenterSettings.
    if (auto* pages = BrennCenter::Pages(); pages && user)
        pages->Show(address, user->GetUserId(),
                    ParseEnum<BrennCenterTool::Language>(_centreLanguage).value_or(BrennCenterSettings::Language),
                    user->CorePlayerData().GetUsername());
}

Routine SettingsSlide::ReportOpening()
{
    // The frame that makes the slide has enough to do, and the analytics batch is written again after each event.
    co_await NextFrame();
    AnalyticsInterface::OnSettingsOpen();
    // The sound state at opening is reported here, because ShowSoundToggleState, which OnStart
    // calls, only applies it. Later changes are reported by SetSoundToggleState.
    AnalyticsInterface::OnChangeSound(_globalModel->localPreferences()->MuteSound);
}

// Also brings the mixer into line with the preference, so opening the slide sets the master volume
// too.
void SettingsSlide::ShowSoundToggleState()
{
    const bool muted = _globalModel->localPreferences()->MuteSound;
    Show(_soundOnGO, !muted);
    Show(_soundOffGO, muted);
    if (AudioManager* audio = AudioManager::Instance())
        audio->SetMixerGroupVolume(MixerGroup::Master, muted ? MutedDecibels : 0);
}

void SettingsSlide::SetSoundToggleState()
{
    ShowSoundToggleState();
    AnalyticsInterface::OnChangeSound(_globalModel->localPreferences()->MuteSound);
}

void SettingsSlide::SetChallengesToggleState()
{
    const bool receive = _globalModel->localPreferences()->ReceiveJFYChallenges;
    Show(_challengesOnGO, receive);
    Show(_challengesOffGO, !receive);
    Show(_challengesRootObject, _globalModel->HasClassicGames() && !_globalModel->IsBlast());
}

// Chat is locked while it is not permitted and the level is too low; a permission level above 0
// keeps it open at any level. A missing record counts as not locked.
bool SettingsSlide::ChatDisabled() const
{
    const auto publicData = UserStateUtil::PublicData();
    const auto data = UserStateUtil::Data();
    return publicData && data && publicData->ChatPermissionLevel <= 0 &&
           data->CurrentLevel < _chatSettings.ChatXPLevelRequired;
}

// Looks up the served settings at each call; when none are served, the last ones stay in force.
void SettingsSlide::SetChatToggleState()
{
    // The served record as it is, even one that holds only what a fresh record holds.
    if (CommonMethods* common = Corvane::Existing() ? Corvane::Existing()->Get<CommonMethods>() : nullptr)
        if (const auto served = common->SettingsData().GetClientProperty<std::optional<ChatSettings>>("ChatSettings"))
            _chatSettings = *served;
    Show(_chatRootObject,
         _chatSettings.LocalChatSettingEnabled && _globalModel->HasClassicGames() && !_globalModel->IsBlast());
    // Relies on the Show just above: the rest is worked out only for a row that can be seen.
    if (!_chatRootObject || !_chatRootObject->isVisible())
        return;
    const bool disabled = ChatDisabled();
    const auto publicData = UserStateUtil::PublicData();
    const bool on = publicData && publicData->ChatPermissionLevel > 0;
    // One of the three shows at a time: a locked chat hides both on and off, and a missing public
    // record reads as off.
    Show(_chatOnGO, !disabled && on);
    Show(_chatOffGO, !disabled && !on);
    Show(_chatDisabledGO, disabled);
    if (_chatTitleText)
        _chatTitleText->setProperty("color", disabled ? _toggleTitleColorFaded : _toggleTitleColor);
    if (_chatDescriptionText)
        _chatDescriptionText->setProperty("color", disabled ? _toggleDescColorFaded : _toggleDescColor);
    if (_chatToggleButton)
        _chatToggleButton->setEnabled(!disabled);
    SetChatText();
}

QString SettingsSlide::GetChatText() const
{
    // The text names one level more than the stored number. With 4 required, a CurrentLevel of 3
    // is still locked and the player reads 5.
    return ChatDisabled() ? Translate("chat_setting_requirement_description", _chatSettings.ChatXPLevelRequired + 1)
                          : Translate("chat_setting_description");
}

void SettingsSlide::SetChatText()
{
    if (_chatDescriptionText)
        _chatDescriptionText->setProperty("text", GetChatText());
}

void SettingsSlide::SoundToggleClick()
{
    _globalController->SoundToggle();
    SetSoundToggleState();
    // Played last, so the click is heard at the volume that SetSoundToggleState has just set.
    AudioManager::Instance()->PlaySound("UIClickForward", AudioSourceChannel::Primary);
}

void SettingsSlide::ChallengesToggleClick()
{
    _globalController->JFYChallengeToggle();
    SetChallengesToggleState();
    AudioManager::Instance()->PlaySound("UIClickForward", AudioSourceChannel::Primary);
}

void SettingsSlide::ChatToggleClick()
{
    _globalController->ToggleChat();
    SetChatToggleState();
    AudioManager::Instance()->PlaySound("UIClickForward", AudioSourceChannel::Primary);
    // The write to the server waits for OnDestroy.
    _savePublicDataToServerOnExit = true;
}

void SettingsSlide::DeviceSyncClick()
{
    if (SlidesScript* slides = SlidesScript::getInstance())
        slides->ShowLinkDeviceMain();
}

QString SettingsSlide::GetTimeRemainingText(TimeSpan span)
{
    return EventUtil::GetTimeRemainingText(span);
}

double SettingsSlide::NextTick(TimeSpan remaining)
{
    // With hours left, it waits out the seconds of the current minute: 2:05:30 gives 30 seconds.
    // Below an hour it waits out the fraction of the current second: 5 minutes and 12.4 seconds
    // give 0.4.
    return remaining.Hours() > 0 ? remaining.Seconds() : remaining.Milliseconds() / 1000.0;
}

void SettingsSlide::ResetAdFreeTime()
{
    // A countdown that has ended or never began has no time to redraw, so none is started for it.
    if (!_adFreeTimeRoutine.IsRunning())
        return;
    _adFreeTimeRoutine.Stop();
    _adFreeTimeRoutine = StartRoutine(AdFreeTimer());
}

Routine SettingsSlide::AdFreeTimer()
{
    while (true) {
        // Read afresh at each turn, so a changed end time is picked up at the next tick.
        const auto data = UserStateUtil::Data();
        const TimeSpan remaining = data->AdFreeEndTime - ServerTimeUtil::GetServerTime();
        // The ad-free time is over: the panel goes rather than count below zero.
        if (remaining <= TimeSpan()) {
            Show(_adFreeObj, false);
            co_return;
        }
        if (_adFreeTimeLeftText)
            _adFreeTimeLeftText->setProperty("text", GetTimeRemainingText(remaining));
        co_await Seconds(NextTick(remaining));
    }
}

// Without a SlidesScript the click does nothing.
void SettingsButton::Click()
{
    if (SlidesScript* slides = SlidesScript::getInstance())
        slides->ShowSettings();
}
