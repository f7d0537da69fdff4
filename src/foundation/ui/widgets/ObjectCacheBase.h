#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQueue>

/// Objects loaded by path and handed out, and those handed back for the next asker. The base hands out nothing.
class ObjectCacheBase {
public:
    virtual ~ObjectCacheBase() = default;

    /// An object that was handed out goes to the back of the returned queue; any other is ignored.
    virtual void ReturnInstance(QObject* instance);
    virtual QObject* GetResource();
    virtual QObject* GetResource(const QString& path);

    qsizetype NumActive() const { return activePool.size(); }
    qsizetype NumInactive() const { return inactivePool.size(); }
    bool HasInactive() const { return !inactivePool.isEmpty(); }
    bool IsInActivePool(const QObject* object) const;
    bool IsInInActivePool(const QObject* object) const;

protected:
    QQueue<QPointer<QObject>> inactivePool;
    QList<QPointer<QObject>> activePool;
};
