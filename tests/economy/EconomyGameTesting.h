#pragma once

#include "backend/commerce/WalletPersistedData.h"
#include "drive/Driver.h"
#include "economy/money/MoneyManager.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Lifecycle.h"
#include "support/Testing.h"

#include <QHash>
#include <QPointer>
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

/// How a home view's rows were made: in the frame that made the view's own tree, and over all of its making.
struct RowsMade {
    int withTheView = -1;
    int inAll = 0;
};

/// Taps the tab at home and follows the making of its view, a `View`, frame by frame: the nodes of the kinds `Rows`
/// made in the frame that made the view, and in all. What was there before the tap counts for neither.
template <class View, class... Rows>
RowsMade RowsMadeWithTheView(const QString& tab)
{
    RowsMade made;
    // By address, with a guard: a node made where one that was seen has since been freed is a new one.
    QHash<const Node*, QPointer<Node>> seen;
    for (const QPointer<Node>& node : Lifecycle::Held() + Lifecycle::All())
        seen.insert(node.data(), node);
    FrameLoop::TimeFrames([&](double, double) {
        int rows = 0;
        bool view = false;
        // Held while the view is made, or let in already when what was left was made as it arrived.
        for (const QPointer<Node>& node : Lifecycle::Held() + Lifecycle::All()) {
            if (const auto was = seen.constFind(node.data()); was != seen.cend() && !was->isNull())
                continue;
            seen.insert(node.data(), node);
            view |= qobject_cast<View*>(node.data()) != nullptr;
            rows += (qobject_cast<Rows*>(node.data()) || ...) ? 1 : 0;
        }
        made.inAll += rows;
        if (view && made.withTheView < 0)
            made.withTheView = rows;
    });
    Require(Driver().Tap(tab), "No such tab");
    // Until no more rows come for a second: a slow machine makes fewer of them a frame.
    for (int last = -1, seconds = 0; made.inAll != last && seconds < 20; ++seconds) {
        last = made.inAll;
        RunSeconds(1);
    }
    FrameLoop::TimeFrames({});
    return made;
}
