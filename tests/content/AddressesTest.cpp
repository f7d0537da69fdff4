#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

// No text or template that ships with the game gives a player an address to follow that leads nowhere: not a web
// page, a mailbox or a host of the reserved example domains. A page of ours ("page:terms") must be one that ships.

namespace {

const QString root = QStringLiteral(LETTARO_SOURCE_ROOT);

struct Found {
    QString where;
    QString address;
};

/// What the files of these kinds below the folder give as addresses, by file and line.
QList<Found> Addresses(const QRegularExpression& pattern, const QString& folder, const QStringList& kinds)
{
    QList<Found> found;
    QDirIterator files(root + folder, kinds, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = QDir(root).relativeFilePath(path);
        if (relative.startsWith("content/words/"))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
        for (int line = 0; line < lines.size(); ++line) {
            // The help desk's host is where the game itself asks for articles, and a player is never shown it; a
            // field's placeholder shows the form of what to type in it.
            static const QRegularExpression unfollowed(R"re("(_helpDeskHost|\w+_placeholder)"\s*:)re");
            if (unfollowed.match(lines[line]).hasMatch())
                continue;
            for (auto match = pattern.globalMatch(lines[line]); match.hasNext();) {
                const QString address = match.next().captured(0);
                // The game's own pictures, which a template asks its picture provider for.
                if (!address.startsWith("image://"))
                    found.append({QString("%1:%2").arg(relative).arg(line + 1), address});
            }
        }
    }
    return found;
}

/// What the shipped texts, tables, settings and templates give as addresses, by file and line.
QList<Found> Addresses(const QRegularExpression& pattern)
{
    // Pictures name their drawing formats' namespaces, which no one follows; words are only words.
    QList<Found> found;
    for (const auto& [folder, kinds] :
         {std::pair{QString("/content"), QStringList{"*.json", "*.xml", "*.html", "*.txt", "*.csv"}},
          {QString("/src"), QStringList{"*.qml"}}})
        found += Addresses(pattern, folder, kinds);
    return found;
}

} // namespace

TEST(Addresses, NoShippedTextGivesAWebPageAMailboxOrAnExampleHost)
{
    const QRegularExpression outside(
        R"re((\b[a-z][a-z0-9+.-]*://\S+|\bmailto:\S+|\bwww\.\S+|[\w.+-]+@[\w-]+\.[\w.-]+|)re"
        R"re(\b[\w-]+(\.[\w-]+)*\.(example|test|invalid)\b))re");
    for (const Found& each : Addresses(outside))
        ADD_FAILURE() << each.where.toStdString() << " gives " << each.address.toStdString();
}

TEST(Addresses, EveryPageOfOursThatATextNamesShipsWithTheGame)
{
    const QList<Found> pages = Addresses(QRegularExpression(R"re(\bpage:([a-z]+)\b)re"));
    EXPECT_FALSE(pages.isEmpty());
    QStringList named;
    for (const Found& each : pages) {
        const QString name = each.address.mid(QString("page:").size());
        named.append(name);
        EXPECT_TRUE(QFile::exists(root + "/content/centre/pages/" + name + ".html"))
            << each.where.toStdString() << " names " << each.address.toStdString();
    }
    // The terms, the privacy notice and the support page are each linked from somewhere.
    for (const char* page : {"terms", "privacy", "support"})
        EXPECT_TRUE(named.contains(page)) << page;
}
