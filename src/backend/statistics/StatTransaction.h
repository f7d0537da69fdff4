#pragma once

namespace CorvaneApi {

/// The base of records that collect changes of statistics to send in one update. A subclass declares its
/// statistics with DeclareStats (see StatDeclarations).
class StatTransaction {
public:
    virtual ~StatTransaction() = default;
};

} // namespace CorvaneApi
