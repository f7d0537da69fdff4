#pragma once

#include "multiplayer/rooms/Payloads.h"

#include <map>

/// A dictionary payload held as the compact JSON text of one object. Each record type it was read as is kept until
/// the text changes.
class DictionaryGenericPayload : public IMutableGenericPayload {
public:
    DictionaryGenericPayload() = default;
    /// The map written as JSON, keys unchanged.
    explicit DictionaryGenericPayload(const OrderedMap<QString, JsonValue>& map);

    OrderedMap<QString, JsonValue> GetPayloadDictionary() const override;
    bool Empty() const override { return !_dictionaryString.has_value(); }
    /// The compact JSON text; the payload must not be empty.
    QByteArray Text() const;

protected:
    std::shared_ptr<void> GetPayloadErased(std::type_index type, NameFormatting formatting,
                                           const Reader& read) const override;
    QByteArray ReadableText(NameFormatting formatting) const override;
    void SetText(const QByteArray& text) override;

private:
    std::optional<QByteArray> _dictionaryString;
    mutable std::map<std::type_index, std::shared_ptr<void>> _lazyCache;
};
