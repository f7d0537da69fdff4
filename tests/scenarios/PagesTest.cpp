#include "drive/Driver.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Services.h"
#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "helpcenter/BrennCenter.h"
#include "helpcenter/BrennCenterSettings.h"
#include "scenarios/AtHome.h"
#include "shell/popups/PopupManager.h"
#include "social/rating/RateGameController.h"
#include "support/RecordingDesktop.h"

#include <QDir>
#include <QQuickItem>
#include <QTextDocumentFragment>

// The terms of service, the privacy notice and the support page ship with the game: every link to them shows the
// page in the game, over the screen that it was tapped on, and nothing goes to a browser or a mail program.

namespace {

struct Page {
    const char* title;
    /// Words that only the real text has.
    const char* says;
};

const Page Terms{"Terms of service", "every purchase is a test purchase and nothing is charged"};
const Page Privacy{"Privacy notice", "We send nothing to analytics, advertising, tracking"};
const Page Support{"Support", "it has no support mailbox and opens no web pages"};
const Page Rating{"Thank you", "Lettaro is not sold in an app store"};
const Page Update{"Time to update", "there is no store page to update from"};

/// The item of that name, when it is on screen.
QQuickItem* Shown(const char* name)
{
    auto* item = Stage::Root()->findChild<QQuickItem*>(name);
    return item && item->isVisible() ? item : nullptr;
}

/// The plain text that the item of that name, or the first text inside it, shows; empty when it is not shown.
QString PlainText(const char* name)
{
    QString text;
    ForEachItem(Shown(name), [&](QQuickItem* item) {
        if (text.isEmpty() && item->property("text").isValid())
            text = QTextDocumentFragment::fromHtml(item->property("text").toString()).toPlainText().simplified();
    });
    return text;
}

/// The title that the reader shows, or empty while it is closed.
QString ReaderTitle()
{
    return Shown("PageReader") ? PlainText("PageTitle") : QString();
}

/// Taps the link, and checks that the reader shows the page, on top: its back button is the one a tap reaches.
void ExpectShownBy(Driver& driver, const char* link, const Page& page)
{
    ASSERT_TRUE(driver.Tap(link)) << link;
    RunSeconds(1);
    EXPECT_EQ(ReaderTitle(), page.title) << link;
    EXPECT_TRUE(PlainText("PageText").contains(page.says)) << link << ": " << PlainText("PageText").toStdString();
    QQuickItem* back = driver.Find("PageBack");
    ASSERT_TRUE(back) << link;
    QQuickItem* reader = Shown("PageReader");
    ASSERT_TRUE(reader) << link;
    bool inReader = false;
    for (QQuickItem* item = back; item; item = item->parentItem())
        inReader = inReader || item == reader;
    EXPECT_TRUE(inReader) << link << ": the reader is on top";
}

/// With LETTARO_SHOTS set, the screen as it stands at both window sizes of a phone.
void Shoot(Driver& driver, const QString& name)
{
    if (Shots().isEmpty())
        return;
    for (const QSize size : {QSize(750, 1334), QSize(550, 1100)}) {
        driver.Resize(size);
        RunSeconds(0.5);
        const QString file = QString("%1/%2-%3x%4.png").arg(Shots(), name).arg(size.width()).arg(size.height());
        EXPECT_TRUE(driver.Shot(file)) << file.toStdString();
    }
    driver.Resize({750, 1334});
    RunSeconds(0.5);
}

/// Leaves the reader by its button; true when the screen below it shows again.
bool BackTo(Driver& driver, const char* below)
{
    if (!driver.Tap("PageBack"))
        return false;
    RunSeconds(1);
    return !Shown("PageReader") && driver.Find(below);
}

/// Taps the link in the reader's text that leads to `address`.
bool TapLinkInText(Driver& driver, const QString& address)
{
    QQuickItem* label = Shown("PageText");
    if (!label)
        return false;
    const QRectF onScreen = ScreenRect(label);
    for (qreal y = 4; y < std::min<qreal>(label->height(), 500); y += 8)
        for (qreal x = 4; x < label->width(); x += 8) {
            QString link;
            QMetaObject::invokeMethod(label, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, x), Q_ARG(qreal, y));
            if (link == address)
                return driver.TapAt(onScreen.topLeft() + QPointF(x, y));
        }
    return false;
}

} // namespace

TEST(Pages, EveryLinkShowsItsPageInTheGameAndLeadsBackToWhereItWasTapped)
{
    ASSERT_TRUE(StartAtHome());
    const auto desktop = std::make_shared<RecordingDesktop>();
    Services::Provide<Desktop>(desktop);
    Driver driver;
    ASSERT_TRUE(driver.Tap("settings"));
    ASSERT_TRUE(driver.Until("helpCentre", 5));
    RunSeconds(1);

    // The settings' links.
    Shoot(driver, "settings");
    for (const auto& [link, page] :
         {std::pair{"settingsTerms", Terms}, {"settingsPrivacy", Privacy}, {"settingsSupport", Support}}) {
        ExpectShownBy(driver, link, page);
        Shoot(driver, link);
        EXPECT_TRUE(BackTo(driver, "helpCentre")) << link;
    }

    // A link in a page's text opens that page; back returns to the page before, then to the settings.
    ExpectShownBy(driver, "settingsTerms", Terms);
    ASSERT_TRUE(TapLinkInText(driver, "page:privacy"));
    RunSeconds(1);
    EXPECT_EQ(ReaderTitle(), Privacy.title);
    driver.Back();
    RunSeconds(1);
    EXPECT_EQ(ReaderTitle(), Terms.title) << "the back key returns to the page before";
    EXPECT_TRUE(BackTo(driver, "helpCentre"));

    // The help centre's foot.
    ASSERT_TRUE(driver.Tap("helpCentre"));
    ASSERT_TRUE(driver.Until("Category_101", 10));
    RunSeconds(1);
    Shoot(driver, "help-centre");
    for (const auto& [link, page] :
         {std::pair{"HelpTerms", Terms}, {"HelpPrivacy", Privacy}, {"HelpContact", Support}}) {
        ExpectShownBy(driver, link, page);
        EXPECT_TRUE(BackTo(driver, "Category_101")) << link;
    }
    // The support page carries what a report needs: this player's id and name, and the version.
    ExpectShownBy(driver, "HelpContact", Support);
    Shoot(driver, "support-from-help");
    // Its end, where the details stand, as a drag brings it up.
    for (int drag = 0; drag < 4; ++drag)
        driver.Drag({375, 1000}, {375, 300});
    RunSeconds(1);
    EXPECT_GT(Shown("PageScroll")->property("contentY").toDouble(), 0) << "a drag on the text scrolls it";
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/support-end-750x1334.png");
    const QString support = PlainText("PageText");
    EXPECT_TRUE(support.contains("V:" + Application::Version())) << support;
    EXPECT_TRUE(support.contains(QString("U:%1").arg(BrennCenterTool::BrennCenterSettings::UserId))) << support;
    EXPECT_NE(BrennCenterTool::BrennCenterSettings::UserId, 0);
    EXPECT_TRUE(support.contains("Username: auto_")) << support;
    EXPECT_TRUE(support.contains(QDir::toNativeSeparators(Profile::Folder()))) << support;
    EXPECT_TRUE(BackTo(driver, "Category_101"));
    ASSERT_TRUE(driver.Tap("HelpDone"));
    RunSeconds(1);

    // The privacy controls.
    ASSERT_TRUE(driver.Tap("privacyControls"));
    ASSERT_TRUE(driver.Until("DataRemove", 5));
    Shoot(driver, "privacy-controls");
    ExpectShownBy(driver, "DataPrivacy", Privacy);
    EXPECT_TRUE(BackTo(driver, "DataRemove"));

    EXPECT_TRUE(desktop->opened.isEmpty()) << desktop->opened.join(", ").toStdString();
}

TEST(Pages, ARatingAndAForcedUpdateLeadToPagesOfTheGameInPlaceOfAStore)
{
    ASSERT_TRUE(StartAtHome());
    const auto desktop = std::make_shared<RecordingDesktop>();
    Services::Provide<Desktop>(desktop);
    Driver driver;
    RunSeconds(2);
    // Too few stars lead to the support page; enough lead where a store page would, which the game has not.
    for (const auto& [star, page] : {std::pair{"rateStar2", Support}, {"rateStar4", Rating}}) {
        RateGameController::ShowPopup();
        ASSERT_TRUE(driver.Until(star, 5)) << star;
        ASSERT_TRUE(driver.Tap(star));
        ExpectShownBy(driver, "rateGame", page);
        EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::None) << star;
        Shoot(driver, QString("rated-") + star);
        EXPECT_TRUE(BackTo(driver, "settings")) << star;
    }

    // A game too old for its server says where the new version comes from, and the popup stays under the page.
    PopupManager::Instance()->ShowForceUpdate("force_update");
    ASSERT_TRUE(driver.Until("download", 5));
    ExpectShownBy(driver, "download", Update);
    EXPECT_TRUE(PlainText("PageText").contains(QDir::toNativeSeparators(Profile::Folder())));
    Shoot(driver, "update");
    EXPECT_TRUE(BackTo(driver, "download"));
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::ForceUpdate);
    EXPECT_TRUE(desktop->opened.isEmpty()) << desktop->opened.join(", ").toStdString();
}
