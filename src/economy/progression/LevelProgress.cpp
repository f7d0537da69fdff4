#include "economy/progression/LevelProgress.h"

#include "backend/CommonMethods.h"
#include "backend/Corvane.h"
#include "engine/core/Files.h"
#include "game/dictionary/PvpBoardDisplaySettings.h"
#include "game/modes/EventRuntime.h"
#include "game/modes/assets/DailyChallengeSettings.h"
#include "game/modes/records/EventConfigurationBase.h"
#include "game/modes/util/EventUtil.h"

namespace Economy::LevelProgress {

namespace {

struct ChatUnlock {
    int ChatXPLevelRequired = 6;

    void Members(JsonMembers& member) { member.WithDefault("ChatXPLevelRequired", ChatXPLevelRequired, 6); }
};

struct Tables {
    std::shared_ptr<QList<LevelRow>> levels;
    std::shared_ptr<ProgressionChapterTable> chapters;
};

Tables& Current()
{
    static Tables tables;
    if (!tables.levels)
        tables.levels =
            std::make_shared<QList<LevelRow>>(Resources::Table<QList<LevelRow>>("properties/LevelTable_Blast"));
    if (!tables.chapters)
        tables.chapters = ProgressionChapterTable::BuiltIn();
    return tables;
}

} // namespace

const QList<LevelRow>& Levels()
{
    return *Current().levels;
}

std::shared_ptr<ProgressionChapterTable> Chapters()
{
    return Current().chapters;
}

void SetTables(std::shared_ptr<QList<LevelRow>> levels, std::shared_ptr<ProgressionChapterTable> chapters)
{
    Current() = {std::move(levels), std::move(chapters)};
}

int MaxLevel()
{
    return int(Levels().size()) - 1;
}

const LevelRow& Level(int level)
{
    static const LevelRow none;
    if (Levels().isEmpty())
        return none;
    return Levels().at(std::clamp(level, 0, MaxLevel()));
}

int ExpToNextLevel(int level)
{
    return Level(level).ExpToNextLevel;
}

std::optional<Global::EventReward> FirstReward(int level)
{
    if (level < 0 || level > MaxLevel() || Levels().at(level).Rewards.isEmpty())
        return std::nullopt;
    return Levels().at(level).Rewards.first();
}

std::shared_ptr<ProgressionChapter> GetChapterForLevel(int level)
{
    const auto& chapters = Chapters()->ProgressionChapters;
    if (chapters.isEmpty())
        return nullptr;
    if (level < 0)
        return chapters.first();
    for (int i = 0; i + 1 < chapters.size(); ++i)
        if (chapters[i]->LevelStartIndex <= level && level <= chapters[i + 1]->LevelStartIndex - 1)
            return chapters[i];
    return chapters.last();
}

QList<std::shared_ptr<ProgressionChapter>> GetChaptersUptoLevel(int level)
{
    const auto& chapters = Chapters()->ProgressionChapters;
    const int last = GetChapterIndexForLevel(level);
    return chapters.mid(0, last + 1);
}

int GetChapterIndex(const std::shared_ptr<ProgressionChapter>& chapter)
{
    return int(Chapters()->ProgressionChapters.indexOf(chapter));
}

int GetChapterIndexForLevel(int level)
{
    return GetChapterIndex(GetChapterForLevel(level));
}

int GetChapterLastLevel(const std::shared_ptr<ProgressionChapter>& chapter)
{
    const auto& chapters = Chapters()->ProgressionChapters;
    const int index = GetChapterIndex(chapter);
    if (index >= 0 && index + 1 < chapters.size())
        return chapters[index + 1]->LevelStartIndex - 1;
    return int(Levels().size()) - 1;
}

QList<LevelRow> GetChapterLevels(const std::shared_ptr<ProgressionChapter>& chapter)
{
    if (!chapter)
        return {};
    QList<LevelRow> levels;
    for (int level = chapter->LevelStartIndex; level <= GetChapterLastLevel(chapter) && level <= MaxLevel(); ++level)
        levels.append(Levels().at(level));
    return levels;
}

int DailyChallengeUnlockLevel()
{
    static const int level = Resources::Table<DailyChallengeSettings>("properties/DailyChallengeSettings").UnlockLevel;
    return level;
}

int EventsUnlockLevel()
{
    return EventsRuntime().Settings().UnlockLevel;
}

int ChatLevelRequired()
{
    Corvane* backend = Corvane::Existing();
    CommonMethods* common = backend ? backend->Get<CommonMethods>() : nullptr;
    if (!common)
        return ChatUnlock().ChatXPLevelRequired;
    const auto settings = common->SettingsData().GetClientProperty<std::optional<ChatUnlock>>("ChatSettings");
    return settings ? settings->ChatXPLevelRequired : ChatUnlock().ChatXPLevelRequired;
}

const PvpBoardDisplayObject& BoardDisplayOf(const EventConfigurationBase& config)
{
    return PvpBoardDisplaySettings::Get().GetBoardDisplayObjectFromEventConfig(
        BoardModeFacts{config.EventTagline, EventUtil::GetEventType(config) == MVEventType::Totaliser});
}

} // namespace Economy::LevelProgress
