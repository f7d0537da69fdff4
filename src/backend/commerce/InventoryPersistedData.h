/*
 * Keeps a local copy of what the player owns and saves it through CorvanePersistedData. Changes go
 * through InventoryPersistedData, which fetches the data or creates it, edits it and passes it
 * back to the base class's Set. Counts can be added to what is there or replaced as a whole from a
 * list of items.
 */
#pragma once

#include "backend/PersistedData.h"
#include "connector/wire/records/user/Item.h"

#include <QList>

/// How many of one named product the player owns.
class InventoryItemData {
public:
    InventoryItemData() = default;
    InventoryItemData(QString name, qint32 quantity) : _name(std::move(name)), _quantity(quantity) {}

    const QString& Name() const { return _name; }
    void SetName(const QString& name) { _name = name; }
    qint32 Quantity() const { return _quantity; }
    void SetQuantity(qint32 quantity) { _quantity = quantity; }

    void Members(JsonMembers& member)
    {
        member("_name", _name);
        member("_quantity", _quantity);
    }

private:
    QString _name;
    qint32 _quantity = 0;
};

/// The player's items, at most one entry a name.
class InventoryData {
public:
    const QList<InventoryItemData>& Items() const { return _items; }

    // Searches by name and adds to the entry found. The quantity may be negative, and an entry
    // that falls to 0 stays in the list: 3 held and -3 added leaves an entry with 0.
    void AddItem(const Item& item, int quantity)
    {
        for (InventoryItemData& entry : _items)
            if (entry.Name() == item.name) {
                entry.SetQuantity(entry.Quantity() + quantity);
                return;
            }
        _items.append({item.name, quantity});
    }
    /// One entry a name, with the counts of the answer.
    void SetItems(const QList<Item>& items)
    {
        // Without the clear, old counts would be added to the new ones. A name that occurs twice
        // in the list is summed, so 2 and 3 give one entry of 5.
        _items.clear();
        for (const Item& item : items)
            AddItem(item, item.count);
    }
    void ClearItems() { _items.clear(); }

    void Members(JsonMembers& member) { member("_items", _items); }

private:
    QList<InventoryItemData> _items;
};

class InventoryPersistedData : public CorvanePersistedData<InventoryData> {
public:
    explicit InventoryPersistedData(QString fileName = "InventoryData") : CorvanePersistedData(std::move(fileName)) {}

    QList<InventoryItemData> GetItems() { return GetOrCreateNew()->Items(); }
    void Add(const Item& item, int quantity)
    {
        auto data = GetOrCreateNew();
        data->AddItem(item, quantity);
        CorvanePersistedData::Set(data);
    }
    void AddOne(const Item& item) { Add(item, 1); }
    // Replaces the whole inventory, so an empty list leaves no items.
    void Set(const QList<Item>& items)
    {
        auto data = GetOrCreateNew();
        data->SetItems(items);
        CorvanePersistedData::Set(data);
    }
    using CorvanePersistedData::Set;
};
