/*
 * Lets game tests set client properties as JSON text and load a dictionary language before they
 * use it.
 */
#pragma once

#include "engine/core/Services.h"
#include "game/dictionary/ClientProperties.h"
#include "game/dictionary/DictionaryManager.h"
#include "support/Testing.h"

#include <QMap>

/// Client properties that a test sets.
class FakeClientProperties : public ClientProperties {
public:
    // Raw JSON, parsed anew at each lookup, so a test can change it between calls.
    QMap<QString, QByteArray> properties;

    std::optional<JsonValue> GetClientProperty(const QString& key) const override
    {
        if (!properties.contains(key))
            return std::nullopt;
        return JsonValue::Parse(properties[key]);
    }

    static FakeClientProperties& Provide()
    {
        return static_cast<FakeClientProperties&>(
            Services::Provide<ClientProperties>(std::make_shared<FakeClientProperties>()));
    }
};

/// Loads a language of the built content and waits until it is ready.
inline DictionaryManager& LoadLanguage(DictionaryCode code = DictionaryCode::en)
{
    DictionaryManager& dictionary = DictionaryManager::getInstance();
    dictionary.InitializeDictionary(code);
    // ASSERT would need a function returning void. If loading takes too long, the failure is
    // recorded and the dictionary is still returned.
    EXPECT_TRUE(RunUntil([&] { return dictionary.dictionaryReady(); }));
    return dictionary;
}
