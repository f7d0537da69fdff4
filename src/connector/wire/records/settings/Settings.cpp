#include "connector/wire/records/settings/Settings.h"

#include "engine/core/Format.h"

const Settings::SettingProperty* Settings::GetProperty(const QString& key) const
{
    for (const SettingProperty& property : properties)
        if (property.key == key)
            return &property;
    return nullptr;
}

bool Settings::SettingProperty::ToBool() const
{
    if (value.isNull())
        return false;
    if (value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (value.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    throw JsonError(Format("\"{0}\" is not a boolean", value));
}
