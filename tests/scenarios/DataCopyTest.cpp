/*
 * Plays the privacy controls through the interface as a player would, then checks the outcome
 * outside it as well: the mailed archive in the server's outbox folder, and the server's rows for
 * a removal. The copy test runs from request to mailbox in one go. The removal test is a parent
 * that runs two phases in order on one profile, so what the first leaves there is what the second
 * starts from. Fixed waits between taps let slides settle and requests reach the server.
 */
#include "drive/Driver.h"
#include "economy/EconomyGameTesting.h"
#include "engine/core/Files.h"
#include "engine/scene/Stage.h"
#include "scenarios/AtHome.h"

#include <QDir>
#include <QProcess>
#include <QQuickWindow>
#include <QRegularExpression>

// The player's copy and removal of their data, from the settings' privacy controls, against the game's server.

namespace {

/// The privacy controls, open from the home screen.
bool OpenPrivacyControls(Driver& driver)
{
    if (!driver.Tap("settings") || !driver.Until("privacyControls", 5))
        return false;
    RunSeconds(1); // the slide settles
    if (!driver.Tap("privacyControls") || !driver.Until("DataRemove", 5))
        return false;
    RunSeconds(1);
    return true;
}

/// Draws a frame, as the screen does before the player sees it: the views' columns stand their buttons anew when
/// one shows or hides, and only a drawn frame does that off screen.
void Draw()
{
    // The returned picture is dropped; grabbing it is what forces the frame to be drawn.
    Stage::Window()->grabWindow();
}

} // namespace

TEST(DataCopy, ACopyGoesPendingThenReadyAndReachesTheMailbox)
{
    const QString profile = TemporaryFolder();
    ASSERT_TRUE(StartAtHome(profile));
    Driver driver;
    ASSERT_TRUE(OpenPrivacyControls(driver));
    ASSERT_TRUE(driver.Tap("DataRequestCopy"));
    ASSERT_TRUE(driver.Until("CopyEmailField", 5));
    ASSERT_TRUE(driver.Tap("CopyEmailField"));
    driver.Type("ann@example.org");
    ASSERT_TRUE(driver.Tap("CopySend"));
    RunSeconds(2);
    EXPECT_TRUE(driver.Look().contains("Your request is on its way"));
    EXPECT_EQ(driver.Find("CopySend"), nullptr) << "one request at a time";
    // Sending hid a button, so the column must be laid out anew before CopyClose is tapped at its
    // place.
    Draw();
    ASSERT_TRUE(driver.Tap("CopyClose"));
    RunSeconds(1);

    // The server puts the copy together within a minute; the view asks again when it opens.
    RunSeconds(70);
    ASSERT_TRUE(driver.Tap("DataRequestCopy"));
    RunSeconds(2);
    Draw();
    const QString shown = driver.Look();
    EXPECT_TRUE(shown.contains("Your copy is ready and on its way to your mailbox."));
    // The ready face shows the password of the mailed archive, which opens it.
    const QRegularExpressionMatch password =
        QRegularExpression("The archive's password is ([A-Z2-9]{16})").match(shown);
    // The pattern takes sixteen characters of A-Z and 2-9, so a 0 or 1 in the password fails here.
    ASSERT_TRUE(password.hasMatch()) << shown.toStdString();
    const QStringList mail = QDir(profile + "/server/outbox").entryList({"*-copy.txt"}, QDir::Files);
    ASSERT_EQ(mail.size(), 1);
    const QByteArray text = Files::Read(profile + "/server/outbox/" + mail[0]).value_or(QByteArray());
    const QByteArray marker = "Content-Transfer-Encoding: base64\r\n\r\n";
    // A missing marker gives -1 + 37 = 36, which is below the marker's size and so caught by the
    // next line.
    const qsizetype from = text.indexOf(marker) + marker.size();
    ASSERT_GE(from, marker.size());
    const QString archive = TemporaryFolder() + "/lettaro-data.zip";
    // The archive's text ends at the next "--", the mail's boundary; base64 itself has no hyphen,
    // so it cannot be cut short. Line breaks inside are skipped in decoding.
    ASSERT_TRUE(Files::Write(archive, QByteArray::fromBase64(text.mid(from, text.indexOf("--", from) - from))));
    QProcess tool;
    // "t" tests the archive without unpacking it, and the password must follow "-p" with no space.
    tool.start(SevenZip(), {"t", "-p" + password.captured(1), archive});
    ASSERT_TRUE(tool.waitForFinished(30000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardOutput().toStdString();
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/copy-ready.png");
    if (qEnvironmentVariableIsSet("LETTARO_PROMO_SHOTS"))
        driver.Shot(qEnvironmentVariable("LETTARO_PROMO_SHOTS") + "/copy-ready.png");
}

TEST(DataRemoval, ARemovalCountsDownSurvivesARestartAndCanBeCancelled)
{
    const QString profile = TemporaryFolder();
    ASSERT_EQ(RunPhase("DataRemovalPhase.Ask", profile), 0);
    ASSERT_EQ(RunPhase("DataRemovalPhase.ThreeDaysLater", profile), 0);
    // The count takes a removal in any state, so a cancelled one must leave no row at all.
    EXPECT_EQ(ServerNumber(profile, "SELECT COUNT(*) FROM privacy WHERE kind = 'removal'"), 0);
    EXPECT_EQ(ServerNumber(profile, "SELECT COUNT(*) FROM users"), 1) << "the account stays";
}

TEST(DataRemovalPhase, Ask)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of DataRemoval";
    ASSERT_TRUE(StartAtHome(qEnvironmentVariable(PhaseProfile)));
    Driver driver;
    ASSERT_TRUE(OpenPrivacyControls(driver));
    ASSERT_TRUE(driver.Tap("DataRemove"));
    ASSERT_TRUE(driver.Until("RemoveSend", 5));
    RunSeconds(1);
    Draw();
    // This only brings up the confirmation; ConfirmRemove below makes the request.
    ASSERT_TRUE(driver.Tap("RemoveSend"));
    ASSERT_TRUE(driver.Until("ConfirmRemove", 5));
    RunSeconds(1);
    Draw();
    ASSERT_TRUE(driver.Tap("ConfirmRemove"));
    RunSeconds(2);
    EXPECT_TRUE(driver.Look().contains("14 days left"));
    EXPECT_NE(driver.Find("RemoveCancel"), nullptr);
    EXPECT_EQ(driver.Find("RemoveSend"), nullptr);
    EXPECT_EQ(ServerNumber(qEnvironmentVariable(PhaseProfile),
                           "SELECT COUNT(*) FROM privacy WHERE kind = 'removal' AND state = 'PENDING'"),
              1);
}

TEST(DataRemovalPhase, ThreeDaysLater)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of DataRemoval";
    ASSERT_TRUE(StartAtHome(qEnvironmentVariable(PhaseProfile)));
    Driver driver;
    // 3 × 86400 + 3600 = 262800 seconds. Of 14 days, 10 days and 23 hours remain, which the view
    // rounds up to the 11 expected below.
    driver.Run("clock +262800"); // three days and an hour
    RunSeconds(2);
    DismissPopups();
    ASSERT_TRUE(OpenPrivacyControls(driver));
    ASSERT_TRUE(driver.Tap("DataRemove"));
    // RemoveCancel shows only if the removal asked for in the earlier phase is still pending after
    // the restart.
    ASSERT_TRUE(driver.Until("RemoveCancel", 5));
    RunSeconds(2);
    Draw();
    EXPECT_TRUE(driver.Look().contains("11 days left")) << driver.Look().toStdString();
    if (qEnvironmentVariableIsSet("LETTARO_PROMO_SHOTS"))
        driver.Shot(qEnvironmentVariable("LETTARO_PROMO_SHOTS") + "/removal-pending.png");
    ASSERT_TRUE(driver.Tap("RemoveCancel"));
    RunSeconds(2);
    EXPECT_NE(driver.Find("RemoveSend"), nullptr) << "back to its first face";
    EXPECT_EQ(driver.Find("RemoveCancel"), nullptr);
}
