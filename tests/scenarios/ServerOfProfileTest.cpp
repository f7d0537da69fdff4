/*
 * Starts services on a fresh profile with one server's configuration, which records that server's
 * id there, then expects a second server's configuration to be refused with the profile unchanged.
 */
#include "app/Game.h"
#include "connector/wire/ClientConfig.h"
#include "engine/core/Files.h"
#include "support/Testing.h"

#include <QDir>

TEST(ServerOfProfile, AProfileIsNeverUsedOnAnotherServer)
{
    const QString profile = TemporaryFolder();
    ClientConfig mine;
    mine.url = "http://127.0.0.1:9/api/";
    mine.sharedKey = QString(64, 'a');
    mine.serverId = ClientConfig::IdOf(mine);
    // The copy keeps the url, so the key alone has to make the ids differ; it also carries the old
    // id, which must be computed again once the key changes.
    ClientConfig other = mine;
    other.sharedKey = QString(64, 'b');
    other.serverId = ClientConfig::IdOf(other);
    EXPECT_NE(mine.serverId, other.serverId);
    EXPECT_FALSE(mine.serverId.contains("aaaa")); // nothing of the key shows

    const QString mineFile = TemporaryFolder() + "/client.json";
    const QString otherFile = TemporaryFolder() + "/client.json";
    ASSERT_TRUE(Files::Write(mineFile, ToJson(mine)));
    ASSERT_TRUE(Files::Write(otherFile, ToJson(other)));

    Game::ProvideServices(Options{.profile = profile, .backendFile = mineFile});
    EXPECT_EQ(Files::Read(profile + "/server-id"), mine.serverId.toLatin1());
    const QStringList before = QDir(profile).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    EXPECT_THROW(Game::ProvideServices(Options{.profile = profile, .backendFile = otherFile}), Exception);
    // Compares top-level names only, so the id's content is read again below.
    EXPECT_EQ(QDir(profile).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    EXPECT_EQ(Files::Read(profile + "/server-id"), mine.serverId.toLatin1());
}
