#include "backend/commerce/WalletPersistedData.h"
#include "debug/DebugOptions.h"
#include "drive/Driver.h"
#include "economy/money/MoneyManager.h"
#include "engine/core/Files.h"
#include "engine/scene/Stage.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "scenarios/OnOneServer.h"
#include "server/EmbeddedServer.h"
#include "shell/slides/SlidesScript.h"

#include <QDir>
#include <QFileInfo>
#include <QQuickWindow>

// Moving an account to another device by its code: two games, each a process of its own, on one server that the
// test runs. What the first device shows, the second types.

namespace {

/// "level gems" of the player on this device.
QString Progress()
{
    return QString::number(UserStateUtil::Data()->CurrentLevel) + " " +
           QString::number(MoneyManager::Instance()->DiamondWalletData()->GetAmount());
}

/// This device now plays the account whose progress the notes hold: its level, and at least its gems (the level
/// rewards may have been paid since, and the wallets are read from the server after the move).
void ExpectMovedProgress()
{
    const QStringList moved = Notes().value(1).split(' ');
    ASSERT_TRUE(RunUntil([&] { return UserStateUtil::Data()->CurrentLevel == moved.value(0).toInt(); }, 30))
        << Progress().toStdString() << " against " << Notes().value(1).toStdString();
    EXPECT_TRUE(RunUntil(
        [&] { return MoneyManager::Instance()->DiamondWalletData()->GetAmount() >= moved.value(1).toInt(); }, 10))
        << Progress().toStdString();
}

/// Taps the field until it has the keyboard's focus, then types into it.
void TypeInto(Driver& driver, const QString& field, const QString& text)
{
    for (int tap = 0; tap < 5; ++tap) {
        ASSERT_TRUE(driver.Tap(field));
        RunFrames(2);
        QQuickItem* focused = Stage::Window()->activeFocusItem();
        if (focused && focused->parentItem() && focused->parentItem()->objectName() == field)
            break;
        RunSeconds(0.5);
    }
    driver.Type(text);
    RunFrames(2);
}

void TypeCode(const QString& code)
{
    SlidesScript::getInstance()->ShowLinkDeviceCodeInput();
    RunSeconds(1);
    Driver driver;
    TypeInto(driver, "codeField", code);
    ASSERT_TRUE(driver.Tap("confirmCode"));
    // A code of another account asks first whether to overwrite this device's progress.
    (void)RunUntil([] { return PopupManager::Instance()->CurrentPopupType() != PopupTypes::None; }, 10);
    RunSeconds(1);
    if (PopupManager::Instance()->CurrentPopupType() == PopupTypes::GenericYesNo)
        ASSERT_TRUE(driver.Tap("confirm"));
    RunSeconds(5);
}

} // namespace

TEST(MoveAccount, ACodeTypedOnAnotherDeviceBringsTheAccountAlongAndAWrongOneChangesNothing)
{
    EmbeddedServer server(TemporaryFolder());
    const QString config = server.ClientConfigPath();
    const QString notes = TemporaryFolder() + "/notes";
    const QString phone = TemporaryFolder();
    const QString tablet = TemporaryFolder();
    ASSERT_EQ(RunPhaseOnServer("MoveAccountPhase.ShowCode", phone, config, notes), 0);
    ASSERT_EQ(RunPhaseOnServer("MoveAccountPhase.WrongCode", TemporaryFolder(), config, notes), 0);
    ASSERT_EQ(RunPhaseOnServer("MoveAccountPhase.TypeCode", tablet, config, notes), 0);
    ASSERT_EQ(RunPhaseOnServer("MoveAccountPhase.Restart", tablet, config, notes), 0);
}

TEST(MoveAccount, AnAddressRegisteredOnOneDeviceSendsTheCodeThatMovesTheAccountToAnother)
{
    EmbeddedServer server(TemporaryFolder());
    const QString config = server.ClientConfigPath();
    const QString notes = TemporaryFolder() + "/notes";
    const QString phone = TemporaryFolder();
    ASSERT_EQ(RunPhaseOnServer("MoveAccountPhase.ShowCode", phone, config, notes), 0);
    ASSERT_EQ(RunPhaseOnServer("MoveAccountPhase.RegisterEmail", phone, config, notes), 0);
    ASSERT_EQ(RunPhaseOnServer("MoveAccountPhase.ByEmail", TemporaryFolder(), config, notes), 0);
}

TEST(MoveAccountPhase, ShowCode)
{
    if (!InServerPhase())
        GTEST_SKIP() << "a phase of MoveAccount";
    ASSERT_TRUE(StartOnTestServer());
    // Some progress of the player's own to move: gems on the server's wallet and a few levels.
    EXPECT_EQ(DebugOptions::Current().Run("GiveGem"), "");
    EXPECT_EQ(DebugOptions::Current().Run("GiveBiglyExp"), "");
    // The experience option writes to this device only; the next write of the game sends it.
    UserStateUtil::WriteToDiskAndServer(UserStateUtil::Data());
    RunSeconds(3);
    DismissPopups();
    ASSERT_GT(UserStateUtil::Data()->CurrentLevel, 0);
    SlidesScript::getInstance()->ShowLinkDeviceCodeDisplay();
    QString code;
    ASSERT_TRUE(RunUntil(
        [&] {
            QQuickItem* slide = SlidesScript::getInstance()->CurrentScreen();
            QQuickItem* shown = slide ? slide->findChild<QQuickItem*>("accountCode") : nullptr;
            code = shown ? shown->property("text").toString().remove(' ') : QString();
            return code.size() >= 6;
        },
        20));
    ASSERT_TRUE(Files::Write(qEnvironmentVariable(NotesFile), (code + "\n" + Progress()).toUtf8()));
}

TEST(MoveAccountPhase, WrongCode)
{
    if (!InServerPhase())
        GTEST_SKIP() << "a phase of MoveAccount";
    ASSERT_TRUE(StartOnTestServer());
    const QString before = Progress();
    TypeCode("ZZZZZZZZZ");
    DismissPopups();
    EXPECT_EQ(Progress(), before) << "a wrong code moves nothing";
    EXPECT_NE(Progress(), Notes().value(1));
}

TEST(MoveAccountPhase, TypeCode)
{
    if (!InServerPhase())
        GTEST_SKIP() << "a phase of MoveAccount";
    ASSERT_TRUE(StartOnTestServer());
    ASSERT_NE(Progress(), Notes().value(1));
    TypeCode(Notes().value(0));
    ExpectMovedProgress();
}

TEST(MoveAccountPhase, RegisterEmail)
{
    if (!InServerPhase())
        GTEST_SKIP() << "a phase of MoveAccount";
    ASSERT_TRUE(StartOnTestServer());
    // The levels gained last time are paid first, each with its popup.
    RunSeconds(5);
    DismissPopups();
    SlidesScript::getInstance()->ShowLinkDeviceRegisterEmail();
    RunSeconds(2);
    Driver driver;
    TypeInto(driver, "emailField", "ana@example.com");
    ASSERT_TRUE(driver.Tap("setEmail"));
    RunSeconds(3);
}

TEST(MoveAccountPhase, ByEmail)
{
    if (!InServerPhase())
        GTEST_SKIP() << "a phase of MoveAccount";
    ASSERT_TRUE(StartOnTestServer());
    SlidesScript::getInstance()->ShowLinkDeviceRecoverFromEmail();
    RunSeconds(1);
    Driver driver;
    TypeInto(driver, "recoverEmailField", "ana@example.com");
    ASSERT_TRUE(driver.Tap("sendCode"));
    RunSeconds(3);
    // The server writes its mail to the outbox beside its data; the code is its indented line.
    const QDir outbox(QFileInfo(qEnvironmentVariable(ServerFile)).dir().filePath("outbox"));
    const QStringList mails = outbox.entryList(QDir::Files);
    ASSERT_EQ(mails.size(), 1);
    const QString mail = QString::fromUtf8(Files::Read(outbox.filePath(mails.first())).value_or(QByteArray()));
    EXPECT_TRUE(mail.startsWith("To: ana@example.com"));
    const QString code = mail.section("\n    ", 1).trimmed();
    ASSERT_FALSE(code.isEmpty());
    DismissPopups(); // the "code sent" note; the code slide follows it
    ASSERT_TRUE(
        RunUntil([] { return SlidesScript::getInstance()->CurrentSlideType() == SlideType::LinkDeviceCodeInput; }, 10));
    RunSeconds(1);
    Driver typing;
    TypeInto(typing, "codeField", code);
    ASSERT_TRUE(typing.Tap("confirmCode"));
    (void)RunUntil([] { return PopupManager::Instance()->CurrentPopupType() != PopupTypes::None; }, 10);
    RunSeconds(1);
    if (PopupManager::Instance()->CurrentPopupType() == PopupTypes::GenericYesNo)
        ASSERT_TRUE(typing.Tap("confirm"));
    ExpectMovedProgress();
}

TEST(MoveAccountPhase, Restart)
{
    if (!InServerPhase())
        GTEST_SKIP() << "a phase of MoveAccount";
    ASSERT_TRUE(StartOnTestServer());
    ExpectMovedProgress();
}
