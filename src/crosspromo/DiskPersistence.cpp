/*
 * Keeps bytes as files in one folder under the profile and finds them again by the address they
 * were saved for. Saving and finding turn the address into the same escaped short name; a save
 * adds "@" and a number of seconds, so a lookup compares only the start of the name. Set-up and
 * each save end by trimming the oldest numbered files over the limit. Init must run first, because
 * the other methods read the folder, pattern, limit and time origin it sets.
 */
#include "crosspromo/DiskPersistence.h"

#include "crosspromo/Asset.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "foundation/core/StringExtensions.h"

#include <QDir>
#include <QFile>
#include <QTimeZone>

#include <algorithm>

namespace CrossPromo {

namespace {

/// The age key of a cache file: the number after its last "@", or none for a file that is not one of ours.
std::optional<quint32> AgeKey(const QString& name)
{
    const qsizetype at = name.lastIndexOf(DiskPersistence::OrderPrefix);
    if (at < 0)
        return std::nullopt;
    const QString digits = name.mid(at + 1);
    // isDigit also accepts the digits of other scripts, hence the ASCII limit. Digits worth more
    // than 4294967295 pass here but fail in toUInt, so such a file has no age key either.
    if (digits.isEmpty() || !std::ranges::all_of(digits, [](QChar c) { return c.isDigit() && c.unicode() < 128; }))
        return std::nullopt;
    bool ok = false;
    const quint32 value = digits.toUInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

} // namespace

QString DiskPersistence::Folder() const
{
    return Profile::Path(FolderPath);
}

void DiskPersistence::Init(const QString& folderPath, quint8 maxFiles, const QString& fileNameSearchRegex)
{
    FolderPath = folderPath;
    if (!QDir().mkpath(Folder()))
        throw AssetManagerException(
            Format("Error on Directory.CreateDirectory for sent in folderPath '{0}' in init(). Origin error: '{1}'",
                   folderPath, "the folder cannot be made"));
    FileNameSearchRegex = fileNameSearchRegex;
    // Set before Trim, which reads the limit.
    MaxFiles = maxFiles;
    const QDateTime origin(QDate(2020, 1, 1), QTime(0, 0), QTimeZone::systemTimeZone());
    OriginDateTimePoint = DateTime::FromUnixMilliseconds(origin.toMSecsSinceEpoch());
    Trim();
}

void DiskPersistence::Trim()
{
    const QDir folder(Folder());
    if (!folder.exists())
        return;
    // Oldest first; the listing order among equal numbers.
    QList<std::tuple<quint32, qsizetype, QString>> numbered;
    for (const QString& name : folder.entryList(QDir::Files, QDir::NoSort))
        if (const auto key = AgeKey(name))
            numbered.append({*key, numbered.size(), name});
    // With a limit of 2 and the numbers 30, 10 and 20, the order becomes 10, 20, 30 and the file
    // numbered 10 goes. Files without a number are neither counted nor removed.
    std::ranges::sort(numbered);
    while (numbered.size() > MaxFiles)
        QFile::remove(folder.filePath(std::get<2>(numbered.takeFirst())));
}

QString DiskPersistence::ShortenAndSanitizeFileName(const QString& url, const QString& pattern)
{
    if (url.isEmpty())
        return {};
    QString text = url;
    // Escaped slashes are restored first, because the GUID pattern needs a slash on both sides.
    text.replace("%2F", "/");
    if (!pattern.isEmpty()) {
        const QRegularExpressionMatch guid = _guidRegexPattern.match(text);
        const QRegularExpressionMatch name = QRegularExpression(pattern).match(text);
        if (guid.hasMatch() && name.hasMatch())
            text = guid.captured(0).mid(1, guid.capturedLength(0) - 2) + "-" + name.captured(0);
        else if (name.hasMatch())
            text = name.captured(0);
    }
    // "a:b/c?d" becomes "a-b_c+d".
    text.replace(':', '-').replace('?', '+').replace('/', '_');
    static const QRegularExpression invalid(R"([\x00-\x1f<>"|*\\])");
    // Each unwanted character gives its own "_", so "a<>b" becomes "a__b".
    return text.split(invalid).join('_');
}

std::optional<QString> DiskPersistence::FindFile(const QString& url) const
{
    const QString prefix = StringExtensions::Escape(ShortenAndSanitizeFileName(url, FileNameSearchRegex));
    if (prefix.isEmpty())
        return std::nullopt;
    const QDir folder(Folder());
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name))
        if (name.startsWith(prefix))
            return folder.filePath(name);
    return std::nullopt;
}

std::optional<QByteArray> DiskPersistence::GetBytesFromFile(const QString& fileName) const
{
    const auto path = FindFile(fileName);
    if (!path)
        return std::nullopt;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // An empty file gives empty bytes, which differs from nullopt for a file that is missing or
    // cannot be opened.
    return file.readAll();
}

void DiskPersistence::SaveBytesToFile(const QString& fileName, const QByteArray& bytes)
{
    // A clock set before the origin gives 0 instead of wrapping round to a huge unsigned number.
    const auto seconds = quint32(std::max<qint64>(0, (Clock::UtcNow() - OriginDateTimePoint).TotalSeconds()));
    // The escaped short name holds no slash and ends in the number: whatever the address, the file stays in the
    // folder.
    const QString name = StringExtensions::Escape(ShortenAndSanitizeFileName(fileName, FileNameSearchRegex)) +
                         OrderPrefix + QString::number(seconds);
    QFile file(QDir(Folder()).filePath(name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    // Closed before trimming, so the bytes are written out and the new file counts towards the
    // limit.
    file.close();
    Trim();
}

void DiskPersistence::DeleteFile(const QString& fileName)
{
    if (const auto path = FindFile(fileName))
        QFile::remove(*path);
}

void DiskPersistence::DeleteOtherFilesThan(const QStringList& fileNames)
{
    QStringList kept;
    for (const QString& url : fileNames)
        kept.append(ShortenAndSanitizeFileName(url, FileNameSearchRegex));
    const QDir folder(Folder());
    for (const QString& name : folder.entryList(QDir::Files))
        if (!kept.contains(ShortenAndSanitizeFileName(folder.filePath(name), FileNameSearchRegex)))
            QFile::remove(folder.filePath(name));
}

} // namespace CrossPromo
