/*
 * Compares the program's sources with its content files as plain text, without running any of the
 * code it reads. Regular expressions collect the names that C++ and QML pass as literals, and the
 * JSON tables, templates and picture folders supply the names that exist; the difference is
 * printed with file and line. Sources() loads the tree once and the tests share that copy. The
 * first four tests also assert a minimum number of names, because a pattern or folder that matched
 * nothing would otherwise pass.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

// Every text, sound, clip, tutorial area and drawing that the code or a template names by a literal exists. A literal
// that a name is put together from ("chat_" + id) is left to the running tests, which fail on a missing one.

namespace {

const QString root = QStringLiteral(LETTARO_SOURCE_ROOT);

struct Source {
    QString path;
    QString text;
    bool qml = false;
};

const QList<Source>& Sources()
{
    // The lambda runs on the first call only, so later tests scan the same list.
    static const QList<Source> sources = [] {
        QList<Source> all;
        QDirIterator files(root + "/src", {"*.cpp", "*.h", "*.qml"}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            // Comments name things as examples; what they name is not asked for.
            static const QRegularExpression comment(R"re((^|\s)//[^\n]*)re");
            // Putting back the captured character keeps the newline before a comment on its own
            // line, so the line numbers in Uses() stay right. Requiring it also spares the slashes
            // of a web address, which follow a colon.
            QString text = QString::fromUtf8(file.readAll()).replace(comment, "\\1");
            all.append({QDir(root).relativeFilePath(file.fileName()), text, file.fileName().endsWith(".qml")});
        }
        return all;
    }();
    return sources;
}

QJsonDocument ReadJson(const QString& relativePath)
{
    QFile file(root + '/' + relativePath);
    // A failed open is reported but does not stop the test: the caller gets an empty document.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relativePath.toStdString();
    return QJsonDocument::fromJson(file.readAll());
}

/// The first group of each match, where the literal is not the start of a name put together with `+`.
struct Use {
    QString name;
    QString where;
};

QList<Use> Uses(const QString& pattern, bool inQml, bool inCpp)
{
    // The lookahead guards the literal only where the pattern ends at the closing quote:
    // `Translate("chat_" + id)` drops out, `Translate("chat_hello")` stays.
    const QRegularExpression expression(pattern + R"re((?!\s*\+))re");
    EXPECT_TRUE(expression.isValid()) << pattern.toStdString();
    QList<Use> uses;
    for (const Source& source : Sources()) {
        if (source.qml ? !inQml : !inCpp)
            continue;
        for (auto it = expression.globalMatch(source.text); it.hasNext();) {
            const auto match = it.next();
            // The line is where the whole match begins, so a literal wrapped onto the next line is
            // reported at its call.
            const int line = int(source.text.left(match.capturedStart()).count('\n')) + 1;
            uses.append({match.captured(1), source.path + ':' + QString::number(line)});
        }
    }
    return uses;
}

QSet<QString> Found(const QString& pattern, bool inQml, bool inCpp)
{
    QSet<QString> names;
    for (const Use& use : Uses(pattern, inQml, inCpp))
        names.insert(use.name);
    return names;
}

/// "name (where)" for each use whose name is not among `known`.
QStringList Missing(const QList<Use>& uses, const QSet<QString>& known)
{
    QStringList missing;
    for (const Use& use : uses)
        if (!known.contains(use.name))
            missing.append(use.name + " (" + use.where + ')');
    return missing;
}

std::string Lines(const QStringList& lines)
{
    return lines.join('\n').toStdString();
}

} // namespace

TEST(References, EveryTextKeyTheCodeAndTemplatesNameExistsInOneTextFile)
{
    // Maps a key to the files that hold it. QJsonObject keeps one value per key, so a repeat
    // within a single file does not show here.
    QMap<QString, QStringList> files;
    QDirIterator texts(root + "/content/texts", {"*.json"}, QDir::Files);
    while (texts.hasNext()) {
        const QString path = texts.next();
        const QJsonObject table = ReadJson(QDir(root).relativeFilePath(path)).object();
        ASSERT_FALSE(table.isEmpty()) << path.toStdString();
        for (const QString& key : table.keys())
            files[key].append(QFileInfo(path).fileName());
    }
    ASSERT_GT(files.size(), 1000) << "the texts were not found";
    QStringList twice;
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        if (it.value().size() > 1)
            twice.append(it.key() + ": " + it.value().join(", "));
    EXPECT_TRUE(twice.isEmpty()) << "keys in more than one file:\n" << Lines(twice);

    const QSet<QString> keys(files.keyBegin(), files.keyEnd());
    QList<Use> uses = Uses(R"re(\b(?:Translate|Reshow|SetTextKey)\(\s*"([^"]+)")re", false, true);
    // Chat takes the key second; the pattern reaches it only past a first argument without commas
    // or parentheses.
    uses += Uses(R"re(\bChat\([^,()]*,\s*"([^"]+)")re", false, true);
    uses += Uses(R"re(\b(?:textKey|labelKey|titleKey)\s*:\s*"([^"]+)")re", true, false);
    ASSERT_GT(uses.size(), 300);
    const QStringList missing = Missing(uses, keys);
    EXPECT_TRUE(missing.isEmpty()) << "texts that no file has:\n" << Lines(missing);
}

TEST(References, EverySoundTagAndEverySynthesisedSoundThatIsNamedExists)
{
    QSet<QString> synthesised;
    for (const QString& name : ReadJson("content/sounds.json").object().keys())
        synthesised.insert(name);
    QSet<QString> tags;
    QStringList unmade;
    for (const QJsonValue& entry : ReadJson("content/audio.json").array()) {
        const QString tag = entry["tag"].toString();
        tags.insert(tag);
        for (const QJsonValue& clip : entry["clip"].toArray())
            if (!synthesised.contains(clip.toString()))
                unmade.append(tag + ": " + clip.toString());
    }
    ASSERT_GT(tags.size(), 50);
    EXPECT_TRUE(unmade.isEmpty()) << "tags that play sounds nobody synthesises:\n" << Lines(unmade);

    // The sound manager plays tags; the engine and the templates play synthesised sounds by name.
    const QList<Use> tagUses =
        Uses(R"re(\b(?:AudioManager::Play|PlaySound|PlayRevealSound|RepeatPlayOverTime)\(\s*"([^"]+)")re", false, true);
    ASSERT_GT(tagUses.size(), 50);
    // PlayClip names a sound only when an AudioSourceChannel follows; the clip test leaves out
    // just those calls, so a literal is looked up in one table.
    QList<Use> soundUses = Uses(R"re(\bPlayClip\(\s*"([^"]+)",\s*AudioSourceChannel)re", false, true);
    soundUses += Uses(R"re(\bSound::Play\(\s*"([^"]+)")re", false, true);
    soundUses += Uses(R"re((?:\bsound[A-Za-z]*\s*:\s*|playSound\(\s*)"([^"]+)")re", true, false);
    ASSERT_GT(soundUses.size(), 5);
    const QStringList missing = Missing(tagUses, tags) + Missing(soundUses, synthesised);
    EXPECT_TRUE(missing.isEmpty()) << "sounds that do not exist:\n" << Lines(missing);
}

TEST(References, EveryClipAndTutorialAreaThatIsNamedStandsInATemplateOrIsTagged)
{
    // `[^}]` cannot pass a closing brace, so the name must stand before any nested object ends
    // within the Clip.
    const QSet<QString> clips = Found(R"re(\bClip\s*\{[^}]*?\bname\s*:\s*"([^"]+)")re", true, false);
    ASSERT_GT(clips.size(), 50);
    // An area is an `Area { tag: ... }` or a tab's `areaTag` (either side of a condition), or a tag that code sets.
    QSet<QString> areas = Found(R"re(\b(?:tag|areaTag)\s*:\s*"([^"]+)")re", true, false);
    // Each conditional pattern takes one branch: `tag: open ? "areaA" : "areaB"` gives areaA here
    // and areaB from the next. This branch may be empty; the uses below need at least one
    // character, so they never look that up.
    areas += Found(R"re(\b(?:tag|areaTag)\s*:\s*[^"\n]*\?\s*"([^"]*)")re", true, false);
    areas += Found(R"re(\b(?:tag|areaTag)\s*:\s*[^"\n]*\?\s*"[^"]*"\s*:\s*"([^"]+)")re", true, false);
    // Takes the text up to the semicolon, then each quoted name in it that starts with "area", so
    // `SetTag(big ? "areaA" : "areaB");` gives both.
    for (const QString& statement : Found(R"re(\bSetTag\(([^;]*))re", false, true))
        for (auto it = QRegularExpression(R"re("(area[A-Za-z0-9]+)")re").globalMatch(statement); it.hasNext();)
            areas.insert(it.next().captured(1));
    ASSERT_GT(areas.size(), 20);

    const QList<Use> clipUses = Uses(
        R"re(\b(?:PlayClip\(|FindClip\(|Clip::Find\([^,()]*,)\s*"([^"]+)"(?!,\s*AudioSourceChannel))re", false, true);
    ASSERT_GT(clipUses.size(), 30);
    // The second group expects the area as second argument, after a first one with at most one
    // level of parentheses: `ShowArrowHint(at(1, 2), "areaA")` matches.
    const QList<Use> areaUses = Uses(
        R"re(\b(?:(?:BlockArea|HighlightArea|FindWithTag|GuideHandButtonSequence)\(|(?:ShowArrowHint|PointAtSequence|PointerHintSequence)\([^,()]*(?:\([^()]*\))?[^,()]*,)\s*"([^"]+)")re",
        false, true);
    ASSERT_GT(areaUses.size(), 40);
    const QStringList missing = Missing(clipUses, clips) + Missing(areaUses, areas);
    EXPECT_TRUE(missing.isEmpty()) << "clips and areas that no template has:\n" << Lines(missing);
}

TEST(References, EveryDrawingThatIsNamedExists)
{
    const QString pictures = root + "/content/pictures";
    QSet<QString> drawings;
    QDirIterator files(pictures, {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = QDir(pictures).relativeFilePath(files.next());
        // Drops ".svg": "chests/gold.svg" has 15 characters, and the first 11 are "chests/gold".
        drawings.insert(path.left(path.size() - 4));
    }
    ASSERT_GT(drawings.size(), 50);
    // A drawing is named by its folder and file, such as "chests/gold".
    const QStringList folders = QDir(pictures).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Only a literal that starts with an existing folder counts as a drawing. The lookbehinds
    // leave out include lines and literals joined on after a `+`; the last character may not be a
    // slash or a dot, so a bare folder prefix is not taken for a name.
    const QList<Use> uses =
        Uses(R"re((?<!include )(?<!\+ )"((?:)re" + folders.join('|') + R"re()/[^"{}\s]*[^"/{}\s.])")re", true, true);
    ASSERT_GT(uses.size(), 30);
    const QStringList missing = Missing(uses, drawings);
    EXPECT_TRUE(missing.isEmpty()) << "drawings that content/pictures lacks:\n" << Lines(missing);
}

TEST(References, NoPictureIsACalendarWithADateOfItsOwnOrASecondTicket)
{
    // The emoji font draws its calendars with one fixed day on them, which reads as a wrong date on every other
    // day; and a ticket is the wallet's one picture everywhere.
    for (const QString& picture : {QString("📅"), QString("📆"), QString("🎟")}) {
        // The sources come with their comments already cut, so a comment may show the picture; the
        // property tables are searched as raw text.
        QStringList found;
        for (const Source& source : Sources())
            if (source.text.contains(picture))
                found.append(source.path);
        QDirIterator tables(root + "/content/properties", {"*.json"}, QDir::Files);
        while (tables.hasNext()) {
            QFile file(tables.next());
            if (file.open(QIODevice::ReadOnly) && QString::fromUtf8(file.readAll()).contains(picture))
                found.append(file.fileName());
        }
        EXPECT_TRUE(found.isEmpty()) << picture.toStdString() << " in:\n" << Lines(found);
    }
}
