#pragma once

#include <QQuickItem>

/// Gives the item it sits in a tag, for FindWithTag and the tutorials: `Area { tag: "areaPlayButton" }`.
class Area : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString tag READ Tag WRITE SetTag)

public:
    explicit Area(QQuickItem* parent = nullptr);

    QString Tag() const { return _tag; }
    void SetTag(const QString& tag);

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    QString _tag;
};
