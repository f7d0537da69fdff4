#pragma once

#include <functional>
#include <memory>

class BrisolCache;

/// The cache protocol for one part of a record, which a record's ExtraCache runs on its parts before the record
/// itself is stored. The response cache sits above the records and lends them its DoCache here; while nothing is
/// lent, a record's parts are stored along with it and nothing more.
template <class T>
std::function<std::shared_ptr<T>(BrisolCache&, const std::shared_ptr<T>&)>& DoCachePart()
{
    static std::function<std::shared_ptr<T>(BrisolCache&, const std::shared_ptr<T>&)> doCache;
    return doCache;
}
