#pragma once

#include "backend/extras/ClanActionInvocations.h"

namespace CorvaneApi::Clans {

/// A parsed view of one of a clan's JSON dictionaries. A new payload is parsed only when it is read.
class ClanDictionary {
public:
    /// Keeps the payload when it differs from the last one.
    void UpdateDictionary(const QString& payload);

    const ClanDictionaryValues& ReadDictionary();
    bool ContainsKey(const QString& key);
    /// Throws Exception for a key the dictionary does not hold.
    JsonValue GetValue(const QString& key);

private:
    QString _payload;
    qint64 _payloadHash = 0;
    bool _isDirty = false;
    ClanDictionaryValues _dictionary;
};

} // namespace CorvaneApi::Clans
