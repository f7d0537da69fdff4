#pragma once

#include "multiplayer/rooms/Payloads.h"

/// Bytes, or none. A payload of zero bytes is present and not empty.
class ByteArrayPayload : public IMutablePayload {
public:
    ByteArrayPayload() = default;
    explicit ByteArrayPayload(const QByteArray& array) : _array(Own(array)) {}

    QByteArray GetByteArray() const override;
    bool Empty() const override { return !_array.has_value(); }
    void SetByteArray(const QByteArray& array) override { _array = Own(array); }

private:
    /// A deep copy, so that no caller shares the bytes; a null array counts as zero bytes.
    static QByteArray Own(const QByteArray& array) { return QByteArray(array.constData(), array.size()); }

    std::optional<QByteArray> _array;
};
