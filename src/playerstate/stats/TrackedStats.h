#pragma once

#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"
#include "game/modes/rewards/EventReward.h"

#include <QList>
#include <QString>

#include <memory>

enum class TrackedStatType { Achievement = 0, TimedGoalSocial = 1, TimedGoalGameplay = 2 };

/// One level of a tracked stat: reached at the threshold, paid with the reward.
struct TrackedStatLevel {
    qint64 Threshold = 0;
    Global::EventReward Reward;

    bool operator==(const TrackedStatLevel&) const = default;
    void Members(JsonMembers& member)
    {
        member("Threshold", Threshold);
        member("Reward", Reward);
    }
};

/// The definition of an achievement or a daily goal.
struct TrackedStatInfo {
    bool Usable = false;
    QList<TrackedStatLevel> Levels;
    /// A text key; its text may hold "{0}" for the level's threshold.
    QString Description;
    TrackedStatType Type = TrackedStatType::Achievement;

    int MaxLevel() const { return int(Levels.size()) - 1; }
    QString GetDescriptionString(int level) const;

    bool operator==(const TrackedStatInfo&) const = default;
    void Members(JsonMembers& member)
    {
        member("Usable", Usable);
        member("Levels", Levels);
        member("Description", Description);
        member("Type", Type);
    }
};

using TrackedStatInfoMap = OrderedMap<QString, TrackedStatInfo>;

/// A read-only view of one set of definitions.
class TrackedStatsContainer {
public:
    explicit TrackedStatsContainer(TrackedStatInfoMap infos) : _infos(std::move(infos)) {}
    /// Null when there is no such stat.
    const TrackedStatInfo* GetTrackedStatInfo(const QString& name) const { return _infos.find(name); }
    const TrackedStatInfoMap& Infos() const { return _infos; }

private:
    TrackedStatInfoMap _infos;
};

/// One definition as an editable row.
struct TrackedStatsDictionaryWrapper {
    QString StatName;
    bool Usable = false;
    QString Description;
    TrackedStatType Type = TrackedStatType::Achievement;
    QList<TrackedStatLevel> Levels;
};

/// The definitions as the game ships them, replaced by the server's with every settings answer.
class TrackedStats {
public:
    /// The definitions of content/properties/TrackedStatSettings.json.
    static TrackedStats Shipped();

    TrackedStatInfoMap TrackedStatsInfos;
    QList<TrackedStatsDictionaryWrapper> TrackedStatsInfosWrapper;
    QString ExportData;

    void Import(const TrackedStatInfoMap& infos);
    std::shared_ptr<TrackedStatsContainer> GetContainer() const
    {
        return std::make_shared<TrackedStatsContainer>(TrackedStatsInfos);
    }
    /// For editing: the rows back into the map.
    void Export();
    /// For editing: the map from ExportData.
    void Import();
};
