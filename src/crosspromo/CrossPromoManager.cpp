/*
 * Starts the cross-promotion module once the scene has stopped making objects, and carries banner
 * taps to its interstitials. Campaign changes, a return from pause and the end of a show are
 * merged into OnCrossPromoRefresh, after which IsPlacementReady can give a new answer. The two
 * interstitial banners reach the manager through its static instance and pass over a missing one.
 * The pledge banner and popup stand apart: they use PopupManager and a web page.
 */
#include "crosspromo/CrossPromoManager.h"

#include "backend/Corvane.h"
#include "crosspromo/CrossPromoApi.h"
#include "engine/core/Enums.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Templates.h"
#include "platform/Desktop.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/connection/ConnectionManager.h"
#include "shell/popups/PopupManager.h"

#include <utility>

QML_TYPE(CrossPromoManager)
QML_TYPE(ZUNOCrossPromoBanner)
QML_TYPE(ZUNOPledgeBanner)
QML_TYPE(TenYrBanner)
QML_TYPE(ZUNOPledgePopup, "ZUNOPledgePopupScript")

using CrossPromo::CrossPromoApi;

// Without user data or preferences the locale is `none`, and that name goes through Locale::Parse
// like any other.
Locale CrossPromoManager::PlayerCrossPromoLanguage()
{
    const auto data = UserStateUtil::Data();
    const LocaleUtil::LOCALE locale =
        data && data->Preferences ? data->Preferences->PlayerLocale : LocaleUtil::LOCALE::none;
    return Locale::Parse(EnumName(locale));
}

void CrossPromoManager::OnCreate()
{
    _instance = this;
    CrossPromoApi::OnCampaignsUpdated().Subscribe(this, [this] { OnCrossPromoRefresh.Raise(); });
}

void CrossPromoManager::OnLateUpdate()
{
    // Home's arrival makes enough already: the module is made and started at the end of a later frame that made
    // nothing else. Frames, not time, decide, so that a seeded run plays the same.
    const std::uint64_t made = Templates::Made();
    // The exchange stores this frame's total and compares it with the last one's. With totals of
    // 120, 150 and 150 the third frame starts the module; the first frame cannot, since nothing is
    // stored yet.
    if (_started || std::exchange(_madeByLastFrame, made) != made)
        return;
    _started = true;
    Corvane* backend = Corvane::Existing();
    auto* happenings = backend ? backend->Get<CorvaneApi::Happenings::HappeningsMethods>() : nullptr;
    if (!happenings)
        return;
    CrossPromoApi* api = CrossPromoApi::Instance();
    api->Init(happenings, backend->QueueExecutor());
    const Locale language = PlayerCrossPromoLanguage();
    api->WarmUpPlacements({PLACEMENT_ID_BIRTHDAY}, language);
    api->WarmUpPlacements({PLACEMENT_ID_ZUNO}, language);
}

void CrossPromoManager::OnPause(bool paused)
{
    if (!paused)
        OnCrossPromoRefresh.Raise();
}

void CrossPromoManager::OnDestroy()
{
    CrossPromoApi::OnCampaignsUpdated().Unsubscribe(this);
    // Clears the pointer only if it is still this manager's, so a newer one that has taken over
    // stays reachable.
    if (_instance == this)
        _instance = nullptr;
}

// Uses Live() so that asking never makes the module; until it exists the answer is no. The check
// can itself raise OnCrossPromoRefresh when it finds the campaign finished.
bool CrossPromoManager::IsPlacementReady(const QString& placementId) const
{
    CrossPromoApi* api = CrossPromoApi::Live();
    return api && api->IsInterstitialReady(placementId, PlayerCrossPromoLanguage());
}

void CrossPromoManager::Show(const QString& placementId)
{
    // A rejected show, such as one of a capped placement, ends in the log. The refresh follows
    // either outcome, because a show changes the counts that readiness rests on.
    CrossPromoApi::Instance()
        ->ShowInterstitial(placementId, PlayerCrossPromoLanguage())
        .Catch(this, [](const std::exception& error) { Log::Error(QString::fromUtf8(error.what())); })
        .Finally(this, [this] { OnCrossPromoRefresh.Raise(); });
}

void ZUNOCrossPromoBanner::Tapped()
{
    if (!Global::ConnectionManager::HasConnectionElsePopup())
        return;
    if (CrossPromoManager* manager = CrossPromoManager::GetInstance())
        manager->ShowZUNOInterstitial();
    // Sent even when no manager exists, but not when the connection check has failed.
    SendClickAnalytics();
}

void TenYrBanner::OnClick()
{
    if (!Global::ConnectionManager::HasConnectionElsePopup())
        return;
    if (CrossPromoManager* manager = CrossPromoManager::GetInstance())
        manager->ShowTenYrInterstitial();
    SendClickAnalytics();
}

void ZUNOPledgeBanner::Tapped()
{
    PopupManager::Instance()->ShowZUNOPledgePopup();
}

void ZUNOPledgePopup::OnCreate()
{
    PopUp::OnCreate();
    _descriptionText->setProperty("text", Translate("pledge_popup_desc_part_1") + "\r\n\r\n" +
                                              Translate("pledge_popup_desc_part_2") + "\r\n\r\n" +
                                              Translate("pledge_popup_desc_part_3"));
}

void ZUNOPledgePopup::SignPledge()
{
    Log::Info("Sign pledge click");
    // With no URL from the template, the popup just closes.
    if (!_pledgeUrl.isEmpty())
        Services::Get<Desktop>().OpenUrl(QUrl(_pledgeUrl));
    PopupManager::Instance()->DismissPopup();
}

void ZUNOPledgePopup::MaybeLater()
{
    Log::Info("Maybe later click");
    PopupManager::Instance()->DismissPopup();
}

void ZUNOPledgePopup::EscapeClicked()
{
    PopupManager::Instance()->DismissPopup();
}
