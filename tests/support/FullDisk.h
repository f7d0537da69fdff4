#pragma once

#include "game/modes/rewards/EventReward.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "support/Testing.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

/// From here on no file of this process may grow, as on a full disk (the built-in server's too); `full` false gives
/// the room back.
inline void FillTheDisk(bool full = true)
{
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{full ? 0 : RLIM_INFINITY, RLIM_INFINITY};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    // Past the game's files, so that the game is the first to meet the full disk.
    QFile probe(TemporaryFolder() + "/probe");
    ASSERT_TRUE(probe.open(QIODevice::WriteOnly));
    ASSERT_NE(probe.write("x", 1) == 1 && probe.flush(), full);
}

/// What is owed of a currency: the pending rewards that a refused grant joined, for the next visit home to pay.
inline qint64 Owed(Global::EventCurrencies currency)
{
    qint64 sum = 0;
    if (const auto pending = SaveDataManager::Instance()->LastMatchRewards())
        for (const Global::EventReward& reward : *pending)
            if (reward.Currency == currency)
                sum += reward.Amount;
    return sum;
}
