/*
 * Notes the names and values passed to a store and answers with values the test sets beforehand.
 * Nothing is kept between calls: a get after a put still finds null, and the return values do not
 * depend on what was put or removed.
 */
#pragma once

#include "connector/IPersistence.h"

#include <QList>

#include <utility>

namespace TestUtils {

/// Records the calls made to it, for tests of what uses a store.
class MockFilePersistence : public IPersistence {
public:
    QList<std::pair<QString, std::shared_ptr<void>>> GetParams;
    QList<std::pair<QString, QByteArray>> PutParams; ///< with the value as JSON
    bool PutReturn = true;
    QStringList RemoveParams;
    bool RemoveReturn = true;

    QString GetRaw(const QString&) override { throw StoreError("Not implemented"); }
    bool Remove(const QString& name) override
    {
        RemoveParams.append(name);
        return RemoveReturn;
    }
    bool Contains(const QString&) override { throw StoreError("Not implemented"); }
    QStringList Keys() override { throw StoreError("Not implemented"); }

protected:
    std::shared_ptr<void> GetErased(const QString& name, std::type_index, const Reader&) override
    {
        GetParams.append({name, nullptr});
        return nullptr;
    }
    bool PutErased(const QString& name, const Erased& value, bool raise) override
    {
        // Thrown before anything is recorded, so a put that asks for exceptions leaves PutParams
        // as it was.
        if (raise)
            throw StoreError("Not implemented");
        // Serialized at once, so the record shows the value as it stood at this put, whatever is
        // changed in it later.
        PutParams.append({name, value.write()});
        return PutReturn;
    }
};

} // namespace TestUtils
