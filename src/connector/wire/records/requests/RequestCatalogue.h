#pragma once

#include "connector/wire/APIAttribute.h"

#include <QList>

/// Every request the client can send, by class name, with where it goes and how the executor treats it.
namespace RequestCatalogue {

struct Entry {
    const char* requestClass;
    const APIAttribute* attribute;
};

const QList<Entry>& Entries();

} // namespace RequestCatalogue
