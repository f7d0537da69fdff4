/*
 * Takes invite links through both ends: DynamicLinkCreator builds a link and has it shortened and
 * shared, and DynamicLinkReceiver takes an incoming link apart. The fixture provides a fake
 * clipboard and a fake shortener as services, so a test sets the shortener's answer beforehand and
 * reads afterwards what was copied. The receiver's decisions are read from its log, so those tests
 * start a capture, hand over a link and run a few frames before they look. The last test joins
 * both ends, passing a shared link to a second link service as a freshly started game would get
 * it.
 */
#include "social/invites/Invites.h"
#include "engine/core/Services.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "foundation/ui/widgets/SpinnerCanvasScript.h"
#include "platform/Desktop.h"
#include "playerstate/PlayerStateTesting.h"
#include "shell/model/Model.h"
#include "support/Testing.h"

#include <QQmlComponent>

namespace {

// Claims that an address was opened but drops it, and keeps the last copied text alone, so a test
// that shares more than once has to clear the text in between.
class Clipboard : public Desktop {
public:
    QString text;
    bool OpenUrl(const QUrl&) override { return true; }
    void CopyToClipboard(const QString& copied) override { text = copied; }
};

/// A shortener that answers as the test says: with the long link, a cancellation or an error.
class Shortener : public DynamicLinkService {
public:
    enum class Answer { Link, Cancel, Fail } answer = Answer::Link;
    QUrl asked;
    Promise<ShortDynamicLink> GetShortLinkAsync(const DynamicLinkComponents& components, DynamicLinkPathLength) override
    {
        // Noted before the answer is chosen, so the long link can be checked even after a
        // cancellation or an error.
        asked = components.link;
        if (answer == Answer::Cancel)
            return Promise<ShortDynamicLink>::Rejected(DynamicLinkCancelled("cancelled"));
        if (answer == Answer::Fail)
            return Promise<ShortDynamicLink>::Rejected(Exception("no network"));
        return Promise<ShortDynamicLink>::Resolved(ShortDynamicLink{QUrl("https://lettaro.example/l/abc"), {}});
    }
};

struct Sharing {
    PlayerStateServer server;
    // Held here as well as provided as services, so that a test can change the answer and read the
    // copied text while the game uses the same objects.
    std::shared_ptr<Clipboard> clipboard = std::make_shared<Clipboard>();
    std::shared_ptr<Shortener> shortener = std::make_shared<Shortener>();
    SpinnerCanvasScript* spinner = nullptr;

    Sharing()
    {
        // The stage has to be open before the spinner is created, because the spinner is placed on
        // its system layer.
        Stage::Open(QSize(750, 1334));
        server.Start();
        Require(RunUntil([&] { return server.Merged(); }), "The user states were never merged");
        Services::Provide<Desktop>(clipboard);
        Services::Provide<DynamicLinkService>(shortener);
        QQmlComponent component(&Templates::Engine());
        component.setData("import Templates\nSpinnerCanvas {}", QUrl("inline.qml"));
        spinner = Templates::Create<SpinnerCanvasScript>(&component, Stage::At(Layer::System));
        // This flag is global and decides which link is made: "Invite=" with a name when true,
        // "InstantsOnlyBlockInvite=-" when false. A test below leaves it false, so the fixture
        // sets it anew.
        Global::Model::getInstance().classicGamesAvailability.HasClassicGames = true;
    }
};

} // namespace

TEST(Invites, NamesTravelWithDashesForTagsAndUnderscoresForSpacesAndComeBackTheSame)
{
    struct Case {
        QString name, data, back;
    };
    // Dashes and underscores that belong to the name are not escaped. "jo-jo_x#7" travels as
    // "jo-jo_x-7", and on the way back both dashes become "#" and the underscore a space, which
    // gives "jo#jo x#7".
    for (const Case& each :
         QList<Case>{{"Ann Lee#1234", "Ann_Lee-1234", "Ann Lee#1234"}, {"jo-jo_x#7", "jo-jo_x-7", "jo#jo x#7"}}) {
        EXPECT_EQ(DynamicLinkReceiver::LinkDataOfUserName(each.name), each.data);
        EXPECT_EQ(DynamicLinkReceiver::UserNameOfLinkData(each.data), each.back);
    }
}

TEST(Invites, TheSpinnerGoesWhenTheShareSheetIsDoneAndWhenNoLinkCouldBeMade)
{
    Sharing sharing;
    for (auto answer : {Shortener::Answer::Link, Shortener::Answer::Cancel, Shortener::Answer::Fail}) {
        // Without this the link copied in the first round would still be there in the rounds where
        // nothing may be copied.
        sharing.clipboard->text.clear();
        sharing.shortener->answer = answer;
        DynamicLinkCreator::Instance()->CreateFriendLink("Social");
        RunFrames(3);
        EXPECT_FALSE(sharing.spinner->IsShowing()) << int(answer);
        EXPECT_EQ(sharing.clipboard->text.contains("https://lettaro.example/l/abc"), answer == Shortener::Answer::Link);
    }
    EXPECT_TRUE(sharing.shortener->asked.toString().startsWith("https://lettaro.example/Invite="))
        << sharing.shortener->asked.toString();
    // The flag is read when the link is asked for, so the change takes effect without a new
    // fixture.
    Global::Model::getInstance().classicGamesAvailability.HasClassicGames = false;
    EXPECT_EQ(DynamicLinkCreator::Instance()->InviteLink(), "https://lettaro.example/InstantsOnlyBlockInvite=-");
}

TEST(Invites, OnlyStrongInviteLinksOfSomeoneElseGoOnAndDigitsAreAUserId)
{
    Sharing sharing;
    struct Case {
        QString url;
        LinkMatchStrength strength;
        QString logged;
    };
    // The first two rows share one address and differ in strength alone: Weak is dropped, Strong
    // goes on. The key is matched with its capital letter, and "Invite" without "=" carries nobody
    // to invite.
    const QList<Case> cases{
        {"https://lettaro.example/Invite=Ann_Lee-12", LinkMatchStrength::Weak, ""},
        {"https://lettaro.example/Invite=Ann_Lee-12", LinkMatchStrength::Strong, "name"},
        {"https://lettaro.example/Invite=4711", LinkMatchStrength::Perfect, "id"},
        {"https://lettaro.example/invite=4711", LinkMatchStrength::Perfect, ""},
        {"https://lettaro.example/InstantsOnlyBlockInvite=-", LinkMatchStrength::Perfect, ""},
        {"https://lettaro.example/Invite", LinkMatchStrength::Perfect, ""},
    };
    for (const Case& each : cases) {
        // A new capture for each row, so that a line logged for an earlier link cannot count for
        // this one.
        CapturedLog log;
        DynamicLinkReceiver::Instance()->OnDynamicLink({DynamicLink{QUrl(each.url), each.strength}});
        RunFrames(2);
        if (each.logged.isEmpty())
            EXPECT_FALSE(log.Contains("Handle dynamic link")) << each.url;
        else {
            EXPECT_TRUE(log.Contains("Handle dynamic link")) << each.url << log.Text();
            // Compared in both directions: "Ann_Lee-12" is not all digits and has to be tried as a
            // name, while "4711" must not be.
            EXPECT_EQ(log.Contains("try username instead"), each.logged == "name") << each.url;
        }
    }
}

TEST(Invites, AnInviteSharedOnTheDesktopIsTakenUpByTheGameThatItIsHandedTo)
{
    Sharing sharing;
    // The desktop has no shortener: the shared link is the long form, which wraps the invite as its "link".
    DesktopDynamicLinkService desktop;
    DynamicLinkComponents components;
    components.domainUriPrefix = DynamicLinkCreator::Instance()->_uriPrefix;
    components.link = QUrl(DynamicLinkCreator::Instance()->InviteLink());
    QUrl shared;
    desktop.GetShortLinkAsync(components, DynamicLinkPathLength::Short)
        .Then(Owner::Process(), [&](const ShortDynamicLink& link) { shared = link.url; });
    // The answer comes through a promise, so the address is read only after a frame has run.
    RunFrames(1);
    ASSERT_TRUE(shared.query().contains("link=")) << shared.toString();

    // A game started with it hears the invite itself, as a phone's link service hands over the link it wraps.
    QList<QUrl> heard;
    // The list stands for what the game is started with. The subscription follows the
    // construction, so the service must not announce the link from its constructor, where nobody
    // could hear it yet.
    DesktopDynamicLinkService launched({shared.toString()});
    launched.OnDynamicLinkReceived.Subscribe(Owner::Process(), [&](const ReceivedDynamicLinkEventArgs& args) {
        heard.append(args.receivedDynamicLink.url);
    });
    RunFrames(2);
    ASSERT_EQ(heard.size(), 1);
    EXPECT_EQ(heard[0], components.link);
    CapturedLog log;
    // Handed over as Perfect because a Weak match would be dropped whatever the link says.
    DynamicLinkReceiver::Instance()->OnDynamicLink({DynamicLink{heard[0], LinkMatchStrength::Perfect}});
    RunFrames(2);
    EXPECT_TRUE(log.Contains("Handle dynamic link")) << log.Text();
}
