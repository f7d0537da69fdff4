#pragma once

#include "connector/wire/records/statistics/RankingUpdate.h"
#include "engine/core/Json.h"

// The dictionary payloads and the room state of round-based rooms. They carry no name formatting of their own, so
// each is written in camel case: "RoundIndex" is "roundIndex".

struct SubmitRoundDictionaryPayload {
    qint32 RoundIndex = 0; ///< counted from 0
    double Score = 0;

    void Members(JsonMembers& member)
    {
        member("RoundIndex", RoundIndex);
        member("Score", Score);
    }
};

struct InviteToGameDictionaryPayload {
    QList<qint64> Invitees;

    void Members(JsonMembers& member) { member("Invitees", Invitees); }
};

struct DeclineGameDictionaryPayload {
    qint64 Inviter = 0;

    void Members(JsonMembers& member) { member("Inviter", Inviter); }
};

/// Added by the server when a player lets a round run out.
struct TimeoutRoundPlayerDictionaryPayload {
    qint32 RoundIndex = 0;
    qint64 UserId = 0;

    void Members(JsonMembers& member)
    {
        member("RoundIndex", RoundIndex);
        member("UserId", UserId);
    }
};

/// Added by the server when a game moved the players' rankings.
struct RankingUpdatePayload {
    QList<RankingUpdate> UpdatedRankings;

    void Members(JsonMembers& member) { member("UpdatedRankings", UpdatedRankings); }
};

/// The room's dictionary state: the round being played and when it times out.
struct RoundBasedDictionaryState {
    qint64 TimeoutAt = 0; ///< UTC epoch milliseconds
    qint32 CurrentRoundIndex = 0;

    void Members(JsonMembers& member)
    {
        member("TimeoutAt", TimeoutAt);
        member("CurrentRoundIndex", CurrentRoundIndex);
    }
};

/// The quality a player looking for a recorded game wishes for; sent as a matchmaking parameter, not a command.
struct RecordingQualityPayload {
    qint64 desiredQuality = 0;
    qint64 maxQualityDeviation = 0;

    static RecordingQualityPayload Create(qint64 desiredQuality, qint64 maxQualityDeviation)
    {
        return {desiredQuality, maxQualityDeviation};
    }
    void Members(JsonMembers& member)
    {
        member("desiredQuality", desiredQuality);
        member("maxQualityDeviation", maxQualityDeviation);
    }
};
