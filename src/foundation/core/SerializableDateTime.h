#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"

#include <QString>

#include <optional>

/// A date kept as one day-first text, "dd/MM/yyyy HH:mm:ss", so that a record reads the same on every device
/// whatever its language. The text is stored as the date reads: nothing converts it between local time and UTC.
class SerializableDateTime {
public:
    SerializableDateTime() = default;
    explicit SerializableDateTime(std::optional<DateTime> date) { SetDate(date); }

    /// Null or empty means no date. Reading a text that only the hand-split reading understands rewrites it in the
    /// canonical form, which is why it is mutable.
    mutable QString m_dateString;

    /// No date for a text that cannot be read; the text is then left as it was.
    std::optional<DateTime> Date() const;
    void SetDate(std::optional<DateTime> date);
    const QString& DateString() const { return m_dateString; }

    /// The canonical text of a date.
    static QString ToCanonicalText(const DateTime& date);

    void Members(JsonMembers& member) { member("m_dateString", m_dateString); }
};
