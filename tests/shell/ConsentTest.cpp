/*
 * Takes a player through three consents: the terms of service, the tracking opt-in and the prompt
 * that precedes the notification permission. The first two go through one bridge object, fed by a
 * scripted backend or by replaced services, and are answered by tapping the real controls. The
 * third is decided by two counters in a shared record, which the tests set before each check and
 * read again after the answer.
 */
#include "helpcenter/CentreTesting.h"

#include "backend/UserMethods.h"
#include "drive/Driver.h"
#include "engine/core/Preferences.h"
#include "game/dictionary/ClientProperties.h"
#include "platform/TrackingAuthorisation.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "shell/consent/IOSPermissionPopup.h"
#include "shell/consent/MVBrennCenter.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"

using namespace BrennCenterTool;
using Global::MVBrennCenter;

namespace {

/// The server's placement of the consent prompt.
class Placement : public ClientProperties {
public:
    std::optional<JsonValue> GetClientProperty(const QString& key) const override
    {
        // An empty document counts as no placement at all, which is the state the opt-in test
        // starts in.
        if (key != IDFAOptInConfig::PropertyKey || json.isEmpty())
            return std::nullopt;
        return JsonValue::Parse(json);
    }
    // The test keeps a reference to the registered object, so filling this in later changes the
    // server's answer without registering the service again.
    QByteArray json;
};

// A device whose player has not chosen yet. Its request answers inside the call, so no system
// dialog has to be waited for.
class UndecidedDevice : public TrackingAuthorisation {
public:
    Status GetStatus() override { return Status::NotDetermined; }
    void Request(std::function<void(Status)> answer) override { answer(Status::Authorized); }
};

} // namespace

TEST(Consent, ANewPlayerIsRegisteredOnlyOnceTheTermsAreAccepted)
{
    BackendServer server;
    // No known user for this device: this is what makes the backend ask for a registration instead
    // of logging in.
    server.On("user/identify", QByteArray(R"({"status":"OK","users":[]})"));
    server.On("user/autoRegister", BackendServer::Player(8, "auto_x9"));
    server.On("user/login", BackendServer::Player(8, "auto_x9"));
    server.On("game/common/settings", QByteArray(R"({"status":"OK"})"));
    server.On("privacy/acceptTermsOfService", QByteArray(R"({"status":"OK"})"));
    PlaceCentre();
    Corvane* backend = Corvane::Instance();
    BrennCenter::Init(backend->QueueExecutor());
    ASSERT_TRUE(RunUntil([&] { return backend->Get<UserMethods>()->RegistrationRequired(); }));

    MVBrennCenter& bridge = *MVBrennCenter::Instance();
    bridge.DoTermsOfService(); // the registration became required before: it is heard at once
    RunSeconds(1);
    EXPECT_TRUE(BrennCenter::TermsOfService()->IsActive());
    // A second has passed with the terms on screen and nothing was posted: the registration is
    // held back until the player accepts.
    EXPECT_TRUE(server.PostsTo("user/autoRegister").isEmpty());
    EXPECT_FALSE(bridge.BRENNCenterHasAcceptedToS());

    Driver driver;
    CapturedLog log;
    ASSERT_TRUE(driver.Tap("AcceptTerms"));
    EXPECT_TRUE(bridge.BRENNCenterHasAcceptedToS());
    ASSERT_TRUE(RunUntil([&] { return backend->IsLoggedIn(); }));
    EXPECT_TRUE(log.Contains("Initialising Auto Register"));
    ASSERT_EQ(server.PostsTo("user/autoRegister").size(), 1);
    // The acceptance travels inside the registration request itself, so the account is created
    // with it.
    EXPECT_TRUE(json::AsBool(*json::Find(*server.PostsTo("user/autoRegister").first().payload, "acceptedTerms")));
    EXPECT_FALSE(BrennCenter::IsOpen());
}

TEST(Consent, AnExistingPlayerSeesTheTermsWhenTheServerSaysTheyAreNotAccepted)
{
    BackendServer server;
    PlaceCentre();
    // The account exists and is logged in here, so the acceptance is sent as a request of its own
    // instead of with a registration.
    Corvane& backend = StartBackend(server, R"({"key":"HasAcceptedTerms","value":"false"})");
    BrennCenter::Init(backend.QueueExecutor());
    MVBrennCenter::Instance()->DoTermsOfService();
    ASSERT_TRUE(RunUntil([] { return BrennCenter::IsOpen(); }, 5)); // this run's answer came before
    EXPECT_EQ(BrennCenterSettings::UserId, 7);
    EXPECT_EQ(BrennCenterSettings::Language, Language::EN_US);
    Driver driver;
    ASSERT_TRUE(driver.Tap("AcceptTerms"));
    EXPECT_FALSE(BrennCenter::IsOpen());
    ASSERT_TRUE(RunUntil([&] { return !server.PostsTo("privacy/acceptTermsOfService").isEmpty(); }));
    EXPECT_TRUE(MVBrennCenter::Instance()->BRENNCenterHasAcceptedToS());
}

TEST(Consent, TheConsentCheckRunsForNewPlayersAndAtTheConfiguredPlacement)
{
    auto placementService = std::make_shared<Placement>();
    Services::Provide<ClientProperties>(placementService);
    Placement& placement = *placementService;
    PlaceCentre();
    MVBrennCenter& bridge = *MVBrennCenter::Instance();
    int completed = 0;
    bridge.OnIDFAOptInComplete.Subscribe(Owner::Process(), [&] { ++completed; });

    // No placement configured: only new players are checked.
    EXPECT_FALSE(bridge.DoIDFAOptInCheck(IDFAOptInPlacement::MAIN_MENU, false));
    // A check that does not apply leaves the opt-in counted as completed but raises no event,
    // unlike the new player's check below, which raises it even though no prompt is shown.
    EXPECT_TRUE(bridge.BRENNCenterHasCompletedIDFA());
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(bridge.DoIDFAOptInCheck(IDFAOptInPlacement::NEW_USER, true));
    EXPECT_EQ(completed, 1); // the prompt is not due: done at once, with the current flag
    EXPECT_TRUE(bridge.SocialTrackingFlag());

    // From here the prompt can be due: a placement is configured, the device is undecided, the
    // preferences switch the prompt on for existing players too, and the terms are accepted.
    placement.json = R"({"placement":"AFTER_MATCH"})";
    Services::Provide<TrackingAuthorisation>(std::make_shared<UndecidedDevice>());
    Preferences::SetInt("CoreIdfaOptInConfig", 1);
    Preferences::SetInt("CoreIdfaOptInConfig_OnlyEnableForNewUsers", 0);
    Preferences::SetInt("CoreIdfaOptInConfig_IdfaPopupType", 1);
    Preferences::SetInt("HasAcceptedTerms", 1);
    // The placement must match exactly. A won match is a different placement from AFTER_MATCH, so
    // nothing is shown and no completion is raised.
    EXPECT_FALSE(bridge.DoIDFAOptInCheck(IDFAOptInPlacement::AFTER_MATCH_WIN, false));
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(bridge.DoIDFAOptInCheck(IDFAOptInPlacement::AFTER_MATCH, false));
    EXPECT_EQ(bridge.PlacementConfig().placement, IDFAOptInPlacement::AFTER_MATCH);
    // A result of true means the prompt is up and the caller has to wait: completion is withdrawn
    // until the player answers, and the event count goes from 1 to 2 only after the tap.
    EXPECT_FALSE(bridge.BRENNCenterHasCompletedIDFA());
    RunFrames(2);
    Driver driver;
    ASSERT_TRUE(driver.Tap("TrackingAcknowledge"));
    EXPECT_TRUE(bridge.BRENNCenterHasCompletedIDFA());
    EXPECT_EQ(completed, 2);
    EXPECT_TRUE(bridge.SocialTrackingFlag());
}

TEST(Consent, TheNotificationPrePromptComesAtTheStagesInTheWordingOfItsCounter)
{
    Stage::Open(QSize(750, 1334));
    // Each row gives both counters before the check. The PvP counter is due at 2 and at 1001 but
    // not at 3, the event counter at 6 but not at 7. So {3, 6} brings the event wording and {3, 7}
    // brings nothing.
    const struct {
        int pvp, event;
        bool offered, pvpWording;
    } cases[] = {{2, 7, true, true}, {3, 6, true, false}, {3, 7, false, false}, {1001, 0, true, true}};
    for (const auto& each : cases) {
        auto checks = std::make_shared<IOSPermissionChecks>();
        checks->CountsToPvPAsk = each.pvp;
        checks->CountsToEventAsk = each.event;
        Global::Model::getInstance().setIOSPermissionChecks(checks);
        NotificationPermissionAsk::RunIOSPermissionChecks();
        RunFrames(2);
        PopupManager& popups = *PopupManager::Instance();
        ASSERT_EQ(popups.CurrentPopupType() == PopupTypes::IOSPermissionPopup, each.offered) << each.pvp;
        if (!each.offered)
            continue;
        // The cast gives null for another popup type; the assertion on the type above is what
        // makes the pointer usable.
        auto* popup = qobject_cast<IOSPermissionPopup*>(popups.CurrentPopup().popup.data());
        EXPECT_EQ(popup->IsForPvP(), each.pvpWording) << each.pvp;
        Driver driver;
        const QString screen = driver.Look();
        EXPECT_EQ(screen.contains("when it is your turn"), each.pvpWording) << screen;
        EXPECT_EQ(screen.contains("when an event starts"), !each.pvpWording) << screen;
        if (each.pvp == 2) {
            driver.Wait(1);
            driver.Shot(qEnvironmentVariable("CENTRE_SHOTS", TemporaryFolder()) + "/prompt.png");
        }
        driver.Back(); // counts as later
        RunFrames(2);
        // Putting the question off moves on just the counter whose wording was shown: {2, 7}
        // leaves the PvP counter at 3, while {3, 6} leaves it at 3 unchanged.
        EXPECT_EQ(checks->CountsToPvPAsk, each.pvp + (each.pvpWording ? 1 : 0));
        EXPECT_FALSE(checks->HasSaidYes);
    }

    auto checks = std::make_shared<IOSPermissionChecks>();
    checks->CountsToEventAsk = 6;
    Global::Model::getInstance().setIOSPermissionChecks(checks);
    NotificationPermissionAsk::RunIOSPermissionChecks();
    RunFrames(2);
    ASSERT_TRUE(Driver().Tap("yes"));
    EXPECT_TRUE(checks->HasSaidYes);
    EXPECT_EQ(checks->CountsToEventAsk, 7);
    EXPECT_EQ(checks->CountsToPvPAsk, 0);
    EXPECT_EQ(SaveDataManager::Instance()->IosPermissionChecks()->CountsToEventAsk, 7); // saved
    // The counter is put back to a stage that is due, so the missing popup can only come from the
    // earlier yes.
    checks->CountsToEventAsk = 6;
    NotificationPermissionAsk::RunIOSPermissionChecks();
    RunFrames(2);
    EXPECT_NE(PopupManager::Instance()->CurrentPopupType(), PopupTypes::IOSPermissionPopup);
}
