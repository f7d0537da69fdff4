/*
 * Starts the whole game and follows a cross-promotion campaign from the server folder of a
 * temporary profile to the card on screen and the page its button opens. StartWithCampaigns writes
 * the campaigns and their pictures before the game starts, and Ready is polled until the
 * initiative's placement can show. Where opened addresses matter, a RecordingDesktop is provided
 * as the Desktop service and its opened list is read back. The order of shows matters in the
 * pacing and capping checks, because a show counts towards the limits written by WriteCampaigns.
 */
#include "app/Game.h"
#include "backend/CorvaneConfig.h"
#include "connector/FilePersistence.h"
#include "crosspromo/CrossPromoApi.h"
#include "crosspromo/CrossPromoManager.h"
#include "drive/Driver.h"
#include "engine/core/Clock.h"
#include "engine/core/Services.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "scenarios/AtHome.h"
#include "support/RecordingDesktop.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

using namespace CrossPromo;

namespace {

/// Our own pictures for the test campaign: a sunrise over hills, and a badge to lay over it.
void PaintPictures(const QDir& folder)
{
    // A QImage made from a size holds uninitialised pixels, so the gradient has to fill the whole
    // rectangle before the shapes are drawn.
    QImage creative(600, 560, QImage::Format_ARGB32);
    QPainter sky(&creative);
    QLinearGradient dawn(0, 0, 0, 560);
    dawn.setColorAt(0, QColor("#FFB020"));
    dawn.setColorAt(1, QColor("#F25C8E"));
    sky.fillRect(creative.rect(), dawn);
    sky.setBrush(QColor("#FFE9B8"));
    sky.setPen(Qt::NoPen);
    sky.drawEllipse(QPointF(300, 330), 120, 120);
    sky.setBrush(QColor("#2FC26E"));
    // The centre lies below the bottom edge at 560, so only the top of the ellipse shows as a
    // hill: 620 - 220 puts its crest at y = 400, and the next one's at 420.
    sky.drawEllipse(QPointF(120, 620), 320, 220);
    sky.drawEllipse(QPointF(500, 640), 300, 220);
    sky.end();
    creative.save(folder.filePath("wm-creative.png"));

    QImage overlay(600, 560, QImage::Format_ARGB32);
    // Transparent everywhere but the badge, so that the creative shows through when the overlay
    // lies on top of it.
    overlay.fill(Qt::transparent);
    QPainter badge(&overlay);
    badge.setRenderHint(QPainter::Antialiasing);
    badge.setBrush(QColor("#FFFFFF"));
    badge.setPen(QPen(QColor("#2B2170"), 6));
    badge.drawRoundedRect(QRectF(40, 40, 200, 90), 24, 24);
    badge.setFont(QFont("Quicksand", 40, QFont::Bold));
    badge.drawText(QRectF(40, 40, 200, 90), Qt::AlignCenter, "NEW");
    badge.end();
    overlay.save(folder.filePath("wm-overlay.png"));
}

/// A running campaign for Wordmere on the initiative's placement, paced a minute and capped at two an hour, and on
/// the anniversary's, and a broken campaign of higher priority that must be passed over.
void WriteCampaigns(const QString& profile)
{
    const QDir folder(profile + "/server/crosspromo");
    // Neither QImage::save nor QFile::open creates missing folders, so the path has to exist
    // before the pictures and the campaign file are written.
    QDir().mkpath(folder.path());
    PaintPictures(folder);
    // One creative entry serves both placements, so either card shows the same text. The
    // birthday_button placement carries no pacing or capping of its own. The picture names must
    // match the files that PaintPictures saves and the resources listed in the entry below.
    const QString campaign =
        R"({"campaign":{"crossPromoteTo":[{"gameId":"Wordmere","priority":1}],"availablePlacements":)"
        R"({"interstitial":[{"placementId":"zuno_xpromo","isActive":true,"pacing":{"active":true,"minutes":1},)"
        R"("capping":{"active":true,"impressions":2,"timeUnit":"hour"}},{"placementId":"birthday_button",)"
        R"("isActive":true}]},"campaignCreatives":{"games":[)"
        R"({"gameId":"Wordmere","interstitialCreatives":{"placements":["zuno_xpromo","birthday_button"],)"
        R"("adjustUrl":"https://127.0.0.1/store/wordmere","localisedAssets":[{"locale":"en",)"
        R"("overlayImage":"wm-overlay.png","creativeImage":"wm-creative.png","creativeTitle":"Wordmere",)"
        R"("creativeDescription":"Sail a sea of letters: a new word puzzle every day, from our studio.",)"
        R"("creativeCta":"Play for free"}]}}]}}})";
    const qint64 start = TestStartTime.ToUnixMilliseconds() - 3600000;
    // Each entry started an hour before the test's start time and lasts 30 days, so it is running
    // throughout. The LL matters: 30 * 86400000 is 2592000000, which is more than a 32-bit int can
    // hold.
    const auto entry = [&](const QString& name, int priority, const QString& json) {
        return QJsonObject{{"name", name},
                           {"priority", priority},
                           {"startUtcEpochMs", double(start)},
                           {"durationMs", double(30LL * 86400000)},
                           {"resources", QJsonArray{"wm-creative.png", "wm-overlay.png"}},
                           {"customJson", json}};
    };
    // The second entry's customJson stops in the middle of an array and cannot be parsed. Its
    // priority of 9 beats 5, so it would be the one chosen if unreadable campaigns were not passed
    // over.
    QJsonArray campaigns{entry("Wordmere launch", 5, campaign), entry("Broken", 9, "{\"campaign\": [")};
    const QByteArray text = QJsonDocument(campaigns).toJson();
    QFile file(folder.filePath("campaigns.json"));
    Require(file.open(QIODevice::WriteOnly), "The campaigns cannot be written");
    file.write(text);
}

bool Ready()
{
    // There is no live module until some time after home arrives; the null test lets this be
    // polled before then.
    CrossPromoApi* api = CrossPromoApi::Live();
    return api && api->IsInterstitialReady(CrossPromoManager::PLACEMENT_ID_ZUNO, Locale::English);
}

/// The game on a new profile whose server holds the test campaigns, past the tutorial games; true once at home.
bool StartWithCampaigns(const QString& profile)
{
    // The campaigns must be on disk before the game starts and fetches them, and the terms and
    // tutorial are dealt with beforehand so that the start can run through to home.
    WriteCampaigns(profile);
    AcceptTermsWhenShown();
    PastTheTutorialGames();
    Game::Start(Options{.profile = profile}, {750, 1334});
    // Gives up after 60 seconds and returns false, so that the caller's ASSERT ends the test
    // instead of working on a game that never reached home.
    if (!RunUntil([] { return Default::Controller::getInstance() != nullptr; }, 60))
        return false;
    // Waits before dismissing, so that popups which open shortly after the arrival are closed as
    // well.
    RunSeconds(2);
    DismissPopups();
    return true;
}

} // namespace

TEST(CrossPromoFlow, ACampaignIsFetchedCachedShownPacedAndCappedAndABrokenOneIsSkipped)
{
    const QString profile = TemporaryFolder();
    // Home's arrival makes enough: the module is made and started in a later frame.
    qint64 homeFrame = -1, madeFrame = -1;
    // Both watchers are set before the start because the arrival happens during it. The -1 marks
    // "not seen yet", so later visits to home do not overwrite the first frame.
    Scenes::OnActiveSceneChanged().Subscribe(Owner::Process(), [&](const QString&, const QString& name) {
        if (name == "Default" && homeFrame < 0)
            homeFrame = Clock::FrameCount();
    });
    FrameLoop::TimeFrames([&](double, double) {
        if (madeFrame < 0 && CrossPromoApi::Live())
            madeFrame = Clock::FrameCount();
    });
    ASSERT_TRUE(StartWithCampaigns(profile));
    // Takes the per-frame callback away once it has done its work; it holds references to this
    // test's locals.
    FrameLoop::TimeFrames(nullptr);
    ASSERT_GE(homeFrame, 0);
    // Strictly greater: a module made in the very frame of the arrival fails here.
    EXPECT_GT(madeFrame, homeFrame) << "the cross-promotion was made in the frame that home arrived in";
    const auto recording = std::make_shared<RecordingDesktop>();
    Services::Provide<Desktop>(recording);
    RecordingDesktop& desktop = *recording;

    // The result is kept and asserted after the pointer, so a module that was never made is
    // reported apart from one that never became ready.
    const bool ready = RunUntil(Ready, 20);
    CrossPromoApi* api = CrossPromoApi::Live();
    ASSERT_TRUE(api);
    ASSERT_TRUE(ready);
    // The priority 5 campaign is current although the broken one ranks higher, yet both stay in
    // the list.
    EXPECT_EQ(api->TryGetCurrentCampaign()->Name, "Wordmere launch");
    EXPECT_EQ(api->CampaignList().size(), 2);
    // The warm-up has put both pictures in the cache folder.
    const QDir cache(profile + "/Assets/CrossPromo");
    // QDir sorts by name by default, so the creative comes before the overlay. A cached file's
    // name begins with the picture's own name and an "@".
    ASSERT_TRUE(RunUntil([&] { return cache.entryList(QDir::Files).size() == 2; }, 10));
    EXPECT_TRUE(cache.entryList(QDir::Files).first().startsWith("wm-creative.png@"));

    // Shown: the card with the campaign's texts and pictures; the call to action opens the store page.
    Driver driver;
    CrossPromoManager::GetInstance()->ShowZUNOInterstitial();
    ASSERT_TRUE(driver.Until("crossPromoCta", 5));
    EXPECT_TRUE(api->IsShowing());
    EXPECT_TRUE(driver.Look().contains("Sail a sea of letters"));
    Interstitial* unit = api->findChild<Interstitial*>();
    // Polled rather than read once, since a picture may reach its view after the card is already
    // up.
    for (QQuickItem* view : {unit->GetCreativeImage(), unit->GetOverlayImage()})
        EXPECT_TRUE(RunUntil([&] { return view->property("source").toString().startsWith("image://texture/"); }));
    // Screenshots are saved only when the variable names a folder; an ordinary run skips them.
    if (qEnvironmentVariableIsSet("LETTARO_PROMO_SHOTS"))
        driver.Shot(qEnvironmentVariable("LETTARO_PROMO_SHOTS") + "/interstitial.png");
    EXPECT_TRUE(driver.Tap("crossPromoCta"));
    EXPECT_FALSE(api->IsShowing());
    // Comparing the whole list also proves that the page was opened exactly once.
    EXPECT_EQ(desktop.opened, QStringList{"https://127.0.0.1/store/wordmere"});
    // The impression is kept in the profile, sealed with the connector's own key.
    const auto kept = PersistenceFactory::Create(profile + "/CrossPromo/Model", CorvaneConfig::Instance().GetSecrets())
                          ->Get<CrossPromoStatistics>("CrossPromoStatistics");
    // Read through a persistence object made here from the same folder and secrets, not taken from
    // the live model.
    ASSERT_TRUE(kept);
    // The broken campaign has left no statistics behind.
    ASSERT_EQ(kept->_campaigns.size(), 1);
    EXPECT_EQ(kept->_campaigns.begin()->second._placements.first()._impressions, 1);

    // Paced for a minute, then shown again and closed; a third show within the hour is capped.
    EXPECT_FALSE(Ready());
    // One second more than the minute of pacing. The cap of two an hour still has room, as there
    // has been one impression so far.
    RunSeconds(61);
    ASSERT_TRUE(Ready());
    auto outcome = api->ShowInterstitial(CrossPromoManager::PLACEMENT_ID_ZUNO, Locale::English);
    // While the first show is on screen a second request is rejected, and the first one's promise
    // stays open until the close button resolves it.
    EXPECT_TRUE(api->ShowInterstitial(CrossPromoManager::PLACEMENT_ID_ZUNO, Locale::English).IsRejected());
    ASSERT_TRUE(driver.Until("crossPromoClose", 5));
    EXPECT_TRUE(driver.Tap("crossPromoClose"));
    EXPECT_EQ(Await(outcome).ResultStatus, CrossPromoResultStatus::Dismissed);
    RunSeconds(61);
    // The minute has passed again, so pacing no longer explains the refusal: two impressions fell
    // within about two minutes, and the hourly cap is two.
    EXPECT_FALSE(Ready());
    // Ready only says no; the model's status tells which limit is the cause.
    auto [status, game, asset] = api->Model().GetPlacementStatusAndAssets(
        UnitType::Interstitial, CrossPromoManager::PLACEMENT_ID_ZUNO, Locale::English);
    EXPECT_EQ(status, PlacementStatus::Capped);
    // Still the single address from the first show, so closing the card opened nothing.
    EXPECT_EQ(desktop.opened.size(), 1);
}

// Sets up the unit directly instead of asking the module for a show, so three shows can follow one
// another without waiting for the pacing.
TEST(CrossPromoFlow, AnAttributionLinkThatIsNoWebAddressStaysClosedAndTheShowStillConverts)
{
    const QString profile = TemporaryFolder();
    ASSERT_TRUE(StartWithCampaigns(profile));
    const auto recording = std::make_shared<RecordingDesktop>();
    Services::Provide<Desktop>(recording);
    RecordingDesktop& desktop = *recording;
    auto* unit = CrossPromoApi::Live()->findChild<Interstitial*>();
    ASSERT_TRUE(unit);
    for (const QString& link : {QString("file:///etc/passwd"), QString("javascript:alert(1)"), QString()}) {
        // A new promise for each link, so the result read below belongs to this show and not to an
        // earlier one.
        Promise<CrossPromoResult> promise;
        AssetData asset;
        // Only the button's text is filled in; the other asset fields keep their defaults.
        asset.CtaText = "Play";
        unit->SetupForShowing(promise, asset, "com.fernhollow.wordmere",
                              link.isEmpty() ? std::nullopt : std::optional(link));
        unit->CallToAction();
        ASSERT_TRUE(promise.IsResolved());
        // The tap counts as a conversion even though no page was opened; OpenedApp is what tells
        // the two apart.
        EXPECT_EQ(Await(promise).ResultStatus, CrossPromoResultStatus::Converted);
        EXPECT_FALSE(Await(promise).OpenedApp);
        unit->CallToAction(); // a stray tap after closing does nothing
    }
    EXPECT_TRUE(desktop.opened.isEmpty());
}

// Opens the popup twice, once for each way out. Both buttons must leave no popup behind and hand
// no address to the desktop.
TEST(CrossPromoFlow, ThePledgePopupTellsItsThreePartsAndSigningWithNoPageToOpenOnlyCloses)
{
    ASSERT_TRUE(StartAtHome());
    const auto recording = std::make_shared<RecordingDesktop>();
    Services::Provide<Desktop>(recording);
    Driver driver;
    PopupManager::Instance()->ShowZUNOPledgePopup();
    ASSERT_TRUE(driver.Until("signPledge", 5));
    RunSeconds(1);
    const QByteArray look = driver.Look();
    EXPECT_TRUE(look.contains("one small habit at a time"));
    EXPECT_TRUE(look.contains("every name on the list plants a tree"));
    if (qEnvironmentVariableIsSet("LETTARO_PROMO_SHOTS"))
        driver.Shot(qEnvironmentVariable("LETTARO_PROMO_SHOTS") + "/pledge.png");
    EXPECT_TRUE(driver.Tap("signPledge"));
    RunSeconds(1);
    EXPECT_TRUE(recording->opened.isEmpty()) << recording->opened.join(", ").toStdString();
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::None);

    PopupManager::Instance()->ShowZUNOPledgePopup();
    ASSERT_TRUE(driver.Until("maybeLater", 5));
    EXPECT_TRUE(driver.Tap("maybeLater"));
    RunSeconds(1);
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::None);
    EXPECT_TRUE(recording->opened.isEmpty());
}

TEST(CrossPromoFlow, TheBannersShowOnceTheirPlacementIsReadyAndATapOpensTheInterstitial)
{
    const QString profile = TemporaryFolder();
    ASSERT_TRUE(StartWithCampaigns(profile));
    ASSERT_TRUE(RunUntil(Ready, 20));
    Driver driver;
    // Once a placement is ready the home carousel holds its banner from its next refresh on, such as a visit home
    // from another tab. The pledge's own banner is not in the shipped order: its page cannot be opened here.
    ASSERT_TRUE(driver.Tap("EventsTab"));
    RunSeconds(2);
    ASSERT_TRUE(driver.Tap("HomeTab"));
    // Looks up an object name in the active scene at the moment of the call, so the answer follows
    // the carousel as it changes.
    const auto inCarousel = [](const char* name) { return Scenes::Active()->findChild<QQuickItem*>(name) != nullptr; };
    EXPECT_TRUE(RunUntil([&] { return inCarousel("ZUNOCrossPromoBanner") && inCarousel("TenYrBanner"); }, 10));
    EXPECT_FALSE(inCarousel("ZUNOPledgeBanner"));

    // Holds the test's own copies of the banners on the popup layer, apart from those in the
    // carousel.
    auto* row = new QQuickItem(Stage::At(Layer::Popups));
    row->setPosition({32, 300});
    qreal y = 0;
    // The order matters: the first child is used below as the initiative's banner and the last as
    // the anniversary's. Each is placed 24 below the one before it.
    for (const char* banner : {"banners/ZUNOCrossPromo", "banners/ZUNOPledgePlaceholder", "banners/BRENNTenYear"}) {
        auto* made = Templates::Create<BaseBanner>(banner, row);
        ASSERT_TRUE(made);
        made->setY(y);
        y += made->height() + 24;
    }
    RunFrames(2);
    if (qEnvironmentVariableIsSet("LETTARO_PROMO_SHOTS"))
        driver.Shot(qEnvironmentVariable("LETTARO_PROMO_SHOTS") + "/banners.png");
    QQuickItem* zuno = row->childItems().first()->findChild<QQuickItem*>("crossPromoBannerTap");
    ASSERT_TRUE(zuno);
    // Called on the banner itself; the lookup above has already shown that its tap area exists.
    qobject_cast<ZUNOCrossPromoBanner*>(row->childItems().first())->Tapped();
    EXPECT_TRUE(CrossPromoApi::Live()->IsShowing());
    // The back key on a home tab closes it before anything else.
    driver.Back();
    RunFrames(2);
    EXPECT_FALSE(CrossPromoApi::Live()->IsShowing());
    // Home is still there, so the back key was used up by the card.
    EXPECT_NE(Default::Controller::getInstance(), nullptr);

    // The anniversary banner opens its own placement's card, and only with a connection.
    auto* tenYears = qobject_cast<TenYrBanner*>(row->childItems().last());
    ASSERT_TRUE(tenYears);
    driver.Run("offline on");
    // Offline the click must bring up the offline popup in place of the card.
    tenYears->OnClick();
    RunFrames(2);
    EXPECT_FALSE(CrossPromoApi::Live()->IsShowing());
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::OfflineError);
    DismissPopups();
    driver.Run("offline off");
    // The same click with the connection back. The other placement's show a moment ago does not
    // hold this one back, because pacing is set per placement.
    tenYears->OnClick();
    RunFrames(2);
    EXPECT_TRUE(CrossPromoApi::Live()->IsShowing());
    EXPECT_TRUE(driver.Look().contains("Sail a sea of letters"));
    driver.Back();
    RunFrames(2);
    EXPECT_FALSE(CrossPromoApi::Live()->IsShowing());
}
