#include "backend/CorePlayerData.h"
#include "backend/commerce/WalletPersistedData.h"
#include "debug/DebugOptions.h"
#include "drive/Driver.h"
#include "economy/money/MoneyManager.h"
#include "engine/core/Files.h"
#include "engine/scene/Stage.h"
#include "platform/DeviceInfo.h"
#include "platform/wrappers/PushMessagingWrapper.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "scenarios/TwoPlayers.h"
#include "server/EmbeddedServer.h"
#include "server/GameServer.h"
#include "shell/home/header/HeaderSources.h"
#include "shell/slides/SlidesScript.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWindow>

#include <SQLiteCpp/SQLiteCpp.h>

// Moving an account to another device by its code: two games, each a process of its own, on one server that the
// test runs. What the first device shows, the second types.

namespace {

qint64 HeaderPlayerId()
{
    CorePlayerPersistedData* player = HeaderSources::PlayerData();
    return player ? player->GetUserId() : 0;
}

/// "level gems" of the player on this device.
QString Progress()
{
    return QString::number(UserStateUtil::Data()->CurrentLevel) + " " +
           QString::number(MoneyManager::Instance()->DiamondWalletData()->GetAmount());
}

/// This device now plays the account whose progress the notes hold: its level, its tile, and at least its gems (the
/// level rewards may have been paid since, and the wallets are read from the server after the move).
void ExpectMovedProgress()
{
    const QStringList notes = ReadNote("moved");
    const QStringList moved = notes.value(1).split(' ');
    ASSERT_TRUE(RunUntil([&] { return UserStateUtil::Data()->CurrentLevel == moved.value(0).toInt(); }, 30))
        << Progress().toStdString() << " against " << notes.value(1).toStdString();
    EXPECT_TRUE(UserStateUtil::Data()->Unlockables.value(notes.value(2))) << "the tile came along";
    EXPECT_TRUE(RunUntil(
        [&] { return MoneyManager::Instance()->DiamondWalletData()->GetAmount() >= moved.value(1).toInt(); }, 10))
        << Progress().toStdString();
}

/// The server's store; every private record that reaches it is kept in "privateWrites" too.
class ServerStore {
public:
    explicit ServerStore(const EmbeddedServer& server)
        : _store((server.Server().Folder() + "/server.sqlite").toStdString(), SQLite::OPEN_READWRITE)
    {
        _store.setBusyTimeout(5000);
        _store.exec("CREATE TABLE privateWrites (id INTEGER PRIMARY KEY AUTOINCREMENT, userId INTEGER, data TEXT)");
        _store.exec("CREATE TRIGGER keepPrivateWrites AFTER INSERT ON userStates "
                    "WHEN NEW.type = 'private_client_read_write_type' "
                    "BEGIN INSERT INTO privateWrites (userId, data) VALUES (NEW.userId, NEW.data); END");
    }

    int LastWrite() { return _store.execAndGet("SELECT COALESCE(MAX(id), 0) FROM privateWrites").getInt(); }

    /// The level of each private record of that player written after the write `after`.
    QList<int> LevelsWritten(qint64 userId, int after)
    {
        SQLite::Statement read(_store, "SELECT data FROM privateWrites WHERE userId = ? AND id > ? ORDER BY id");
        read.bind(1, static_cast<int64_t>(userId));
        read.bind(2, after);
        QList<int> levels;
        while (read.executeStep()) {
            const QJsonObject record =
                QJsonDocument::fromJson(QByteArray::fromStdString(read.getColumn(0).getString())).object();
            levels.append(record.value("_currentLevel").toInt(-1));
        }
        return levels;
    }

    qint64 PushTokenOwner(const QString& token)
    {
        SQLite::Statement read(_store, "SELECT userId FROM pushTokens WHERE token = ?");
        read.bind(1, token.toStdString());
        return read.executeStep() ? read.getColumn(0).getInt64() : 0;
    }

    /// Lets the account codes' hour pass, or gives it back.
    void SetCodesExpired(bool expired)
    {
        _store.exec(expired ? "UPDATE accountTokens SET expires = 0"
                            : "UPDATE accountTokens SET expires = 9000000000000");
    }

private:
    SQLite::Database _store;
};

/// Once A's code has been shown, whatever reaches the server for A carries A's level: the device that takes the
/// account over never sends a record of its own, nor a fresh one.
void ExpectNoBlankRecordSince(ServerStore& store, int after, const QString& notesFolder)
{
    const QStringList notes = QString::fromUtf8(Files::Read(notesFolder + "/moved").value_or(QByteArray())).split('\n');
    const qint64 account = notes.value(3).toLongLong();
    const int level = notes.value(1).split(' ').value(0).toInt();
    ASSERT_GT(account, 0);
    for (int written : store.LevelsWritten(account, after))
        EXPECT_GE(written, level) << "a record below the account's level reached the server";
}

/// Taps the field until it has the keyboard's focus, empties it and types into it.
void TypeInto(Driver& driver, const QString& field, const QString& text)
{
    QQuickItem* focused = nullptr;
    for (int tap = 0; tap < 5; ++tap) {
        ASSERT_TRUE(driver.Tap(field));
        RunFrames(2);
        focused = Stage::Window()->activeFocusItem();
        if (focused && focused->parentItem() && focused->parentItem()->objectName() == field)
            break;
        focused = nullptr;
        RunSeconds(0.5);
    }
    ASSERT_NE(focused, nullptr) << field.toStdString() << " takes no typing";
    focused->setProperty("text", QString());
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
    (void)RunUntil([] { return PopupManager::Instance()->CurrentPopupType() != PopupTypes::None; }, 10);
    RunSeconds(1);
}

/// A code of another account asks first whether to overwrite this device's progress; yes moves it.
void AgreeToOverwrite()
{
    ASSERT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::GenericYesNo);
    Driver driver;
    ASSERT_TRUE(driver.Tap("confirm"));
    RunSeconds(5);
}

/// A code that opens no account says so and leaves this device as it was.
void ExpectCodeRefused(const QString& before, qint64 account)
{
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::GenericMessage);
    EXPECT_FALSE(PopupManager::Instance()->IsPopupQueued(PopupTypes::GenericYesNo));
    DismissPopups();
    RunSeconds(2);
    EXPECT_EQ(Progress(), before);
    EXPECT_EQ(HeaderPlayerId(), account);
}

} // namespace

TEST(MoveAccount, ACodeTypedOnAnotherDeviceBringsTheAccountAlongAndAWrongOneChangesNothing)
{
    EmbeddedServer server(TemporaryFolder());
    const QString config = server.ClientConfigPath();
    const QString notes = TemporaryFolder();
    const QString phone = TemporaryFolder();
    const QString tablet = TemporaryFolder();
    ServerStore store(server);
    ASSERT_EQ(RunPlayerPhase("MoveAccountPhase.ShowCode", phone, config, notes), 0);
    const int shown = store.LastWrite();
    // A code whose hour has passed opens nothing, no more than a code that was never given.
    store.SetCodesExpired(true);
    ASSERT_EQ(RunPlayerPhase("MoveAccountPhase.WrongCode", TemporaryFolder(), config, notes), 0);
    store.SetCodesExpired(false);
    ASSERT_EQ(RunPlayerPhase("MoveAccountPhase.TypeCode", tablet, config, notes), 0);
    // The pushes of the account now reach the device that took it over.
    const QString token = QString::fromUtf8(Files::Read(notes + "/tablet-token").value_or(QByteArray()));
    ASSERT_FALSE(token.isEmpty());
    EXPECT_EQ(
        store.PushTokenOwner(token),
        QString::fromUtf8(Files::Read(notes + "/moved").value_or(QByteArray())).split('\n').value(3).toLongLong());
    ASSERT_EQ(RunPlayerPhase("MoveAccountPhase.Restart", tablet, config, notes), 0);
    ExpectNoBlankRecordSince(store, shown, notes);
}

TEST(MoveAccount, AnAddressRegisteredOnOneDeviceSendsTheCodeThatMovesTheAccountToAnother)
{
    EmbeddedServer server(TemporaryFolder());
    const QString config = server.ClientConfigPath();
    const QString notes = TemporaryFolder();
    const QString phone = TemporaryFolder();
    ServerStore store(server);
    ASSERT_EQ(RunPlayerPhase("MoveAccountPhase.ShowCode", phone, config, notes), 0);
    ASSERT_EQ(RunPlayerPhase("MoveAccountPhase.RegisterEmail", phone, config, notes), 0);
    const int registered = store.LastWrite();
    ASSERT_EQ(RunPlayerPhase("MoveAccountPhase.ByEmail", TemporaryFolder(), config, notes), 0);
    ExpectNoBlankRecordSince(store, registered, notes);
}

// Saying no at the warning changes nothing: the code still works, the device stays its own account, even after it
// lost its files, and a yes afterwards moves it as before.
TEST(MoveAccount, SayingNoAtTheWarningLeavesTheCodeBothAccountsAndTheDeviceAsTheyWere)
{
    EmbeddedServer server(TemporaryFolder());
    const QString config = server.ClientConfigPath();
    const QString notes = TemporaryFolder();
    const QString tablet = TemporaryFolder();
    ASSERT_EQ(RunPlayerPhase("MoveAccountPhase.ShowCode", TemporaryFolder(), config, notes), 0);
    ASSERT_EQ(RunPlayerPhase("MoveAccountPhase.SayNo", tablet, config, notes), 0);
    // The tablet loses its files but not what tells it apart, as a phone keeps its id.
    const QString lost = TemporaryFolder();
    ASSERT_TRUE(
        QFile::copy(tablet + "/" + DesktopDeviceInfo::DeviceIdFile, lost + "/" + DesktopDeviceInfo::DeviceIdFile));
    ASSERT_EQ(RunPlayerPhase("MoveAccountPhase.StillOwnAccount", lost, config, notes), 0);
    ASSERT_EQ(RunPlayerPhase("MoveAccountPhase.TypeCode", tablet, config, notes), 0);
}

TEST(MoveAccountPhase, ShowCode)
{
    if (!InPlayerPhase())
        GTEST_SKIP() << "a phase of MoveAccount";
    ASSERT_TRUE(StartOnPlayersServer());
    // Some progress of the player's own to move: gems on the server's wallet and a few levels.
    EXPECT_EQ(DebugOptions::Current().Run("GiveGem"), "");
    EXPECT_EQ(DebugOptions::Current().Run("GiveBiglyExp"), "");
    // And a tile of the collection. The experience option writes to this device only; the next write sends it.
    const auto data = UserStateUtil::Data();
    QString tile;
    for (const QString& id : data->Unlockables.keys())
        if (!data->Unlockables.value(id)) {
            tile = id;
            break;
        }
    ASSERT_FALSE(tile.isEmpty()) << "no tile left to give";
    data->Unlockables.insert(tile, true);
    UserStateUtil::WriteToDiskAndServer(data);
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
    WriteNote("moved", code + "\n" + Progress() + "\n" + tile + "\n" + QString::number(HeaderPlayerId()));
}

TEST(MoveAccountPhase, WrongCode)
{
    if (!InPlayerPhase())
        GTEST_SKIP() << "a phase of MoveAccount";
    ASSERT_TRUE(StartOnPlayersServer());
    const QString before = Progress();
    const qint64 account = HeaderPlayerId();
    ASSERT_NE(before, ReadNote("moved").value(1));
    TypeCode("ZZZZZZZZZ");
    ExpectCodeRefused(before, account);
    TypeCode(ReadNote("moved").value(0)); // expired meanwhile
    ExpectCodeRefused(before, account);
}

TEST(MoveAccountPhase, TypeCode)
{
    if (!InPlayerPhase())
        GTEST_SKIP() << "a phase of MoveAccount";
    ASSERT_TRUE(StartOnPlayersServer());
    ASSERT_NE(Progress(), ReadNote("moved").value(1));
    TypeCode(ReadNote("moved").value(0));
    AgreeToOverwrite();
    ExpectMovedProgress();
    RunSeconds(2);
    WriteNote("tablet-token", ServiceWrappers::PushMessagingWrapper::Token());
}

TEST(MoveAccountPhase, SayNo)
{
    if (!InPlayerPhase())
        GTEST_SKIP() << "a phase of MoveAccount";
    ASSERT_TRUE(StartOnPlayersServer());
    const QString before = Progress();
    const qint64 account = HeaderPlayerId();
    ASSERT_NE(account, ReadNote("moved").value(3).toLongLong());
    WriteNote("tablet", QString::number(account));
    TypeCode(ReadNote("moved").value(0));
    ASSERT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::GenericYesNo);
    Driver driver;
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/move-account-warning.png");
    ASSERT_TRUE(driver.Tap("deny"));
    RunSeconds(3);
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::None);
    EXPECT_EQ(HeaderPlayerId(), account);
    EXPECT_EQ(Progress(), before);
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/move-account-after-no.png");
}

TEST(MoveAccountPhase, StillOwnAccount)
{
    if (!InPlayerPhase())
        GTEST_SKIP() << "a phase of MoveAccount";
    ASSERT_TRUE(StartOnPlayersServer());
    EXPECT_EQ(HeaderPlayerId(), ReadNote("tablet").value(0).toLongLong()) << "the device moved before a yes";
}

TEST(MoveAccountPhase, RegisterEmail)
{
    if (!InPlayerPhase())
        GTEST_SKIP() << "a phase of MoveAccount";
    ASSERT_TRUE(StartOnPlayersServer());
    // The levels gained last time are paid first, each with its popup.
    RunSeconds(5);
    DismissPopups();
    SlidesScript::getInstance()->ShowLinkDeviceRegisterEmail();
    RunSeconds(2);
    Driver driver;
    TypeInto(driver, "emailField", "ana@example.com");
    ASSERT_TRUE(driver.Tap("setEmail"));
    RunSeconds(3);
    DismissPopups(); // registered

    // Another address asks before it replaces the first; closing the question is saying no, and the button still
    // asks again afterwards.
    TypeInto(driver, "emailField", "bo@example.com");
    ASSERT_TRUE(driver.Tap("setEmail"));
    ASSERT_TRUE(RunUntil([] { return PopupManager::Instance()->CurrentPopupType() == PopupTypes::GenericYesNo; }, 5));
    RunSeconds(1);
    ASSERT_TRUE(driver.Tap("close"));
    ASSERT_TRUE(RunUntil([] { return PopupManager::Instance()->CurrentPopupType() == PopupTypes::None; }, 5));
    ASSERT_TRUE(driver.Tap("setEmail"));
    ASSERT_TRUE(RunUntil([] { return PopupManager::Instance()->CurrentPopupType() == PopupTypes::GenericYesNo; }, 5));
    RunSeconds(1);
    ASSERT_TRUE(driver.Tap("deny"));
    RunSeconds(1);
    EXPECT_EQ(HeaderSources::PlayerData()->GetEmail(), "ana@example.com");
}

TEST(MoveAccountPhase, ByEmail)
{
    if (!InPlayerPhase())
        GTEST_SKIP() << "a phase of MoveAccount";
    ASSERT_TRUE(StartOnPlayersServer());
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
    AgreeToOverwrite();
    ExpectMovedProgress();
}

TEST(MoveAccountPhase, Restart)
{
    if (!InPlayerPhase())
        GTEST_SKIP() << "a phase of MoveAccount";
    ASSERT_TRUE(StartOnPlayersServer());
    ExpectMovedProgress();
}
