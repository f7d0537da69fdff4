#include "engine/core/Texts.h"

#include "engine/core/Files.h"

#include <QDir>
#include <QHash>

namespace {

QString language = "English";

QHash<QString, QString> LoadTable()
{
    QHash<QString, QString> table;
    for (const QFileInfo& file : QDir(Resources::Path("content/texts")).entryInfoList({"*.json"})) {
        for (const auto& [key, text] : Resources::Table<OrderedMap<QString, QString>>("texts/" + file.baseName())) {
            if (table.contains(key))
                Faults::Report(Format("The text \"{0}\" of {1} is also in another file", key, file.fileName()));
            table.insert(key, text);
        }
    }
    return table;
}

const QHash<QString, QString>& table()
{
    static const auto loaded = LoadTable();
    return loaded;
}

} // namespace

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
