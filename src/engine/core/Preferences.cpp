#include "engine/core/Preferences.h"

#include "engine/core/Files.h"
#include "engine/core/Format.h"

namespace {

using Values = QMap<QString, QString>;

QString FilePath()
{
    return Profile::Path("preferences.json");
}

Values& values()
{
    static QString loadedFrom;
    static Values loaded;
    if (const QString path = FilePath(); path != loadedFrom) {
        loadedFrom = path;
        loaded = TryFromJson<Values>(Files::Read(path).value_or("")).value_or(Values());
    }
    return loaded;
}

void Save()
{
    // At the frame's end, once however many values changed in it, off the main thread. A failure is logged, and the
    // values last for this run.
    Files::WriteSoon(FilePath(), [bytes = ToJson(values(), JsonFlag::Indented)] { return bytes; });
}

} // namespace

bool Preferences::HasKey(const QString& key)
{
    return values().contains(key);
}

QString Preferences::GetString(const QString& key, const QString& fallback)
{
    return values().value(key, fallback);
}

int Preferences::GetInt(const QString& key, int fallback)
{
    bool valid = false;
    const int value = GetString(key).toInt(&valid);
    return valid ? value : fallback;
}

float Preferences::GetFloat(const QString& key, float fallback)
{
    bool valid = false;
    const float value = GetString(key).toFloat(&valid);
    return valid ? value : fallback;
}

void Preferences::SetString(const QString& key, const QString& value)
{
    if (HasKey(key) && GetString(key) == value)
        return;
    values()[key] = value;
    Save();
}

void Preferences::SetInt(const QString& key, int value)
{
    SetString(key, ToText(value));
}

void Preferences::SetFloat(const QString& key, float value)
{
    SetString(key, ToText(value));
}

void Preferences::DeleteKey(const QString& key)
{
    if (values().remove(key))
        Save();
}

void Preferences::DeleteAll()
{
    values().clear();
    Save();
}
