/*
 * Tests four small helpers that share no state: text escaping and web address checks, file access,
 * walking over a record's members, and log forwarding. The file test works in a temporary folder
 * and builds on its own earlier steps, so their order matters.
 */
#include "foundation/core/DebugLogHandler.h"
#include "foundation/core/FileSystem.h"
#include "foundation/core/ReflectionUtils.h"
#include "foundation/core/StringExtensions.h"
#include "support/Testing.h"

#include <QDir>
#include <QFile>

namespace {

// Two int members stand apart with other types around them, so picking out the ints has to skip
// members and still keep the order.
struct Campaign {
    QString name = "spring";
    int shows = 3;
    double weight = 0.5;
    int clicks = 7;
    void Members(JsonMembers& member)
    {
        member("Name", name);
        member("Shows", shows);
        member("Weight", weight);
        member("Clicks", clicks);
    }
};

} // namespace

TEST(StringExtensions, EscapesForAddressesAndKnowsWebAddresses)
{
    // A plus sign must be escaped too, since many readers of a query take a bare one for a space.
    EXPECT_EQ(StringExtensions::Escape("a b+c"), "a%20b%2Bc");
    // Text is escaped byte by byte in UTF-8, so ä becomes the two bytes C3 A4. The marks ~ - . _
    // pass unchanged.
    EXPECT_EQ(StringExtensions::Escape("x/y?z=1&w=ä~-._"), "x%2Fy%3Fz%3D1%26w%3D%C3%A4~-._");

    const QList<std::pair<QString, bool>> addresses{
        {"https://example.com/a?b=c", true},
        {"http://example.com", true},
        {"HTTPS://example.com", true},
        {"ftp://example.com/file", false},
        {"/relative/path", false},
        {"example.com", false},
        {"lettaro://play", false},
        {"", false},
        {"http://", false},
    };
    for (const auto& [text, valid] : addresses)
        EXPECT_EQ(StringExtensions::IsValidUri(text), valid) << text;
}

TEST(FileSystem, MakesFindsReadsAndDeletesFiles)
{
    FileSystem files;
    const QString root = TemporaryFolder();
    const QString deep = root + "/cache/pictures";
    EXPECT_TRUE(files.CreateDirectory(deep).isDir());
    files.WriteAllBytesToFile(root + "/cache/a.png", "top");
    files.WriteAllBytesToFile(deep + "/b.png", "deep");
    files.WriteAllBytesToFile(deep + "/c.txt", "other");
    // Writing to an existing file replaces its whole content, which the read further down
    // confirms.
    files.WriteAllBytesToFile(deep + "/b.png", "replaced");

    // The pattern and the depth both narrow the result: b.png lies one folder down and is left out
    // here, and c.txt never matches. Paths come back absolute.
    EXPECT_EQ(files.GetFiles(root + "/cache", "*.png", SearchOption::TopDirectoryOnly),
              QStringList{QDir(root).absoluteFilePath("cache/a.png")});
    EXPECT_EQ(files.GetFiles(root + "/cache", "*.png", SearchOption::AllDirectories),
              (QStringList{QDir(root).absoluteFilePath("cache/a.png"), QDir(deep).absoluteFilePath("b.png")}));
    EXPECT_EQ(files.ReadAllBytesFromFile(deep + "/b.png"), "replaced");

    files.FileDelete(deep + "/b.png");
    EXPECT_FALSE(QFile::exists(deep + "/b.png"));
    EXPECT_THROW(files.ReadAllBytesFromFile(deep + "/b.png"), FileSystemError);
    EXPECT_THROW(files.GetFiles(root + "/missing", "*", SearchOption::AllDirectories), FileSystemError);
    // Writing does not create the folder it needs; CreateDirectory has to come first.
    EXPECT_THROW(files.WriteAllBytesToFile(root + "/missing/x.png", "x"), FileSystemError);
}

TEST(ReflectionUtils, WalksTheMembersARecordLists)
{
    QStringList names;
    // The names are the ones passed to member, such as "Shows", not those of the C++ fields, and
    // they come in the order Members lists them.
    ReflectionUtils::ProcessFields(Campaign{}, [&](const ReflectionUtils::Field& field) { names.append(field.name); });
    EXPECT_EQ(names, (QStringList{"Name", "Shows", "Weight", "Clicks"}));

    QList<int> counts;
    QStringList others;
    // Members of exactly the asked type go to the first callback as values, the rest to the second
    // as fields. The double 0.5 is not converted to an int.
    ReflectionUtils::ProcessValues<int>(
        Campaign{}, [&](const int& value) { counts.append(value); },
        [&](const ReflectionUtils::Field& field) { others.append(field.name); });
    EXPECT_EQ(counts, (QList<int>{3, 7}));
    EXPECT_EQ(others, (QStringList{"Name", "Weight"}));
}

TEST(DebugLogHandler, PassesLinesToTheLogMarkedWithTheirOrigin)
{
    const CapturedLog log;
    DebugLogHandler handler;
    // The numbered places take the arguments in order, 2 and then 5, and the origin is put in
    // front in brackets.
    handler.LogFormat(Log::Level::Warning, "AssetCache", "{0} of {1} pictures", 2, 5);
    handler.LogException(Exception("disk full"), "AssetCache");
    EXPECT_TRUE(log.Contains("[AssetCache] 2 of 5 pictures"));
    EXPECT_TRUE(log.Contains("[AssetCache] disk full"));
}
