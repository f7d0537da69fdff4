#include "drive/Advanced.h"
#include "drive/Road.h"
#include "engine/core/Format.h"
#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "platform/Network.h"
#include "scenarios/AtHome.h"
#include "shell/slides/SlidesScript.h"

#include <QQuickWindow>

// What a player sees at the shortest and the tallest window: nothing stands on what it should leave free, nothing
// leaves the stage, and the room that a tall window gives is used.

namespace {

const QList<QSize> Sizes = {{750, 1334}, {750, 1692}};

QString Named(QSize size)
{
    return Format("{0}x{1}", size.width(), size.height());
}

/// The shown item of that objectName, the one drawn last when there are several; null when none shows.
QQuickItem* Shown(const QString& name)
{
    QQuickItem* found = nullptr;
    ForEachItem(Stage::Window()->contentItem(), [&](QQuickItem* item) {
        if (item->objectName() == name && item->isVisible() && item->opacity() > 0)
            found = item;
    });
    return found;
}

/// Every shown item of that objectName, or showing that text.
QList<QQuickItem*> AllShown(const QString& name)
{
    QList<QQuickItem*> found;
    ForEachItem(Stage::Window()->contentItem(), [&](QQuickItem* item) {
        if (!item->isVisible() || item->opacity() <= 0)
            return;
        if (item->objectName() == name || (item->property("textKey").toString() == name && !name.isEmpty()))
            found.append(item);
    });
    return found;
}

/// How much of `a` lies on `b`, in square units.
double Overlap(const QRectF& a, const QRectF& b)
{
    const QRectF both = a.intersected(b);
    return both.isValid() ? both.width() * both.height() : 0;
}

void Shoot(Driver& driver, const QString& name)
{
    if (Shots() != "")
        (void)driver.Shot(Format("{0}/layout-{1}.png", Shots(), name));
}

/// Each pair of shown items of those names that lie on each other, as "a on b", one a line; empty when none do.
QString Covered(const QList<std::pair<QString, QString>>& pairs)
{
    QStringList found;
    for (const auto& [a, b] : pairs)
        for (QQuickItem* first : AllShown(a))
            for (QQuickItem* second : AllShown(b))
                if (first != second && Overlap(ScreenRect(first), ScreenRect(second)) > 1)
                    found.append(Format("{0} on {1}", a, b));
    return found.join("\n");
}

/// The home page at `size`: its tiles, the locks on them, the timer and the experience bar leave each other free,
/// the tiles that show share their row, and the page fills the height between the header and the tab bar.
void CheckHome(QSize size, bool advanced)
{
    ASSERT_TRUE(StartAtHomeIn(size, advanced));
    Driver driver;
    (void)Stage::Window()->grabWindow();
    Shoot(driver, Format("home-{0}-{1}", advanced ? "advanced" : "new", Named(size)));
    EXPECT_EQ(Covered({{"dailyTimer", "dailyCalendar"},
                       {"levelLockBadge", "dailyCalendar"},
                       {"levelLockBadge", "lockedEventPicture"},
                       {"levelLockBadge", "home_daily_challenge"}}),
              "");
    if (advanced)
        EXPECT_NE(Shown("dailyTimer"), nullptr) << "the daily challenge shows its time left";
    else
        EXPECT_EQ(AllShown("levelLockBadge").size(), 2) << "a new player's daily challenge and events are locked";

    QQuickItem* xp = Shown("xpText");
    ASSERT_NE(xp, nullptr);
    QQuickItem* fill = FindNamed(xp->parentItem(), "barFill");
    ASSERT_NE(fill, nullptr);
    if (advanced)
        EXPECT_GT(fill->width(), 0);
    EXPECT_LE(Overlap(ScreenRect(xp), ScreenRect(fill)), 1) << "the fill runs under the experience text";

    QQuickItem* row = Shown("homeTiles");
    ASSERT_NE(row, nullptr);
    double right = 0;
    for (QQuickItem* tile : row->childItems())
        if (tile->isVisible())
            right = std::max(right, ScreenRect(tile).right());
    EXPECT_NEAR(right, ScreenRect(row).right(), 1) << "the tiles that show fill their row";

    const QRectF play = ScreenRect(driver.Find("play"));
    const QRectF tab = ScreenRect(driver.Find("HomeTab"));
    const QRectF tiles = ScreenRect(row);
    std::printf("%s: tiles %g..%g, play %g..%g, tab bar from %g\n", qPrintable(Named(size)), tiles.top(),
                tiles.bottom(), play.top(), play.bottom(), tab.top());
    EXPECT_LE(play.bottom(), tab.top());
    EXPECT_LE(tab.top() - play.bottom(), 70) << "an empty band above the tab bar";
    EXPECT_LE(play.top() - tiles.bottom(), 110) << "an empty band above the play button";

    // The events tab of a player whose level no live event takes yet says from which level they open.
    if (!advanced) {
        ASSERT_TRUE(driver.Tap("EventsTab"));
        RunSeconds(2);
        Shoot(driver, Format("events-new-{0}", Named(size)));
        QQuickItem* title = Shown("emptyTitle");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->property("text").toString(), "Events open at level 4"); // as the home screen's lock says
    }
}

/// The events tab's slides at `size`: the daily tally's words over its prizes stand clear of the first prize, and on
/// the ladder's and the lightning round's cards each reward's amount only laps the foot of its picture and leaves
/// its neighbour free.
void CheckEventSlides(QSize size)
{
    ASSERT_TRUE(StartAtHomeIn(size, true));
    Driver driver;
    for (const QString& title : {"DAILY TALLY", "THE LADDER", "LIGHTNING ROUND"}) {
        ASSERT_TRUE(driver.Tap("EventsTab"));
        RunSeconds(2);
        DismissPopups();
        ASSERT_TRUE(driver.Tap(title)) << qPrintable(title);
        RunSeconds(3);
        DismissPopups();
        (void)Stage::Window()->grabWindow();
        Shoot(driver, Format("{0}-{1}", title.toLower().replace(' ', '-'), Named(size)));
        if (title == "DAILY TALLY") {
            const QList<QQuickItem*> words = AllShown("event_slide_no_leaderboard");
            ASSERT_EQ(words.size(), 1);
            QQuickItem* prizes = FindNamed(words[0]->parentItem(), "podiumRow");
            ASSERT_NE(prizes, nullptr);
            EXPECT_GE(ScreenRect(prizes).top() - ScreenRect(words[0]).bottom(), 12) << "the words touch the prizes";
        } else {
            const QList<QQuickItem*> discs = AllShown("rewardDisc");
            ASSERT_GE(discs.size(), 2) << qPrintable(title);
            QList<QRectF> chips;
            for (QQuickItem* disc : discs) {
                QQuickItem* chip = FindNamed(disc->parentItem(), "rewardAmount");
                ASSERT_NE(chip, nullptr);
                const QRectF picture = ScreenRect(disc);
                EXPECT_LE(Overlap(ScreenRect(chip), picture), 0.2 * picture.width() * picture.height())
                    << "an amount covers its picture on " << qPrintable(title);
                for (const QRectF& other : chips)
                    EXPECT_LE(Overlap(ScreenRect(chip), other), 1) << "two amounts on " << qPrintable(title);
                chips.append(ScreenRect(chip));
            }
        }
        driver.Back();
        RunSeconds(2);
    }
    EXPECT_TRUE(driver.IsSound());
}

/// Seconds of game time until `ready` holds, at most `most`; -1 when it never does.
double SecondsUntil(const std::function<bool()>& ready, double most)
{
    for (double spent = 0; spent <= most; spent += 0.1) {
        if (ready())
            return spent;
        RunSeconds(0.1);
    }
    return -1;
}

/// A journey's map at `size`: on arriving the checkpoints' word and then the round's play button come up briskly,
/// no node stands under the header, and its card on the events tab stands on a lip.
void CheckJourney(QSize size)
{
    ASSERT_TRUE(StartAtHomeIn(size, true));
    Driver driver;
    ASSERT_TRUE(driver.Tap("EventsTab"));
    RunSeconds(2);
    const auto inView = [&] {
        QQuickItem* found = driver.Find("journeyCard");
        return found && ScreenRect(found).bottom() < ScreenRect(driver.Find("EventsTab")).top();
    };
    for (int scroll = 0; scroll < 8 && !inView(); ++scroll) {
        driver.Drag({375, 1000}, {375, 700});
        RunSeconds(1);
    }
    QQuickItem* card = driver.Find("journeyCard");
    ASSERT_NE(card, nullptr);
    (void)Stage::Window()->grabWindow();
    Shoot(driver, Format("journey-card-{0}", Named(size)));
    EXPECT_NE(QColor(card->parentItem()->property("color").value<QColor>()).alpha(), 0) << "the card has no lip";

    ASSERT_TRUE(driver.Tap("journeyCard"));
    const double intro = SecondsUntil(
        [] { return PopupManager::Instance()->CurrentPopupType() == PopupTypes::JourneyCheckpointIntro; }, 10);
    Shoot(driver, Format("journey-intro-{0}", Named(size)));
    EXPECT_GE(intro, 0);
    EXPECT_LE(intro, 2.5) << "the checkpoints' word is slow to come";
    ASSERT_TRUE(driver.Tap("checkpointIntroOk"));
    const double play = SecondsUntil([&] { return Shown("journeyPlay") != nullptr; }, 10);
    EXPECT_GE(play, 0);
    EXPECT_LE(play, 2) << "the play button is slow to come";
    std::printf("%s: checkpoints' word after %gs, play %gs later\n", qPrintable(Named(size)), intro, play);
    DismissPopups();
    RunSeconds(2);
    (void)Stage::Window()->grabWindow();
    Shoot(driver, Format("journey-{0}", Named(size)));
    QQuickItem* header = Shown("journeyHeader");
    QQuickItem* map = Shown("journeyMap");
    ASSERT_TRUE(header && map);
    for (QQuickItem* node : AllShown("journeyNode")) {
        const QRectF drawn = ScreenRect(node).intersected(ScreenRect(map));
        if (drawn.isValid())
            EXPECT_LE(Overlap(drawn, ScreenRect(header)), 1) << "a node under the header";
    }
    EXPECT_TRUE(driver.IsSound());
}

/// Every item below `root`, in the order they are drawn.
void InDrawnOrder(QQuickItem* root, QList<QQuickItem*>& order)
{
    order.append(root);
    // Children are drawn by z, and in their order where z is equal.
    QList<std::pair<double, int>> byZ;
    const QList<QQuickItem*> children = root->childItems();
    for (int i = 0; i < children.size(); ++i)
        byZ.append({children[i]->z(), i});
    std::sort(byZ.begin(), byZ.end());
    QList<QQuickItem*> sorted;
    for (const auto& [z, i] : byZ)
        sorted.append(children[i]);
    for (QQuickItem* child : sorted)
        InDrawnOrder(child, order);
}

/// The names of the shown items that are drawn over `item`, of those named.
QStringList DrawnOver(QQuickItem* item, const QStringList& names)
{
    QList<QQuickItem*> order;
    InDrawnOrder(Stage::Window()->contentItem(), order);
    QStringList over;
    for (const QString& name : names)
        for (QQuickItem* other : AllShown(name))
            if (order.indexOf(other) > order.indexOf(item) && !item->isAncestorOf(other))
                over.append(name);
    return over;
}

/// The offline message, which shows at once while the game loads, stands in front of the loading spinner and the
/// terms, and takes the tap that closes it.
void CheckTheOfflineMessageIsInFront(bool offlineFromTheStart)
{
    Game::Start(Options{.profile = TemporaryFolder()}, {750, 1334});
    Driver driver;
    const auto offline = [] { return PopupManager::Instance()->CurrentPopupType() == PopupTypes::OfflineError; };
    if (offlineFromTheStart) {
        Network::SetOffline(true);
    } else {
        ASSERT_TRUE(RunUntil([&] { return driver.Find("AcceptTerms") != nullptr; }, 60)) << driver.Look().toStdString();
        Network::SetOffline(true);
    }
    ASSERT_TRUE(RunUntil(offline, 60));
    RunSeconds(1);
    (void)Stage::Window()->grabWindow();
    Shoot(driver, offlineFromTheStart ? "offline-first-start" : "offline-over-the-terms");
    PopUp* popup = PopupManager::Instance()->CurrentPopup().popup;
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(DrawnOver(popup, {"spinner", "AcceptTerms", "OpenTermsPage"}), QStringList());
    ASSERT_TRUE(driver.Tap("continue"));
    EXPECT_TRUE(RunUntil([&] { return !offline(); }, 5)) << "the message takes the tap that closes it";
    Network::SetOffline(false);
}

/// A match at `size`: the players' pictures and the Lettaro meter keep off the screen's edges and the meter off the
/// card, and a tall window spreads the card, the rack and the tray over its height instead of leaving bands.
void CheckMatch(QSize size)
{
    ASSERT_TRUE(StartAtHomeIn(size, false));
    Driver driver;
    ASSERT_TRUE(driver.Tap("play"));
    ASSERT_TRUE(RunUntil(&Road::OurHandIsReady, 60)) << driver.Look().toStdString();
    RunSeconds(1);
    (void)Stage::Window()->grabWindow();
    Shoot(driver, Format("match-{0}", Named(size)));
    const QRectF meter = ScreenRect(Shown("LettaroMeterBar"));
    const QRectF card = ScreenRect(Shown("ourCard"));
    const QRectF picture = ScreenRect(Shown("PlayerAvatar"));
    const QRectF opponent = ScreenRect(Shown("OpponentAvatar"));
    EXPECT_GE(meter.left(), 10) << "the meter against the screen's edge";
    EXPECT_GE(card.left() - meter.right(), 10) << "the meter against the card";
    EXPECT_GE(Stage::Width - card.right(), 10) << "the card against the screen's edge";
    EXPECT_GE(picture.left(), 16);
    EXPECT_LE(opponent.right(), Stage::Width - 16);
    const QRectF rack = ScreenRect(FindWithTag("areaRack"));
    const QRectF swap = ScreenRect(driver.Find("SwapButton"));
    std::printf("%s: card %g..%g, rack %g..%g, buttons from %g\n", qPrintable(Named(size)), card.top(), card.bottom(),
                rack.top(), rack.bottom(), swap.top());
    EXPECT_GE(rack.top(), card.bottom());
    EXPECT_LE(rack.top() - card.bottom(), 240) << "a band between the card and the rack";
    EXPECT_LE(swap.top() - rack.bottom(), 400) << "a band between the rack and the buttons";

    // The result: its card and buttons stand in the room below the players, and leave no band under them.
    int played = 0;
    ASSERT_EQ(driver.Autoplay(-1, played), "");
    ASSERT_TRUE(driver.Until("outro_home", 60));
    RunSeconds(8);
    (void)Stage::Window()->grabWindow();
    Shoot(driver, Format("result-{0}", Named(size)));
    const QRectF result = ScreenRect(Shown("outroCard"));
    const QRectF home = ScreenRect(driver.Find("outro_home"));
    std::printf("%s: result card %g..%g, its buttons end at %g\n", qPrintable(Named(size)), result.top(),
                result.bottom(), home.bottom());
    EXPECT_GE(result.top() - 50, picture.bottom()) << "the ribbon over the players";
    EXPECT_LE(Stage::Height() - home.bottom(), std::max(320.0, result.top())) << "a band under the result";
    EXPECT_TRUE(driver.IsSound());
}

/// The help centre at `size`: an article that opens brings its rating up above the footer, in the list's view, with
/// the start of its text.
void CheckHelpArticle(QSize size)
{
    ASSERT_TRUE(StartAtHomeIn(size, false));
    Driver driver;
    ASSERT_TRUE(driver.Tap("settings") && driver.Until("helpCentre", 5));
    RunSeconds(1);
    ASSERT_TRUE(driver.Tap("helpCentre"));
    ASSERT_TRUE(driver.Until("Category_101", 10));
    ASSERT_TRUE(driver.TapInTurn({"Category_101", "Section_201", "Article_301"}));
    ASSERT_TRUE(driver.Until("RateUseful", 5));
    RunSeconds(1);
    (void)Stage::Window()->grabWindow();
    Shoot(driver, Format("help-article-{0}", Named(size)));
    QQuickItem* footer = Shown("HelpFooter");
    ASSERT_NE(footer, nullptr);
    for (const QString& button : {"RateUseful", "ArticleBodyText"}) {
        QQuickItem* item = Shown(button);
        ASSERT_NE(item, nullptr) << qPrintable(button);
        EXPECT_LE(ScreenRect(item).bottom(), ScreenRect(footer).top()) << qPrintable(button) << " under the footer";
        EXPECT_GE(ScreenRect(item).top(), ScreenRect(driver.Find("HelpSearch")).bottom()) << qPrintable(button);
    }
    ASSERT_TRUE(driver.Tap("RateUseful"));
    EXPECT_TRUE(driver.IsSound());
}

} // namespace

/// Each check at the shortest and at the tallest window.
class LayoutAt : public testing::TestWithParam<QSize> {};

TEST_P(LayoutAt, HomeOfANewPlayer)
{
    CheckHome(GetParam(), false);
}

TEST_P(LayoutAt, HomeOfAnAdvancedPlayer)
{
    CheckHome(GetParam(), true);
}

TEST_P(LayoutAt, EventSlides)
{
    CheckEventSlides(GetParam());
}

TEST_P(LayoutAt, Journey)
{
    CheckJourney(GetParam());
}

TEST_P(LayoutAt, AMatchAndItsResult)
{
    CheckMatch(GetParam());
}

TEST_P(LayoutAt, AHelpArticle)
{
    CheckHelpArticle(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Heights, LayoutAt, testing::ValuesIn(Sizes), [](const testing::TestParamInfo<QSize>& info) {
    return info.param.height() == Stage::MinHeight ? "Shortest" : "Tallest";
});

TEST(Layout, TheOfflineMessageAtAFirstStartWithoutNetworkIsInFront)
{
    CheckTheOfflineMessageIsInFront(true);
}

TEST(Layout, TheOfflineMessageWhenTheNetworkDropsOnTheTermsIsInFront)
{
    CheckTheOfflineMessageIsInFront(false);
}
