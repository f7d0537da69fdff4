/*
 * Drives the help desk's screens and the request layer beneath them against a scripted transport,
 * so a test decides both what an answer holds and when it arrives. DeskHttp takes the place of
 * Http in Services: it notes the address of each GET, then forwards it, holds it or answers it
 * from a table, while posts go on to the fake backend. Desk puts backend, centre and transport
 * together in the order they need, and tests reach the screens through it. Screens follow taps and
 * answers as frames run, hence the RunFrames or RunUntil before a check of what is shown.
 */
#include "helpcenter/CentreTesting.h"

#include "drive/Driver.h"
#include "engine/core/Format.h"
#include "engine/core/Services.h"
#include "helpcenter/BrennCenterSettings.h"
#include "helpcenter/help/HelpCenterWrapper.h"
#include "platform/Http.h"
#include "server/GameServer.h"
#include "server/HttpFront.h"

#include <QUrl>

#include <thread>

using namespace BrennCenterTool;

namespace {

/// The help desk's side of the transport: its GETs answered from a table, held for later, or sent on to a real
/// server; posts go to the backend's fake server.
class DeskHttp : public Http {
public:
    explicit DeskHttp(std::shared_ptr<Http> backend) : _backend(std::move(backend)) {}

    // Posts are not noted in asked, so its counts cover GETs alone, and the events the centre
    // reports still reach the fake server, where CustomEvents and PostsTo find them.
    Promise<HttpAnswer> Post(const QUrl& url, const QByteArray& body, const HttpHeaders& headers, int timeout) override
    {
        return _backend->Post(url, body, headers, timeout);
    }
    Promise<HttpAnswer> Get(const QUrl& url, const HttpHeaders& headers, int timeout) override
    {
        asked.append(url.toString());
        if (network)
            return network->Get(url, headers, timeout);
        Promise<HttpAnswer> answer;
        // The copy kept here and the one returned share one outcome: resolving held[0] from a test
        // ends the request its caller is waiting on.
        if (hold) {
            held.append(answer);
            return answer;
        }
        answer.Resolve(Reply(url.path()));
        return answer;
    }

    // A route fits when the path ends with its key, so /categories.json serves every language
    // while /sv/categories.json serves one. QHash has no fixed order and the last fit wins, so two
    // keys of a test must not fit the same path. A path without a route, or a route with an empty
    // body, gives 404.
    HttpAnswer Reply(const QString& path) const
    {
        HttpAnswer answer;
        answer.status = 200;
        for (auto route = routes.constBegin(); route != routes.constEnd(); ++route)
            if (path.endsWith(route.key()))
                answer.body = route.value();
        if (answer.body.isEmpty())
            answer.status = 404;
        return answer;
    }

    QStringList asked;
    QHash<QString, QByteArray> routes;
    bool hold = false;
    QList<Promise<HttpAnswer>> held;
    // While set, it takes precedence over hold and routes.
    std::shared_ptr<Http> network;

private:
    std::shared_ptr<Http> _backend;
};

/// A logged-in player with the centre on the stage and the help desk behind DeskHttp.
struct Desk {
    Desk()
    {
        // The wrapper is built around server.http once the backend has started and is provided
        // before Init, so the centre is initialised with DeskHttp already in place. The base
        // address ends in a slash because the API path is appended to it as it stands.
        StartBackend(server, {});
        http = std::make_shared<DeskHttp>(server.http);
        Services::Provide<Http>(http);
        BrennCenter::Init(Corvane::Instance()->QueueExecutor());
        BrennCenterSettings::SetHelpDeskBaseUrl("http://desk.test/hc/");
    }

    HelpCenterWrapper& Open()
    {
        HelpCenterWrapper* help = BrennCenter::HelpCenter();
        help->Open(7, Language::EN_US, "ann");
        RunFrames(3);
        return *help;
    }
    NavigationController& Navigation() { return *BrennCenter::HelpCenter()->Navigation(); }
    /// A shown item of the centre with that name.
    QQuickItem* Shown(const QString& name) const
    {
        // Several items may carry one name, and findChildren also returns those that are hidden or
        // already marked as destroyed. isVisible takes the ancestors into account, so an item in a
        // hidden view does not count.
        for (QQuickItem* item : centre.findChildren<QQuickItem*>(name))
            if (item->isVisible() && !IsDestroyed(item))
                return item;
        return nullptr;
    }
    bool Shows(const QString& name) const { return Shown(name) != nullptr; }

    BackendServer server;
    // Initialised before the constructor's body runs, so the centre is on the stage when Init is
    // called. Desk only refers to it and does not own it.
    BrennCenter& centre = PlaceCentre();
    std::shared_ptr<DeskHttp> http;
    Driver driver;
};

QByteArray Categories(int count)
{
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list.append(Format(R"({{"id":{0},"name":"Category {0}"}})", i));
    return "{\"categories\":[" + list.join(',').toUtf8() + "]}";
}

QByteArray Articles(const char* member, int count)
{
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list.append(Format(R"({{"id":{0},"section_id":5,"title":"Article {0}","body":"<p>Body <b>{0}</b></p>"}})", i));
    return QByteArray("{\"") + member + "\":[" + list.join(',').toUtf8() + "]}";
}

} // namespace

TEST(HelpDesk, AFutureAnswersOnceInOrderAndItsMisuseIsRefused)
{
    PlaceCentre(); // its dispatcher brings answers to the main thread
    auto future = std::make_shared<Future<int>>();
    QStringList heard;
    // Only the addresses matter: they mark who is listening. The second OnSuccess for &first is
    // dropped while the first one is waiting, which is why "again" is never heard.
    const int first = 0, second = 0;
    future->OnSuccess(FutureCallback<int>(&first, [&](IFuture<int>& f) { heard.append(Format("a{0}", f.Value())); }));
    future->OnSuccess(FutureCallback<int>(&first, [&](IFuture<int>&) { heard.append("again"); }));
    future->OnComplete(FutureCallback<int>(&second, [&](IFuture<int>&) { heard.append("b"); }));
    future->OnError(FutureCallback<int>(&second, [&](IFuture<int>&) { heard.append("error"); }));
    EXPECT_THROW(future->Value(), std::logic_error);
    future->Assign(4);
    EXPECT_EQ(heard, QStringList({"a4", "b"}));
    EXPECT_THROW(future->Assign(5), std::logic_error);
    EXPECT_THROW(future->Error(), std::logic_error);
    future->OnSuccess(FutureCallback<int>(&first, [&](IFuture<int>&) { heard.append("late"); }));
    EXPECT_EQ(heard.last(), "late"); // attached after the end: at once

    auto failed = std::make_shared<Future<int>>();
    failed->Fail(Exception("no"));
    bool succeeded = false, erred = false;
    failed->OnSuccess(FutureCallback<int>(&first, [&](IFuture<int>&) { succeeded = true; }));
    failed->OnError(FutureCallback<int>(&first, [&](IFuture<int>& f) { erred = f.Error().Message() == "no"; }));
    EXPECT_FALSE(succeeded);
    EXPECT_TRUE(erred);
    EXPECT_THROW(failed->Fail(Exception("again")), std::logic_error);
}

TEST(HelpDesk, TheDispatcherRunsOtherThreadsActionsInTheNextFrameAndTheMainThreadsAtOnce)
{
    {
        // Runs before the centre is placed, so there is no dispatcher yet: the action does not run
        // and a log line says so. The order matters, because PlaceCentre below brings the
        // dispatcher.
        CapturedLog log;
        bool ran = false;
        Dispatcher::InvokeAsync([&] { ran = true; });
        EXPECT_FALSE(ran);
        EXPECT_TRUE(log.Contains("No Dispatcher exists in the scene. Actions will not be invoked!"));
    }
    PlaceCentre();
    ASSERT_TRUE(Dispatcher::Exists());
    bool now = false;
    Dispatcher::InvokeAsync([&] { now = true; });
    EXPECT_TRUE(now);

    // False after the join means either not run yet or run on the worker; true after one frame can
    // only mean that the action ran on the main thread. The join makes sure it was handed over
    // before that frame.
    std::atomic<bool> fromWorker = false;
    std::thread([&] { Dispatcher::InvokeAsync([&] { fromWorker = Dispatcher::IsMainThread(); }); }).join();
    EXPECT_FALSE(fromWorker);
    RunFrames(1);
    EXPECT_TRUE(fromWorker);
}

TEST(HelpDesk, RequestsGoToTheSettingsAddressesAndAnAnswerIsFetchedOncePerLanguage)
{
    Desk desk;
    BrennCenterSettings::SetHelpDeskBaseUrl(QString());
    Localisation::SetLanguage(Language::PT_BR);
    EXPECT_EQ(RequestManager::CategoriesUrl(),
              "https://lettaro.help.lettaro.example/api/v2/help_center/pt-br/categories.json");
    // Blank, ampersand and hash are escaped as %20, %26 and %23; left as they are, the ampersand
    // would start another parameter and the hash would cut the query off.
    EXPECT_EQ(RequestManager::SearchUrl("a b&c#"),
              "https://lettaro.help.lettaro.example/api/v2/help_center/articles/search.json?query=a%20b%26c%23"
              "&locale=pt-br");
    BrennCenterSettings::SetHelpDeskBaseUrl("{server}helpdesk/");
    EXPECT_EQ(RequestManager::SectionsUrl(12),
              "http://127.0.0.1:9/helpdesk/api/v2/help_center/pt-br/categories/12/sections.json");
    Localisation::SetLanguage(Language::EN_US);
    BrennCenterSettings::SetHelpDeskBaseUrl("http://desk.test/hc/");

    desk.http->routes.insert("/sections/5/articles.json", Articles("articles", 1));
    // Holding the answers keeps the first request open while the second is made. The cache is
    // filled by answers, not by requests, so two GETs are counted.
    desk.http->hold = true;
    auto first = RequestManager::Instance().GetArticles(5);
    auto second = RequestManager::Instance().GetArticles(5); // in flight: both go out
    EXPECT_EQ(desk.http->asked.size(), 2);
    desk.http->held.takeFirst().Resolve(desk.http->Reply("/sections/5/articles.json"));
    RunFrames(2);
    ASSERT_EQ(first->State(), FutureState::Success);
    EXPECT_EQ(first->Value().articles.first().body, QString("Body <color=#000000>1</color>\r\n"));
    desk.http->hold = false;
    auto third = RequestManager::Instance().GetArticles(5);
    EXPECT_EQ(third->State(), FutureState::Success); // from memory, at once
    EXPECT_EQ(desk.http->asked.size(), 2);
    Localisation::SetLanguage(Language::SV);
    RequestManager::Instance().GetArticles(5);
    EXPECT_EQ(desk.http->asked.size(), 3); // another language is another key
}

TEST(HelpDesk, AFailedOrUnreadableAnswerEndsTheFutureInAnError)
{
    Desk desk;
    ExpectedFaults faults;
    // Status 200 with a body that cannot be parsed must end in Error just like the 404 that the
    // unrouted sections get below.
    desk.http->routes.insert("/categories.json", "this is not JSON");
    auto unreadable = RequestManager::Instance().GetCategories();
    ASSERT_TRUE(RunUntil([&] { return unreadable->State() != FutureState::Pending; }, 2));
    EXPECT_EQ(unreadable->State(), FutureState::Error);
    auto missing = RequestManager::Instance().GetSections(99);
    ASSERT_TRUE(RunUntil([&] { return missing->State() != FutureState::Pending; }, 2));
    ASSERT_EQ(missing->State(), FutureState::Error);
    EXPECT_TRUE(missing->Error().Message().startsWith("Error requesting data - "));
    RequestManager::Instance().GetSections(99);
    EXPECT_EQ(desk.http->asked.count(desk.http->asked.last()), 2); // nothing cached: asked again
}

TEST(HelpDesk, OneCategoryOpensOnItsSectionsAndOneArticleSectionsOpenWithTheirRating)
{
    Desk desk;
    // With a single category the list of categories is skipped and its sections become the root
    // view; with a single article its body is opened straight away.
    desk.http->routes.insert("/categories.json", Categories(1));
    desk.http->routes.insert("/categories/1/sections.json", R"({"sections":[{"id":5,"name":"Basics"}]})");
    desk.http->routes.insert("/sections/5/articles.json", Articles("articles", 1));
    desk.Open();
    NavigationController& navigation = desk.Navigation();
    ASSERT_TRUE(navigation.IsCurrentView<HelpCenterSectionsViewController>());
    EXPECT_EQ(navigation.RootView(), navigation.CurrentView()); // no back button; back closes the centre

    ASSERT_TRUE(desk.driver.Tap("Section_5"));
    RunFrames(3);
    ASSERT_TRUE(navigation.IsCurrentView<HelpCenterArticlesViewController>());
    EXPECT_TRUE(desk.Shows("ArticleBody"));
    ASSERT_TRUE(desk.driver.Tap("RateNotUseful"));
    ASSERT_TRUE(RunUntil([&] { return CustomEvents(desk.server).contains("HelpCenterRating"); }, 5));
    const Posted rating = desk.server.PostsTo("game/common/registerCustomEventBatch").last();
    EXPECT_TRUE(rating.plainText.contains(R"("Article")"));
    EXPECT_TRUE(rating.plainText.contains(R"("False")"));
    EXPECT_FALSE(desk.Shows("RateUseful")); // once per row

    // The first back leaves the article for the sections, the second closes the centre, because
    // the sections are the root here.
    desk.driver.Back();
    RunFrames(2);
    desk.driver.Back();
    RunFrames(2);
    EXPECT_FALSE(BrennCenter::IsOpen());
}

TEST(HelpDesk, AViewDropsAnAnswerAskedForAnEarlierModel)
{
    Desk desk;
    desk.http->routes.insert("/categories.json", Categories(3));
    desk.http->routes.insert("/categories/1/sections.json", R"({"sections":[{"id":5,"name":"Old"}]})");
    desk.http->routes.insert("/categories/2/sections.json", R"({"sections":[{"id":6,"name":"New"}]})");
    desk.Open();
    // Turned on only after Open, so the list of categories is answered, held[0] is the request for
    // category 1 and held[1] the one for category 2.
    desk.http->hold = true;
    ASSERT_TRUE(desk.driver.Tap("Category_1"));
    RunFrames(2);
    desk.driver.Back();
    RunFrames(2);
    ASSERT_TRUE(desk.driver.Tap("Category_2"));
    RunFrames(2);
    ASSERT_EQ(desk.http->held.size(), 2);
    // Answers arrive in reverse: the wanted one first, then the outdated one, which must not
    // replace Section_6 with Section_5.
    desk.http->held[1].Resolve(desk.http->Reply("/categories/2/sections.json"));
    desk.http->held[0].Resolve(desk.http->Reply("/categories/1/sections.json")); // late, for the old category
    RunFrames(3);
    EXPECT_TRUE(desk.Shows("Section_6"));
    EXPECT_FALSE(desk.Shows("Section_5"));
    EXPECT_TRUE(desk.Navigation().IsCurrentView<HelpCenterSectionsViewController>());

    // A late failure for the earlier category leaves the view alone too.
    desk.driver.Back();
    RunFrames(2);
    ASSERT_TRUE(desk.driver.Tap("Category_3"));
    RunFrames(2);
    desk.driver.Back();
    RunFrames(2);
    // The view was emptied for the third category: the second's sections come again, from the memory cache.
    ASSERT_TRUE(desk.driver.Tap("Category_2"));
    RunFrames(2);
    ASSERT_EQ(desk.http->held.size(), 3);
    desk.http->held[2].Resolve(desk.http->Reply("/categories/3/missing.json"));
    RunFrames(3);
    EXPECT_TRUE(desk.Shows("Section_6"));
    EXPECT_FALSE(desk.Shows("HelpPreloaderText")) << "no error for an answer nobody waits for";
}

TEST(HelpDesk, TheSameSearchTwiceSearchesOnceAndTheFooterFollowsTheAttempts)
{
    Desk desk;
    BrennCenterSettings::SetMinSearchAttemptsToShowFooter(2);
    desk.http->routes.insert("/categories.json", Categories(2));
    desk.http->routes.insert("search.json", Articles("results", 3));
    desk.Open();
    EXPECT_FALSE(desk.Shows("HelpContact"));
    auto* search = desk.centre.findChild<SearchElement*>();
    ASSERT_NE(search, nullptr);

    search->SetText("swap");
    search->DoSearch();
    RunFrames(3);
    ASSERT_TRUE(desk.Navigation().IsCurrentView<HelpCenterSearchArticlesViewController>());
    EXPECT_FALSE(desk.Shows("HelpContact")); // three results on the first search: left hidden
    // GETs are noted as they are made, so an unchanged count right after the repeated DoSearch
    // shows that nothing went out; no frames are needed.
    const qsizetype asked = desk.http->asked.size();
    search->SetText("swap");
    search->DoSearch();
    EXPECT_EQ(desk.http->asked.size(), asked);

    desk.http->routes.insert("search.json", Articles("results", 0));
    search->SetText("gems\u0301"); // a combining accent is refused as it is typed
    search->TextEdited();
    EXPECT_EQ(search->Text(), "gems");
    search->DoSearch();
    RunFrames(3);
    EXPECT_TRUE(desk.Shows("HelpContact")); // the second search
    EXPECT_EQ(qobject_cast<TitleElement*>(desk.Shown("ViewTitle"))->Text(), "Nothing found");
    // The setting is static and outlives this desk, so it is set to 0 for the tests that follow.
    BrennCenterSettings::SetMinSearchAttemptsToShowFooter(0);
}

TEST(HelpDesk, TheMailBodyListsTheDiagnosticsAndTheLinkEncodesSubjectAndBody)
{
    // User 0 is still written out, while an empty user name drops its whole line; the second case
    // shows where that line goes, after the diagnostics and before the blank line.
    EXPECT_EQ(ContactButtonElement::SupportMailBody("lettaro", 0, "1.0", "en-us", "Phone - OS [English]", {}, "Hi"),
              "G:lettaro\n U:0\n V:1.0\n L:en-us\n D:Phone - OS [English]\n\nHi\n\n");
    EXPECT_EQ(ContactButtonElement::SupportMailBody("g", 12, "v", "sv", "d", "bob", "Hi"),
              "G:g\n U:12\n V:v\n L:sv\n D:d\nUsername: bob\n\nHi\n\n");
    EXPECT_EQ(ContactButtonElement::MailLink("help@x.example", "a b&c", "G:1\n"),
              "mailto:help@x.example?subject=a%20b%26c&body=G%3a1%0a");
}

TEST(HelpDesk, TheLocalServerAnswersTheArticlePathsFromTheGamesContent)
{
    Desk desk;
    // Member order counts: front needs game, and the thread runs front, so the thread is built
    // last. The destructor stops the front before joining, as Run has to return for join to end,
    // and a thread still joinable when destroyed would terminate the program.
    struct Hosted {
        Hosted() : front(game, HttpFront::Options{}), serving([this] { front.Run(); }) {}
        ~Hosted()
        {
            front.Stop();
            serving.join();
        }
        GameServer game{TemporaryFolder()};
        HttpFront front;
        std::thread serving;
    } hosted;
    desk.http->network = std::make_shared<NetworkHttp>();
    BrennCenterSettings::SetHelpDeskBaseUrl(Format("http://127.0.0.1:{0}/helpdesk/", hosted.front.Port()));

    desk.Open();
    ASSERT_TRUE(RunUntil([&] { return desk.Shows("Category_101"); }, 5));
    EXPECT_TRUE(desk.Shows("Category_104"));
    ASSERT_TRUE(desk.driver.Tap("Category_103"));
    ASSERT_TRUE(RunUntil([&] { return desk.Shows("Section_205"); }, 5));
    ASSERT_TRUE(desk.driver.Tap("Section_205"));
    ASSERT_TRUE(RunUntil([&] { return desk.Shows("ArticleBody"); }, 5)); // its one article, open

    // The one hit's title holds neither "free" nor "gems", so the search looks at more than
    // titles.
    auto search = RequestManager::Instance().SearchArticles("free swaps gems");
    ASSERT_TRUE(RunUntil([&] { return search->State() != FutureState::Pending; }, 5));
    ASSERT_EQ(search->State(), FutureState::Success);
    ASSERT_EQ(search->Value().results.size(), 1);
    EXPECT_EQ(search->Value().results.first().title, "How do swaps work?");

    // hosted is destroyed before desk, so the connection is dropped first and no later GET goes to
    // a server that has stopped.
    desk.http->network.reset();
}

TEST(HelpDesk, ALanguageWithoutCategoriesFallsBackToEnglishAndANewLanguageRebuildsTheViews)
{
    Desk desk;
    desk.http->routes.insert("/en-us/categories.json", Categories(2));
    desk.http->routes.insert("/sv/categories.json", R"({"categories":[]})");
    desk.Open();
    // QPointer becomes null by itself when the view is deleted, so it can tell a rebuilt view from
    // the one kept.
    QPointer<ViewController> english = desk.Navigation().GetViewController<HelpCenterMainViewController>();
    ASSERT_TRUE(desk.Shows("Category_2"));
    const qsizetype asked = desk.http->asked.size();
    BrennCenter::HelpCenter()->Close();
    desk.Open(); // same language: the built view, no request
    EXPECT_EQ(desk.Navigation().GetViewController<HelpCenterMainViewController>(), english);
    EXPECT_EQ(desk.http->asked.size(), asked);
    BrennCenter::HelpCenter()->Close();

    // The Swedish list is asked for and comes back empty, after which the language turns to
    // English and its two categories are shown.
    BrennCenter::HelpCenter()->Open(7, Language::SV, "ann");
    RunFrames(3);
    EXPECT_TRUE(english.isNull()); // the English views are gone
    EXPECT_TRUE(desk.http->asked.contains("http://desk.test/hc/api/v2/help_center/sv/categories.json"));
    EXPECT_EQ(Localisation::GetCurrentLanguage(), Language::EN_US); // none in Swedish: the centre goes on in English
    EXPECT_TRUE(desk.Shows("Category_2"));
}
