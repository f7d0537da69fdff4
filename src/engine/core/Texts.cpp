/*
 * Merges the JSON text files into one hash, once, and answers lookups from it. The first lookup
 * builds it inside table(), either by reading the files there or by taking over what a worker has
 * read. Changing the language leaves the hash alone and only raises an event.
 */
#include "engine/core/Texts.h"

#include "engine/core/Activity.h"
#include "engine/core/Faults.h"
#include "engine/core/Files.h"

#include <QDir>
#include <QHash>

#include <memory>

namespace {

QString language = "English";

/// The table, and the keys that stand in more than one file.
struct Loaded {
    QHash<QString, QString> table;
    QStringList twice;
};

Loaded LoadTable()
{
    Loaded loaded;
    for (const QFileInfo& file : QDir(Resources::Path("content/texts")).entryInfoList({"*.json"})) {
        for (const auto& [key, text] : Resources::Table<OrderedMap<QString, QString>>("texts/" + file.baseName())) {
            // Only noted here, since this may run on the worker; table() reports it. The insert
            // below replaces the text, so the file read later wins.
            if (loaded.table.contains(key))
                loaded.twice.append(Format("The text \"{0}\" of {1} is also in another file", key, file.fileName()));
            loaded.table.insert(key, text);
        }
    }
    return loaded;
}

std::unique_ptr<Worker> readingAhead;
Loaded readAhead;
bool wasReadAhead = false;
bool isRead = false;

const QHash<QString, QString>& table()
{
    static const auto loaded = [] {
        Loaded made;
        if (readingAhead) {
            // The worker writes readAhead, so it is ended before the result is moved out.
            readingAhead.reset();
            made = std::exchange(readAhead, {});
            wasReadAhead = true;
        } else {
            made = LoadTable();
        }
        // With the worker gone, this alone keeps a later ReadAhead from reading a table that
        // nobody would take.
        isRead = true;
        for (const QString& fault : std::as_const(made.twice))
            Faults::Report(fault);
        return made.table;
    }();
    return loaded;
}

} // namespace

void Texts::ReadAhead()
{
    if (!readingAhead && !isRead)
        readingAhead = std::make_unique<Worker>([](std::stop_token) { readAhead = LoadTable(); });
}

bool Texts::WasReadAhead()
{
    return wasReadAhead;
}

bool Texts::Has(const QString& key)
{
    return table().contains(key);
}

QString Texts::Get(const QString& key)
{
    if (!Has(key))
        Faults::Report(Format("Missing text \"{0}\": add it to content/texts", key));
    return table().value(key, key);
}

QString Texts::Language()
{
    return language;
}

void Texts::SetLanguage(const QString& newLanguage)
{
    if (std::exchange(language, newLanguage) != newLanguage)
        OnLanguageChanged().Raise();
}

Event<>& Texts::OnLanguageChanged()
{
    static Event<> event;
    return event;
}
