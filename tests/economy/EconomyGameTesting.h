#pragma once

#include "backend/commerce/WalletPersistedData.h"
#include "economy/money/MoneyManager.h"

#include <QString>

#include <SQLiteCpp/SQLiteCpp.h>

/// The server's stored value of one query with a single number as its answer; 0 when there is no row.
inline qint64 ServerNumber(const QString& profile, const QString& query)
{
    SQLite::Database store((profile + "/server/server.sqlite").toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement read(store, query.toStdString());
    return read.executeStep() ? read.getColumn(0).getInt64() : 0;
}

/// The server's copy of the player's private record, as JSON text; empty when there is none.
inline QString ServerPrivateRecord(const QString& profile)
{
    SQLite::Database store((profile + "/server/server.sqlite").toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement read(store, "SELECT data FROM userStates WHERE type LIKE '%Private%'");
    return read.executeStep() ? QString::fromStdString(read.getColumn(0).getString()) : QString();
}

/// The player's gems in the game's wallet.
inline qint64 Gems()
{
    return MoneyManager::Instance()->DiamondWalletData()->GetAmount();
}

/// The player's gems in the server's wallet.
inline qint64 ServerGems(const QString& profile)
{
    return ServerNumber(profile, "SELECT amount FROM wallets WHERE currency = 10");
}
