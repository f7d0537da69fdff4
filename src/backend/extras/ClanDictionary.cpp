/*
 * Stores the JSON text on update and parses it on the first read that follows, so several updates
 * between two reads cost one parse.
 */
#include "backend/extras/ClanDictionary.h"

namespace CorvaneApi::Clans {

void ClanDictionary::UpdateDictionary(const QString& payload)
{
    const qint64 hash = qint64(qHash(payload));
    if (hash == _payloadHash)
        return;
    _payload = payload;
    _payloadHash = hash;
    _isDirty = true;
}

const ClanDictionaryValues& ClanDictionary::ReadDictionary()
{
    if (_isDirty) {
        _dictionary = _payload.isEmpty() ? ClanDictionaryValues() : FromJson<ClanDictionaryValues>(_payload.toUtf8());
        // Cleared only after the parse, so a payload whose parse throws is tried again on the next
        // read.
        _isDirty = false;
    }
    return _dictionary;
}

bool ClanDictionary::ContainsKey(const QString& key)
{
    return ReadDictionary().contains(key);
}

JsonValue ClanDictionary::GetValue(const QString& key)
{
    const JsonValue* found = ReadDictionary().find(key);
    if (!found)
        throw Exception("The clan dictionary holds no key " + key);
    return *found;
}

} // namespace CorvaneApi::Clans
