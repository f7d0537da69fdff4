/*
 * Runs the rate prompt, from the taps on its stars to the page or mail that the rating leads to. A
 * tapped star flips itself and raises OnStateChange; the popup then sets the other stars so that
 * they form an unbroken row up to the rating. Both ways out, RateGame and MaybeLater, first record
 * the answer through RateGameController, which times the next offer by it, and end by dismissing
 * the popup.
 */
#include "social/rating/RateGamePopup.h"

#include "analytics/AnalyticsInterface.h"
#include "backend/Corvane.h"
#include "connector/QueueExecutor.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Enums.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "helpcenter/BrennCenter.h"
#include "helpcenter/BrennCenterSettings.h"
#include "helpcenter/BrennLogger.h"
#include "helpcenter/StringExtension.h"
#include "platform/Desktop.h"
#include "platform/DeviceInfo.h"
#include "playerstate/records/LocaleUtil.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/popups/PopupManager.h"
#include "social/rating/RateGameController.h"

#include <QLocale>
#include <QUrl>

QML_TYPE(RateGameStar)
QML_TYPE(RateGamePopup)

void RateGameStar::SwitchState()
{
    // The star changes before the event goes out, so the popup receives the new state. Only this
    // method raises the event: SetActive and SetInactive do not, which lets OnRatingChange set
    // stars without calling itself.
    SetState(!_activated);
    OnStateChange.Raise(_activated, _starRatingInt);
}

void RateGameStar::SetState(bool activated)
{
    if (_activated == activated)
        return;
    _activated = activated;
    emit activatedChanged();
}

// Builds the list anew on each call and leaves out items that are not a RateGameStar.
QList<RateGameStar*> RateGamePopup::Stars() const
{
    QList<RateGameStar*> stars;
    for (QQuickItem* item : _rateGameStarItems)
        if (auto* star = qobject_cast<RateGameStar*>(item))
            stars.append(star);
    return stars;
}

void RateGamePopup::OnCreate()
{
    PopUp::OnCreate();
    for (RateGameStar* star : Stars())
        star->OnStateChange.Subscribe(this, &RateGamePopup::OnRatingChange);
    // Hidden until the first tap on a star, so the player cannot send a rating without having
    // touched one.
    _rateGameButton->setVisible(false);
    AnalyticsInterface::OnShownRateGame();
}

void RateGamePopup::OnRatingChange(bool activated, int rating)
{
    _rateGameButton->setVisible(true);
    if (activated) {
        if (rating < _currentRating)
            --rating;
        // The tapped star is already on, so only the others are set. Going from 2 to 5 turns on
        // stars 1 to 4 and leaves 5 alone.
        for (RateGameStar* star : Stars()) {
            if (star->StarRatingInt() < rating)
                star->SetActive();
            else if (star->StarRatingInt() > rating)
                star->SetInactive();
        }
        _currentRating = rating;
    } else {
        // A tap on the highest lit star takes one off: at 4, tapping star 4 gives 3. A tap on a
        // lower one makes that the rating: at 4, tapping star 2 gives 2, and since the tap turned
        // star 2 off, the loop lights it again. At 1, tapping star 1 gives 0.
        if (rating == _currentRating)
            --rating;
        _currentRating = rating;
        for (RateGameStar* star : Stars()) {
            if (star->StarRatingInt() > rating)
                star->SetInactive();
            else if (star->StarRatingInt() == rating)
                star->SetActive();
        }
    }
}

// Stamps the record with the time of the answer, not of the showing, so the next pause runs from
// here. With no readable record it starts a new one, whose count becomes 1.
void RateGamePopup::CountAnswer()
{
    std::shared_ptr<RateGameData> data = RateGameController::Load();
    if (!data)
        data = std::make_shared<RateGameData>();
    data->_lastOfferedTime = SerializableDateTime(Clock::Now());
    ++data->_amountOffered;
    RateGameController::Save(*data);
}

void RateGamePopup::RateGame()
{
    CountAnswer();
    Desktop* desktop = Services::Find<Desktop>();
    // With a minimum of 3, ratings 0 to 2 go to support and 3 or more to the store page.
    if (_currentRating < RateGameController::Instance()->MinimumRating()) {
        AnalyticsInterface::OnRatedGameTooLow(_currentRating);
        const QString support = SupportMailLink();
        // The link goes to the desktop only when BrennCenter does not show it as a page.
        if (!BrennCenterTool::BrennCenter::ShowPage(support) && desktop)
            desktop->OpenUrl(QUrl(support));
    } else {
        // Ends the prompts for good, as CanRateGame refuses once this is saved. A low rating does
        // not set it, so that player can be asked again after the pause.
        SaveDataManager::Instance()->SaveRatedGame();
        AnalyticsInterface::OnRatedGame(_currentRating);
        if (!BrennCenterTool::BrennCenter::ShowPage(_androidStoreLink) && desktop)
            desktop->OpenUrl(QUrl(_androidStoreLink));
    }
    PopupManager::Instance()->DismissPopup();
}

// Also reached through EscapeClicked, so backing out counts as an answer and starts the next
// pause.
void RateGamePopup::MaybeLater()
{
    CountAnswer();
    AnalyticsInterface::OnDismissRateGame();
    PopupManager::Instance()->DismissPopup();
}

// Besides building the link it triggers the "Contact" event, so call it only when the player is
// really being sent to support.
QString RateGamePopup::SupportMailLink()
{
    using namespace BrennCenterTool;
    QString address = BrennCenterSettings::SupportEmailAddress();
    if (!PageWrapper::IsPage(address) && !StringExtension::IsValidEmail(address)) {
        BrennLogger::LogError(
            Format("The localisation file for {0} has an invalid support email address", Texts::Language()));
        address = DefaultSupportAddress;
    }
    if (PageWrapper::IsPage(address)) {
        BrennCenter::TriggerEvent(BrennCenterEventArgs("Contact", BrennCenterEventType::Interaction));
        return address;
    }
    Corvane* backend = Corvane::Existing();
    // Stays 0 when there is no backend or no executor, so the mail can still be written.
    const qint64 userId = backend && backend->QueueExecutor() ? backend->QueueExecutor()->UserId : 0;
    const std::shared_ptr<MvPrivateUserStateData> data = UserStateUtil::Data();
    // The name of the language the player chose, which the preferences hold, such as en_GB.
    const QString locale =
        EnumName(data && data->Preferences ? data->Preferences->PlayerLocale : LocaleUtil::LOCALE::none);
    DeviceInfo* device = Services::Find<DeviceInfo>();
    const QString deviceLine =
        Format("{0} - {1} [{2}]", device ? device->Model() : QString(), device ? device->OperatingSystem() : QString(),
               QLocale::languageToString(QLocale::system().language()));
    // Either form ends the line and leaves the translated text below it; the name adds a line of
    // its own.
    const QString username = BrennCenterSettings::Username.isEmpty()
                                 ? QString("\n")
                                 : Format("Username: {0}\n\n", BrennCenterSettings::Username);
    const QString body =
        Format("G:{0}\n U:{1}\n V:{2}\n L:{3}\n D:{4}\n{5}{6}\n\n", QString("plumwright"), userId,
               Application::Version(), locale, deviceLine, username, Translate("rate_game_email_body"));
    BrennCenter::TriggerEvent(BrennCenterEventArgs("Contact", BrennCenterEventType::Interaction));
    // Subject and body are escaped because a raw "&" or line break in them would break up the
    // link's query.
    return Format("mailto:{0}?subject={1}&body={2}", address,
                  StringExtension::Escape(Translate("rate_game_email_subject")), StringExtension::Escape(body));
}
