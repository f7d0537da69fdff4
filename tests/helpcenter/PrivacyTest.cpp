/*
 * Follows the player's consent from the settings answer to the screens and back, for the terms of
 * service and for the question about tracking. PrivacyManager turns a settings answer from the
 * fake backend into Preferences, and these help decide whether the tracking prompt is shown.
 * Devices that implement TrackingAuthorisation are provided through Services before the centre is
 * initialised and stand for the system's own question. Events and posts reach the backend some
 * time after the call that caused them and are awaited with RunUntil, whereas callbacks are
 * checked at once.
 */
#include "helpcenter/CentreTesting.h"

#include "backend/CommonMethods.h"
#include "drive/Driver.h"
#include "engine/core/Preferences.h"
#include "helpcenter/PrivacyManager.h"
#include "platform/TrackingAuthorisation.h"

using namespace BrennCenterTool;

namespace {

const QByteArray NotAccepted = R"({"key":"HasAcceptedTerms","value":"false"})";
// The value is JSON inside a JSON string, hence the escaped quotes. Both constants are bare
// property objects, to be joined with a comma inside the properties array.
const QByteArray Consent =
    R"({"key":"CoreIdfaOptInConfig","value":"{\"enabled\":true,\"usePlate\":false,\"onlyOpenNativePopup\":false}"})";

/// A device that has not been asked yet, and whose player declines.
class UndecidedDevice : public TrackingAuthorisation {
public:
    Status GetStatus() override { return status; }
    void Request(std::function<void(Status)> answer) override
    {
        ++asked;
        // The status changes before the answer is given, and the answer comes within Request
        // itself, so a test can check the outcome right after the tap that asked.
        status = Status::Denied;
        answer(status);
    }
    Status status = Status::NotDetermined;
    int asked = 0;
};

} // namespace

TEST(Privacy, SettingsAnswersKeepTheTermsAndTheConsentConfigurationAndAnEarlyAnswerIsHandedOver)
{
    BackendServer server;
    PlaceCentre();
    Corvane& backend = StartBackend(server, NotAccepted + "," + Consent);
    auto* common = backend.Get<CommonMethods>();
    // Waiting here lets the first settings answer pass before Init; HandLastSettingsOfThisRun then
    // brings it to the listener subscribed below.
    ASSERT_TRUE(RunUntil([&] { return common->SettingsAge().has_value(); }));

    // The answer came before the centre listened.
    BrennCenter::Init(backend.QueueExecutor());
    PrivacyManager& privacy = *BrennCenter::Instance()->PrivacyManager();
    EXPECT_TRUE(privacy.IsNewUser());
    int needsAccepting = 0;
    privacy.OnTermsOfServiceNeedsAccepting().Subscribe(Owner::Process(), [&] { ++needsAccepting; });
    privacy.HandLastSettingsOfThisRun(*common);
    EXPECT_EQ(needsAccepting, 1);
    // The string "false" is kept as 0; the fallback of -1 tells that from a key that was never
    // written.
    EXPECT_EQ(Preferences::GetInt("HasAcceptedTerms", -1), 0);
    EXPECT_EQ(Preferences::GetInt("CoreIdfaOptInConfig"), 1);
    EXPECT_EQ(Preferences::GetInt("CoreIdfaOptInConfig_IdfaPopupType", -1), 1);
    // Consent names neither this nor the version below, so both come from the configuration's
    // defaults.
    EXPECT_EQ(Preferences::GetInt("CoreIdfaOptInConfig_OnlyEnableForNewUsers"), 1);
    EXPECT_EQ(Preferences::GetString("CoreIdfaOptInConfig_FanIdfaBypassMaxIosVersion"), "14.4");

    // Accepted here: later answers without the property raise nothing, and one that says false does.
    privacy.SetHasAcceptedTermsOfService(true);
    server.On("game/common/settings", QByteArray(R"({"status":"OK","properties":[)") + Consent + "]}");
    Await(common->RequestGetSettings());
    EXPECT_EQ(needsAccepting, 1);
    server.On("game/common/settings", QByteArray(R"({"status":"OK","properties":[)") + NotAccepted + "]}");
    // This answer has no consent configuration: that is logged, and the values stored from the
    // earlier answer stay.
    CapturedLog log;
    Await(common->RequestGetSettings());
    EXPECT_EQ(needsAccepting, 2);
    EXPECT_TRUE(log.Contains("Could not find a 'CoreIdfaOptInConfig' setting"));
    EXPECT_EQ(Preferences::GetInt("CoreIdfaOptInConfig_IdfaPopupType", -1), 1); // kept
}

TEST(Privacy, AcceptingCountsAtOnceAndAnErrorAnswerTakesItBack)
{
    BackendServer server;
    PlaceCentre();
    Corvane& backend = StartBackend(server, NotAccepted);
    BrennCenter::Init(backend.QueueExecutor());
    TermsWrapper& terms = *BrennCenter::TermsOfService();
    QStringList events;
    BrennCenter::OnInteraction().Subscribe(
        Owner::Process(), [&](const BrennCenter*, const BrennCenterEventArgs& args) { events.append(args.Element); });

    QList<bool> accepted;
    // Each opening sets the callback anew, so of these three only the last one's is called: one
    // tap on AcceptTerms leaves exactly one true in accepted.
    terms.OpenForNewPlayer(Language::EN_US, [&](bool yes) { accepted.append(yes); });
    terms.Open(0, Language::EN_US, TermsWrapper::AcceptCallback()); // a second opening clears the callback
    terms.OpenForNewPlayer(Language::EN_US, [&](bool yes) { accepted.append(yes); });
    RunFrames(2);
    Driver driver;
    EXPECT_TRUE(driver.Look().contains("Before you play"));
    EXPECT_TRUE(driver.Tap("OpenTermsPage"));
    EXPECT_TRUE(terms.IsActive()); // the terms' page opens over the screen and leaves it up
    EXPECT_TRUE(BrennCenter::Pages()->IsActive());
    EXPECT_TRUE(driver.Tap("PageBack"));
    server.Refuse("privacy/acceptTermsOfService", "INTERNAL_ERROR");
    EXPECT_TRUE(driver.Tap("AcceptTerms"));
    EXPECT_EQ(accepted, QList<bool>{true});
    EXPECT_TRUE(terms.HasBeenAccepted()); // before the server has answered
    EXPECT_FALSE(BrennCenter::IsOpen());
    EXPECT_TRUE(events.contains("terms_view"));
    EXPECT_TRUE(events.contains("terms_browser_page_from_popup"));
    // Acceptance is taken back only when the refusal arrives, so the post is awaited first and the
    // reversal after it.
    ASSERT_TRUE(RunUntil([&] { return !server.PostsTo("privacy/acceptTermsOfService").isEmpty(); }));
    EXPECT_TRUE(RunUntil([&] { return !terms.HasBeenAccepted(); }));
}

TEST(Privacy, TheConsentPromptExplainsThenAsksTheDeviceAndReportsEachStep)
{
    BackendServer server;
    auto& device = Services::Provide<TrackingAuthorisation>(std::make_shared<UndecidedDevice>());
    PlaceCentre();
    Corvane& backend = StartBackend(server, Consent);
    BrennCenter::Init(backend.QueueExecutor());
    PrivacyManager& privacy = *BrennCenter::Instance()->PrivacyManager();
    ASSERT_TRUE(RunUntil([&] { return backend.Get<CommonMethods>()->SettingsAge().has_value(); }));
    privacy.HandLastSettingsOfThisRun(*backend.Get<CommonMethods>());
    TrackingWrapper& tracking = *BrennCenter::Tracking();
    EXPECT_FALSE(tracking.ShouldBePresented()); // the terms come first
    privacy.SetHasAcceptedTermsOfService(true);
    // Written after the settings were handed over, since they store a kind of their own and would
    // overwrite the 7.
    Preferences::SetInt("CoreIdfaOptInConfig_IdfaPopupType", 7); // outside the kinds: the explanation
    ASSERT_TRUE(tracking.ShouldBePresented());

    QList<AuthorizationStatus> answers;
    EXPECT_TRUE(tracking.TryOpen(Language::EN_US, [&](AuthorizationStatus status) { answers.append(status); }));
    RunFrames(2);
    Driver driver;
    const QString screen = driver.Look();
    EXPECT_TRUE(screen.contains("Better offers for you")) << screen;
    EXPECT_TRUE(screen.contains("keep Lettaro free.")) << screen;
    driver.Shot(qEnvironmentVariable("CENTRE_SHOTS", TemporaryFolder()) + "/tracking.png");
    // The explanation is up but the device has not been asked; it takes the tap on
    // TrackingAcknowledge to reach Request.
    EXPECT_EQ(dynamic_cast<UndecidedDevice&>(device).asked, 0);
    EXPECT_TRUE(driver.Tap("TrackingAcknowledge"));
    EXPECT_EQ(answers, QList<AuthorizationStatus>{AuthorizationStatus::Denied});
    EXPECT_FALSE(BrennCenter::IsOpen());
    EXPECT_FALSE(tracking.HasConsented());
    ASSERT_TRUE(RunUntil([&] { return CustomEvents(server).size() == 3; }));
    EXPECT_EQ(CustomEvents(server), (QStringList{"IdfaNimbraShow", "IdfaNativeShow", "IdfaNativeDeny"}));
    // The device has answered by now, so nothing opens and the callback gets the known status
    // within the call; TryOpen returning false does not mean that the callback is left out.
    EXPECT_FALSE(tracking.TryOpen(Language::EN_US, [&](AuthorizationStatus status) { answers.append(status); }));
    EXPECT_EQ(answers.last(), AuthorizationStatus::Denied);
}

TEST(Privacy, WithoutADeviceQuestionTrackingCountsAsAuthorisedAndNothingOpens)
{
    PlaceCentre();
    TrackingWrapper& tracking = *BrennCenter::Tracking();
    // Consent is switched on and the terms count as accepted, so neither of them is what keeps the
    // prompt closed; this test provides no device.
    Preferences::SetInt("CoreIdfaOptInConfig", 1);
    Preferences::SetInt("HasAcceptedTerms", 1);
    EXPECT_FALSE(tracking.ShouldBePresented());
    EXPECT_TRUE(tracking.HasConsented());
    EXPECT_TRUE(tracking.GetFanAdvertiserTrackingEnabledFlag());
    QList<AuthorizationStatus> answers;
    EXPECT_FALSE(tracking.TryOpen(Language::EN_US, [&](AuthorizationStatus status) { answers.append(status); }));
    EXPECT_EQ(answers, QList<AuthorizationStatus>{AuthorizationStatus::Authorized});
    EXPECT_FALSE(BrennCenter::IsOpen());
}

TEST(Privacy, ThePlateStaysWhileTheDeviceAsksAndGoesWithItsAnswer)
{
    /// A device whose own question stays up until the test answers it.
    class AskingDevice : public TrackingAuthorisation {
    public:
        Status GetStatus() override { return Status::NotDetermined; }
        // Keeps the answer instead of giving it, so the time between question and answer can be
        // looked at; the status stays NotDetermined throughout.
        void Request(std::function<void(Status)> answer) override { pending = std::move(answer); }
        std::function<void(Status)> pending;
    };
    BackendServer server;
    auto device = std::make_shared<AskingDevice>();
    Services::Provide<TrackingAuthorisation>(device);
    PlaceCentre();
    Corvane& backend = StartBackend(server, {});
    BrennCenter::Init(backend.QueueExecutor());
    Preferences::SetInt("CoreIdfaOptInConfig_IdfaPopupType", int(Config::IdfaPopupType::Plate));

    QList<AuthorizationStatus> answers;
    // This test sets up neither acceptance of the terms nor an enabled consent, and Open shows the
    // plate without them.
    BrennCenter::Tracking()->Open(Language::EN_US, [&](AuthorizationStatus status) { answers.append(status); });
    RunSeconds(0.5);
    Driver driver;
    EXPECT_TRUE(driver.Look().contains("One question from your device"));
    driver.Shot(qEnvironmentVariable("CENTRE_SHOTS", TemporaryFolder()) + "/plate.png");
    // No tap was made: the plate leads to the device's question by itself. Calling an empty
    // std::function would throw, so the test stops here if nothing was asked.
    ASSERT_TRUE(device->pending);
    device->pending(TrackingAuthorisation::Status::Authorized);
    EXPECT_EQ(answers, QList<AuthorizationStatus>{AuthorizationStatus::Authorized});
    EXPECT_FALSE(BrennCenter::IsOpen());
    ASSERT_TRUE(RunUntil([&] { return CustomEvents(server).size() == 3; }));
    EXPECT_EQ(CustomEvents(server), (QStringList{"IdfaNimbraPlateShow", "IdfaNativeShow", "IdfaNativeAccept"}));
}
