#pragma once

#include "engine/core/Json.h"

#include <QStringList>

/// The server's corrections to one language's words, in lower case: an entry of the property "DictionaryOverride".
struct LanguageOverride {
    QString dictionaryCode; ///< two letters, such as "sv"
    QStringList include;
    QStringList exclude;

    void Members(JsonMembers& member)
    {
        member("dictionaryCode", dictionaryCode);
        member("include", include);
        member("exclude", exclude);
    }
};
