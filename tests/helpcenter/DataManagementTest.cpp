/*
 * Checks the data screen, where a player asks for a copy of their data or for its removal, and the
 * model that counts down the days. The first tests drive the model alone with a set clock and a
 * listening privacy manager. The others open the real screen over a fake backend, press its
 * buttons and read its texts. In those the server's answer is put in `status` before the view
 * asks, and Answer() runs the stage until the reply has arrived.
 */
#include "helpcenter/CentreTesting.h"

#include "backend/CorvaneConfig.h"
#include "connector/FilePersistence.h"
#include "connector/MemoryPersistence.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "helpcenter/data/DataManagementWrapper.h"

using namespace BrennCenterTool;

namespace {

/// A clock the test sets.
class SetClock : public IDateTime {
public:
    DateTime UtcNow() const override { return now; }
    DateTime now = TestStartTime;
};

/// Remembers what the model asked of it.
class ListeningPrivacy : public IPrivacyManager {
public:
    // The receivers are dropped and no answer comes back, so whatever the model stores in these
    // tests it stores at the time of asking.
    void RequestDataRemoval(PrivacyReceiver, const QString& email) override { removals.append(email); }
    void CancelDataRemoval(PrivacyReceiver) override { ++cancels; }
    QStringList removals;
    int cancels = 0;
};

// Both arguments are JSON text and not names of states. An empty one leaves its key out of the
// reply, which stands for a server that knows of no such request.
QByteArray Status(const QString& dump, const QString& removal)
{
    QStringList parts{R"("status":"OK")"};
    if (!dump.isEmpty())
        parts.append(R"("dataRequestStatus":)" + dump);
    if (!removal.isEmpty())
        parts.append(R"("dataRemovalStatus":)" + removal);
    return "{" + parts.join(',').toUtf8() + "}";
}

QString Removal(const QString& state, const DateTime& created)
{
    // Doubled braces come out as single ones; {0} and {1} are the places of the values.
    return Format(R"({{"state":"{0}","timeCreated":{1}}})", state, created.ToUnixMilliseconds());
}

/// The data screen over the fake backend, its status answered from `status`.
struct Screen {
    // The members are ready before this body runs, so the centre is already placed. The backend
    // has to be logged in before its executor is handed to the centre, and Init comes before the
    // screen opens.
    Screen()
    {
        StartBackend(server, {});
        // The handler reads `status` at each request, so a test can change the answer between two
        // of them. It holds `this`, so a Screen must stay where it was made.
        server.On("privacy/getPrivacyRequestStatus",
                  [this](const Posted& posted) { return FakeServer::Reply(posted, status); });
        server.On("privacy/requestDataRemoval", QByteArray(R"({"status":"OK"})"));
        server.On("privacy/cancelDataRemoval", QByteArray(R"({"status":"OK"})"));
        BrennCenter::Init(Corvane::Instance()->QueueExecutor());
        wrapper->Open(7, Language::EN_US, "ann");
        RunFrames(2);
    }

    QString Text(const QString& name) const
    {
        auto* element = centre.findChild<TextElement*>(name);
        return element ? element->Text() : QString();
    }
    // False means either that the item is hidden or that there is none of that name. Text()
    // likewise gives an empty string for a missing element.
    bool Shows(const QString& name) const
    {
        auto* item = centre.findChild<QQuickItem*>(name);
        return item && item->isVisible();
    }
    void Answer()
    {
        RunFrames(5);
        RunSeconds(0.5);
    }

    // Members are set up in the order written here, so the centre must stay above the wrapper that
    // is fetched from it.
    BackendServer server;
    BrennCenter& centre = PlaceCentre();
    DataManagementWrapper* wrapper = BrennCenter::DataManagement();
    QByteArray status = Status({}, {});
};

} // namespace

TEST(DataManagement, DaysLeftCountFromTheStoredTimeAndStayBetweenNoneAndFourteen)
{
    ListeningPrivacy privacy;
    // The leading colons pick the connector's class; the centre's namespace has one of the same
    // name, and the using directive would make the plain name ambiguous.
    auto store = std::make_shared<::MemoryPersistence>();
    auto clock = std::make_shared<SetClock>();
    RemoveDataModel model(&privacy, store, clock);
    EXPECT_EQ(model.GetNumberOfDaysRemaining(), 14); // nothing stored

    // The days left are rounded up: 13 days and an hour ago leaves 23 hours, which is 1. Past the
    // end the count stops at 0, and a time two days ahead, which would give 16, stops at 14.
    const struct {
        TimeSpan ago;
        int days;
    } cases[] = {{TimeSpan::FromDays(13) + TimeSpan::FromHours(1), 1},
                 {TimeSpan::FromDays(14) + TimeSpan::FromMinutes(1), 0},
                 {TimeSpan::FromDays(30), 0},
                 {TimeSpan::FromHours(-48), 14},
                 {TimeSpan::FromSeconds(1), 14}};
    for (const auto& c : cases) {
        model.UpdateDataRemovalProcessingTime((clock->now - c.ago).ToUnixMilliseconds());
        EXPECT_EQ(model.GetNumberOfDaysRemaining(), c.days) << c.ago.TotalSeconds();
    }

    // The request itself starts the countdown, without waiting for an answer: three days on, 14 -
    // 3 = 11 are left.
    model.RequestDataRemoval("ann@example.com");
    EXPECT_EQ(privacy.removals, QStringList{"ann@example.com"});
    clock->now = clock->now.AddDays(3);
    EXPECT_EQ(model.GetNumberOfDaysRemaining(), 11);
    model.CancelDataRemoval();
    EXPECT_EQ(privacy.cancels, 1);
    EXPECT_FALSE(store->Contains(RemoveDataModel::DataRemovalProcessingTimeLabel));
    EXPECT_EQ(model.GetNumberOfDaysRemaining(), 14);
}

TEST(DataManagement, TheRemovalDateIsKeptUnderTheConnectorsKeyAndSurvivesARestart)
{
    BackendServer server; // the client file with the connector's secrets
    ListeningPrivacy privacy;
    auto clock = std::make_shared<SetClock>();
    // This model is gone at the end of the statement, so the second one can know the date only
    // from the file.
    RemoveDataModel(&privacy, RemoveDataModel::CentreStore(), clock).RequestDataRemoval({});
    EXPECT_TRUE(QFile::exists(Profile::Path("BRENN Center/DataRemovalProcessingTime")));

    clock->now = clock->now.AddDays(4); // the game starts again four days on
    RemoveDataModel again(&privacy, RemoveDataModel::CentreStore(), clock);
    EXPECT_EQ(again.GetNumberOfDaysRemaining(), 10);
    // Reading through the connector's own factory, with the same folder and secrets, shows that
    // the file is in its format. What is stored is the end date, 14 days after the request, and
    // not the time of asking.
    const auto read = PersistenceFactory::Create(Profile::Path("BRENN Center"), CorvaneConfig::Instance().GetSecrets())
                          ->Get<DateTime>(RemoveDataModel::DataRemovalProcessingTimeLabel);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(*read, TestStartTime.AddDays(14));
}

TEST(DataManagement, ACopyGoesPendingThenReadyAndAFailedRequestGoesBackToTheStart)
{
    Screen screen;
    RequestDataView& copy = *screen.wrapper->RequestView();
    copy.Open();
    screen.Answer();
    EXPECT_EQ(screen.Text("CopyStatus"), "Enter your e-mail address");

    auto* email = screen.centre.findChild<InputTextElement*>("CopyEmail");
    // A bad address is turned down on the screen, with the message in red, and nothing is posted.
    email->SetText("not an address");
    copy.Send();
    EXPECT_TRUE(screen.Text("CopyStatus").contains("<color=#FF0000>"));
    EXPECT_TRUE(screen.server.PostsTo("privacy/requestDataDump").isEmpty());

    screen.server.Refuse("privacy/requestDataDump", "INTERNAL_ERROR");
    email->SetText("ann@example.com");
    EXPECT_EQ(screen.Text("CopyStatus"), "Press OK to send the request");
    copy.Send();
    // The text changes on sending, before the server has answered. That is why a refusal has to
    // put it back.
    EXPECT_EQ(screen.Text("CopyStatus"), "Your request is on its way");
    screen.Answer();
    EXPECT_EQ(screen.Text("CopyStatus"), "Enter your e-mail address"); // not left pending
    EXPECT_TRUE(screen.Shows("CopySend"));

    screen.server.On("privacy/requestDataDump",
                     QByteArray(Status(R"({"state":"PENDING","email":"ann@example.com"})", {})));
    copy.Send();
    screen.Answer();
    EXPECT_EQ(screen.Text("CopyStatus"), "Your request is on its way");
    EXPECT_FALSE(screen.Shows("CopySend"));

    // Opening the view asks for the status again, so closing and reopening it is enough to pick up
    // the new state.
    screen.status = Status(R"({"state":"READY","email":"ann@example.com","password":"K7-fig"})", {});
    copy.Close();
    copy.Open();
    screen.Answer();
    EXPECT_EQ(screen.Text("CopyStatus"), "The archive's password is K7-fig");
    // An expired copy can be asked for anew: the send button returns, and the field takes the
    // address the server had on record.
    screen.status = Status(R"({"state":"EXPIRED","email":"bo@example.com"})", {});
    copy.GetLatestDataRequestStatus();
    screen.Answer();
    EXPECT_EQ(email->Text(), "bo@example.com");
    EXPECT_TRUE(screen.Shows("CopySend"));
}

TEST(DataManagement, ARemovalCountsDownCanBeCancelledAndANoneAnswerShowsTheStart)
{
    Screen screen;
    RemoveDataView& removal = *screen.wrapper->RemoveView();
    removal.Open();
    screen.Answer();
    EXPECT_EQ(screen.Text("RemoveStatus"), "Once removed, your data cannot be brought back");

    // Remove only opens the confirmation; the request goes out when that is confirmed. With the
    // notice off, the address is sent empty.
    removal.Remove(); // the notice toggle is off
    EXPECT_EQ(screen.Text("ConfirmDescription"), "Your account and everything in it will be removed in 14 days.");
    screen.status = Status({}, Removal("PENDING", TestStartTime));
    auto* confirm = screen.centre.findChild<ButtonElement*>("ConfirmRemove");
    confirm->Click();
    // The count is on screen before the reply has come, from the date the model has just stored.
    EXPECT_EQ(screen.Text("RemoveStatus"), "14 days left. You can still keep your data");
    screen.Answer();
    const QList<Posted> sent = screen.server.PostsTo("privacy/requestDataRemoval");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent.first().Text("email").isEmpty());
    EXPECT_TRUE(screen.Shows("RemoveCancel"));

    // Thirteen days and an hour on, the server still has it pending.
    screen.status = Status({}, Removal("PENDING", TestStartTime - TimeSpan::FromDays(13) - TimeSpan::FromHours(1)));
    removal.GetLatestDataRequestStatus();
    screen.Answer();
    EXPECT_EQ(screen.Text("RemoveStatus"), "1 day left. You can still keep your data");

    // The server knows of no removal: the view offers it again.
    screen.status = Status({}, Removal("NONE", TestStartTime));
    removal.GetLatestDataRequestStatus();
    screen.Answer();
    EXPECT_EQ(screen.Text("RemoveStatus"), "Once removed, your data cannot be brought back");
    EXPECT_TRUE(screen.Shows("RemoveSend"));

    // The removal is made pending again because the cancel button is offered only in that state.
    // The status is then emptied before the click, so that a later query finds nothing to remove.
    screen.status = Status({}, Removal("PENDING", TestStartTime));
    removal.GetLatestDataRequestStatus();
    screen.Answer();
    screen.status = Status({}, {});
    screen.centre.findChild<ButtonElement*>("RemoveCancel")->Click();
    screen.Answer();
    EXPECT_EQ(screen.server.PostsTo("privacy/cancelDataRemoval").size(), 1);
    EXPECT_TRUE(screen.Shows("RemoveSend"));
    EXPECT_FALSE(screen.Shows("RemoveCancel"));
}

TEST(DataManagement, WithTheNoticeOnOnlyAValidAddressGoesOnAndTheConfirmationNamesIt)
{
    Screen screen;
    RemoveDataView& removal = *screen.wrapper->RemoveView();
    removal.Open();
    screen.Answer();
    auto* toggle = screen.centre.findChild<BrennCentralTool::ToggleElement*>("RemoveNotify");
    // The address field appears with the toggle. From then on Remove needs a valid address before
    // it opens the confirmation.
    toggle->SetIsOn(true);
    EXPECT_TRUE(screen.Shows("RemoveEmail"));
    auto* email = screen.centre.findChild<InputTextElement*>("RemoveEmail");
    email->SetText("ann@");
    EXPECT_EQ(screen.Text("RemoveStatus"), "That e-mail address does not look right");
    removal.Remove();
    EXPECT_FALSE(screen.Shows("ConfirmDescription"));

    email->SetText("ann@example.com");
    removal.Remove();
    // The address is added after the usual text, so only the end is compared.
    EXPECT_TRUE(screen.Text("ConfirmDescription").endsWith("\n\nMail me when it is done: ann@example.com"));
    // Closing the confirmation counts as a refusal: it also turns the notice off again, and no
    // request is sent.
    screen.centre.findChild<ButtonElement*>("ConfirmClose")->Click(); // as cancel
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_TRUE(screen.server.PostsTo("privacy/requestDataRemoval").isEmpty());
}
