#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <iostream>

// Every class that templates may use and every template is used by the game: named by a template that is itself
// used, by the game's C++ code or by its content, or, for a class, reached through its header. A piece that only its
// own files and the tests name is built but never reached by a player, and fails here unless it is listed below with
// the reason that nothing uses it.

namespace {

const QString root = QStringLiteral(LETTARO_SOURCE_ROOT);

/// Pieces that nothing in the game uses, each with why.
const QMap<QString, QString> NothingUses = {
    {"ConnectionMonitorPopup", "Nothing in the game shows it: the offline popup tells of the connection."},
    {"PopupTestTabController", "The debug panel's popup pages stand on their own; the tab has nothing to add."},
    // Parts of the kit that no screen of the game names, and pieces of screens that nothing opens.
    {"AddForceTowards", "No screen names it: nothing of the game moves by physics."},
    {"AnimatedActivator", "No screen names it: the kit's clips show and hide the screens."},
    {"AnimationActivator", "No screen names it: the kit's clips show and hide the screens."},
    {"AnimationActivatorMulti", "No screen names it: the kit's clips show and hide the screens."},
    {"AnimationAudioPlayer", "No screen names it: the clips play their sounds through the sound manager."},
    {"ButtonAudioScript", "No screen names it: the kit's buttons click by themselves."},
    {"ButtonEx", "No screen names it: the kit's buttons show their state by themselves."},
    {"ButtonScaler", "No screen names it: the kit's buttons give way by themselves."},
    {"CollectionsAlbum", "It belongs to the collections slide, which nothing opens."},
    {"CollectionsAlbumPopupScript", "It belongs to the collections slide, which nothing opens."},
    {"CoroutineRunner", "Nothing needs it: every routine, the asset cache's too, has a node of its own to run on."},
    {"CurrentDateText", "No screen names it: the screens write their dates themselves."},
    {"IPhoneXNotchController", "No screen names it: a desktop window has no notch."},
    {"JourneyComingSoon", "Nothing calls it: the journey map shows no coming-soon island."},
    {"LevelUpPopup_BlastLEGACY", "Nothing opens it: the level-up popup of the new progression shows instead."},
    {"LevelUpStepThrough", "It belongs to the old level-up popup, which nothing opens."},
    {"LoadingLabel", "No screen names it: the busy spinner says what loads."},
    {"LoadingSpinner", "No screen names it: the busy spinner serves every wait."},
    {"LootboxController", "No screen is named for it, and nothing changes its count."},
    {"LootboxCounter", "No screen is named for it, and nothing changes its count."},
    {"NotchUpdater", "No screen names it: a desktop window has no notch."},
    {"OwlAnimationActivator", "No screen names it: the kit's clips show and hide the screens."},
    {"PreserveSize", "No screen names it: a desktop window has no safe area to keep within."},
    {"RoundedCorners", "No screen names it: the kit's panels round their own corners."},
    {"ScrollList", "No screen names it: the kit's lists scroll by themselves."},
    {"TabbedMenuController", "No screen names it: home's tab bar has tabs of its own."},
    {"TabletBorderScaler", "No screen names it: the window keeps the phone's shape."},
    {"ToggleSwitch", "No screen names it: the settings' switches are the kit's."},
};

struct File {
    QString path;
    QString text;
    QSet<QString> words;
    QSet<QString> includes;
};

struct Piece {
    QStringList names; ///< any of which, named elsewhere, uses it
    QSet<QString> own; ///< the files that make it, which do not count
    QStringList headers;
    bool scene = false; ///< a scene's template, loaded by the scene's name
    bool cxx = false;
};

QList<File> ReadFiles()
{
    static const QRegularExpression comment(R"re((^|\s)//[^\n]*)re");
    static const QRegularExpression word(R"([A-Za-z_][A-Za-z0-9_]*(?:::[A-Za-z_][A-Za-z0-9_]*)*)");
    static const QRegularExpression include(R"re(#include "([^"]+)")re");
    QList<File> files;
    const auto read = [&](const QString& folder, const QStringList& patterns) {
        QDirIterator found(root + folder, patterns, QDir::Files, QDirIterator::Subdirectories);
        while (found.hasNext()) {
            QFile file(found.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            File read{QDir(root).relativeFilePath(file.fileName()), QString::fromUtf8(file.readAll()), {}, {}};
            if (!read.path.endsWith(".json"))
                read.text.replace(comment, "\\1");
            for (auto match = word.globalMatch(read.text); match.hasNext();) {
                const QString name = match.next().captured(0);
                read.words.insert(name);
                // `MatchMain::Controller` names `Controller` too, as code inside the namespace does.
                if (name.contains("::"))
                    read.words.insert(name.section("::", -1));
            }
            for (auto match = include.globalMatch(read.text); match.hasNext();)
                read.includes.insert(match.next().captured(1));
            files.append(read);
        }
    };
    read("/src", {"*.cpp", "*.h", "*.qml"});
    read("/content", {"*.json"});
    return files;
}

QMap<QString, Piece> FindPieces(const QList<File>& files)
{
    static const QRegularExpression registration(
        R"re(QML_TYPE\(\s*([A-Za-z_][A-Za-z0-9_:]*)\s*(?:,\s*"([A-Za-z_][A-Za-z0-9_]*)")?\s*\))re");
    static const QRegularExpression declaration(R"(\bclass\s+([A-Za-z_]\w*)\s*(?:final\s*)?[:{])");
    QHash<QString, QStringList> headersOf;
    for (const File& file : files)
        if (file.path.endsWith(".h"))
            for (auto match = declaration.globalMatch(file.text); match.hasNext();)
                headersOf[match.next().captured(1)].append(file.path);

    QMap<QString, Piece> pieces;
    for (const File& file : files) {
        if (file.path.endsWith(".cpp"))
            for (auto match = registration.globalMatch(file.text); match.hasNext();) {
                const auto found = match.next();
                const QString cls = found.captured(1);
                const QString shortName = cls.section("::", -1);
                const QString name = found.captured(2).isEmpty() ? shortName : found.captured(2);
                Piece& piece = pieces[name];
                piece.cxx = true;
                piece.names = QStringList{name, cls.contains("::") ? cls : shortName};
                piece.own.insert(file.path);
                for (const QString& header : headersOf.value(shortName)) {
                    piece.own.insert(header);
                    piece.headers.append(header.mid(QString("src/").size()));
                }
            }
        if (file.path.endsWith(".qml")) {
            const QString name = QFileInfo(file.path).completeBaseName();
            if (pieces.contains(name))
                continue;
            Piece& piece = pieces[name];
            piece.names = {name};
            piece.own = {file.path};
            piece.scene = name.endsWith("Scene") && !file.path.startsWith("src/ui/");
        }
    }
    return pieces;
}

/// The pieces that some used part of the game uses: C++ code and content always count, a template once it is used.
QSet<QString> Used(const QList<File>& files, const QMap<QString, Piece>& pieces)
{
    QSet<QString> used;
    const auto live = [&](const File& file) {
        return !file.path.endsWith(".qml") || used.contains(QFileInfo(file.path).completeBaseName());
    };
    for (bool more = true; more;) {
        more = false;
        for (auto piece = pieces.begin(); piece != pieces.end(); ++piece) {
            if (used.contains(piece.key()))
                continue;
            const QString sceneName = '"' + piece.key().chopped(QString("Scene").size()) + '"';
            for (const File& file : files) {
                if (piece->own.contains(file.path) || !live(file))
                    continue;
                bool uses = std::any_of(piece->names.begin(), piece->names.end(),
                                        [&](const QString& name) { return file.words.contains(name); }) ||
                            std::any_of(piece->headers.begin(), piece->headers.end(),
                                        [&](const QString& header) { return file.includes.contains(header); }) ||
                            (piece->scene && file.text.contains(sceneName));
                if (uses) {
                    used.insert(piece.key());
                    more = true;
                    break;
                }
            }
        }
    }
    return used;
}

} // namespace

TEST(EveryPiece, IsUsedByTheGameOrListedWithWhyNothingUsesIt)
{
    const QList<File> files = ReadFiles();
    const QMap<QString, Piece> pieces = FindPieces(files);
    ASSERT_GT(pieces.size(), 500) << "the sources were not found";
    for (const QString& known : {"TabSwipeController", "QuickTipController", "ScoreCardLayer", "DefaultScene"})
        ASSERT_TRUE(pieces.contains(known)) << known.toStdString();

    const QSet<QString> used = Used(files, pieces);
    QStringList unused;
    for (auto piece = pieces.begin(); piece != pieces.end(); ++piece)
        if (!used.contains(piece.key()) && !NothingUses.contains(piece.key()))
            unused.append(piece.key() + " (" + QStringList(piece->own.begin(), piece->own.end()).join(", ") + ")");
    EXPECT_TRUE(unused.isEmpty()) << "built, but no screen or flow of the game uses it:\n  "
                                  << unused.join("\n  ").toStdString();

    // The list says why nothing uses each of its pieces; one that is gone or used now is only pointed out, so that
    // wiring a piece up needs nothing else.
    for (auto listed = NothingUses.begin(); listed != NothingUses.end(); ++listed) {
        EXPECT_TRUE(listed.value().endsWith('.')) << listed.key().toStdString();
        if (!pieces.contains(listed.key()))
            std::cout << listed.key().toStdString() << " is no piece of the game: take it off the list\n";
        else if (used.contains(listed.key()))
            std::cout << listed.key().toStdString() << " is used now: take it off the list\n";
    }
}
