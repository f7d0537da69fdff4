#pragma once

#include <QList>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

/// A small map that keeps its keys in the order they were added, also in JSON. Lookup is linear. It reads like a
/// QMap, but iterates over (key, value) pairs. Adding a key invalidates references into it.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries)
    {
        for (const auto& [key, value] : entries)
            insert(key, value);
    }

    /// Null when the key is absent.
    Value* find(const Key& key) { return const_cast<Value*>(std::as_const(*this).find(key)); }
    const Value* find(const Key& key) const
    {
        for (const Entry& entry : _entries)
            if (entry.first == key)
                return &entry.second;
        return nullptr;
    }

    bool contains(const Key& key) const { return find(key) != nullptr; }
    Value value(const Key& key, const Value& fallback = Value()) const
    {
        const Value* found = find(key);
        return found ? *found : fallback;
    }

    Value& operator[](const Key& key)
    {
        Value* found = find(key);
        return found ? *found : _entries.emplace_back(key, Value()).second;
    }
    void insert(const Key& key, Value value) { (*this)[key] = std::move(value); }
    bool remove(Key key)
    {
        return std::erase_if(_entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }
    void clear() { _entries.clear(); }
    /// Takes these entries in their order; a key given twice keeps its first place and its last value. It sorts
    /// rather than looking each key up, so that many entries, such as a large object read from outside, cost no more
    /// than sorting them.
    void assign(std::vector<Entry> entries)
    {
        std::vector<size_t> order(entries.size());
        for (size_t index = 0; index < order.size(); ++index)
            order[index] = index;
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            if (entries[a].first < entries[b].first)
                return true;
            return !(entries[b].first < entries[a].first) && a < b;
        });
        std::vector<bool> kept(entries.size(), true);
        for (size_t run = 0; run < order.size();) {
            size_t end = run + 1;
            while (end < order.size() && !(entries[order[run]].first < entries[order[end]].first))
                ++end;
            if (end - run > 1) {
                entries[order[run]].second = std::move(entries[order[end - 1]].second);
                for (size_t later = run + 1; later < end; ++later)
                    kept[order[later]] = false;
            }
            run = end;
        }
        _entries.clear();
        for (size_t index = 0; index < entries.size(); ++index)
            if (kept[index])
                _entries.push_back(std::move(entries[index]));
    }

    qsizetype size() const { return qsizetype(_entries.size()); }
    bool isEmpty() const { return _entries.empty(); }
    QList<Key> keys() const { return Column(&Entry::first); }
    QList<Value> values() const { return Column(&Entry::second); }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    template <class T>
    QList<T> Column(T Entry::* member) const
    {
        QList<T> column;
        for (const Entry& entry : _entries)
            column.append(entry.*member);
        return column;
    }

    std::vector<Entry> _entries;
};
