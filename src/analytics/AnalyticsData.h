#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Enums.h"
#include "engine/core/Format.h"
#include "engine/core/OrderedMap.h"

#include <QString>

#include <optional>
#include <type_traits>

/// One parameter value of an analytics event. The server's copy takes every value as text, bools as "True" or
/// "False"; the analytics service takes a bool as the text "true" or "false", a double as a number and every other
/// value as the same text as the server. A missing text is sent as an empty one.
class AnalyticsValue {
public:
    enum class Kind { Bool, Double, Text };

    AnalyticsValue() : _text("") {}
    AnalyticsValue(bool value) : _kind(Kind::Bool), _text(value ? "True" : "False"), _bool(value) {}
    template <class T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
    AnalyticsValue(T value) : _text(QString::number(qint64(value))), _integer(qint64(value))
    {
    }
    /// The shortest text that reads back as the same float.
    AnalyticsValue(float value) : _text(ToText(value)) {}
    AnalyticsValue(double value) : _kind(Kind::Double), _text(ToText(value)), _double(value) {}
    AnalyticsValue(const QString& value) : _text(value.isNull() ? QString("") : value) {}
    AnalyticsValue(const char* value) : _text(value ? QString(value) : QString("")) {}
    AnalyticsValue(const std::optional<QString>& value) : AnalyticsValue(value.value_or(QString())) {}
    /// "[-][d.]hh:mm:ss[.fffffff]".
    AnalyticsValue(const TimeSpan& value) : _text(value.ToString()) {}
    /// The value's name, or its number when it has none.
    template <Enum E>
    AnalyticsValue(E value) : _text(EnumName(value))
    {
    }

    Kind GetKind() const { return _kind; }
    /// What the server's copy holds.
    const QString& Text() const { return _text; }
    bool Bool() const { return _bool; }
    double Double() const { return _double; }
    /// Set for whole numbers only.
    std::optional<qint64> Integer() const { return _integer; }

private:
    Kind _kind = Kind::Text;
    QString _text;
    bool _bool = false;
    double _double = 0;
    std::optional<qint64> _integer;
};

/// The parameters of one analytics event, in the order they were added. A key is there once: adding it again keeps
/// the first value, and AddUp adds amounts under one key.
class AnalyticsData {
public:
    AnalyticsData& Add(const QString& key, const AnalyticsValue& value)
    {
        if (!_entries.contains(key))
            _entries.insert(key, value);
        return *this;
    }
    AnalyticsData& AddIf(bool condition, const QString& key, const AnalyticsValue& value)
    {
        return condition ? Add(key, value) : *this;
    }
    /// Adds the amount to the whole number already under the key.
    AnalyticsData& AddUp(const QString& key, qint64 amount)
    {
        const AnalyticsValue* held = _entries.find(key);
        if (held && held->Integer())
            _entries.insert(key, *held->Integer() + amount);
        else
            Add(key, amount);
        return *this;
    }

    bool contains(const QString& key) const { return _entries.contains(key); }
    const AnalyticsValue* find(const QString& key) const { return _entries.find(key); }
    qsizetype size() const { return _entries.size(); }
    bool isEmpty() const { return _entries.isEmpty(); }
    QList<QString> keys() const { return _entries.keys(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    OrderedMap<QString, AnalyticsValue> _entries;
};
