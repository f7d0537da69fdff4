#pragma once

#include "drive/Driver.h"
#include "economy/progression/LevelProgress.h"
#include "economy/progression/ProgressionManager.h"
#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "playerstate/PlayerStateTesting.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "support/Testing.h"

namespace LevelsTesting {

using namespace Economy;
using Global::EventCurrencies;
using Global::EventReward;

/// The progression manager's tables: these levels, and chapters that start at the given levels.
inline void UseTables(const QList<ProgressionLevel>& levels, const QList<int>& chapterStarts)
{
    ProgressionManager* progression = ProgressionManager::Instance();
    progression->LevelTable()->ProgressionLevels = levels;
    auto& chapters = progression->ChapterTable()->ProgressionChapters;
    chapters.clear();
    for (int start : chapterStarts) {
        auto chapter = std::make_shared<ProgressionChapter>();
        chapter->LevelStartIndex = start;
        chapter->BackgroundSprite = "🌱";
        chapters.append(chapter);
    }
}

/// Levels of `needs` experience each, every level paying (index + 1) gems; chapters start at the given levels.
inline void UseLevels(const QList<int>& needs, const QList<int>& chapterStarts = {0})
{
    QList<ProgressionLevel> levels;
    for (int i = 0; i < needs.size(); ++i)
        levels.append({needs[i], {EventReward(EventCurrencies::Gem, i + 1)}});
    UseTables(levels, chapterStarts);
}

/// A logged-in player on a stage of the given height, with the whole-screen area tagged as the home screen does.
struct LevelsFixture {
    explicit LevelsFixture(int height = 1334)
    {
        Stage::Open(QSize(750, height));
        server.Start();
        Require(RunUntil([&] { return server.Merged(); }), "The user states were never merged");
        fullScreen = new QQuickItem(Stage::At(Layer::Scene));
        fullScreen->setSize({Stage::Width, Stage::Height()});
        SetTag(fullScreen, "areaFullScreen");
    }
    std::shared_ptr<MvPrivateUserStateData> Data() const { return UserStateUtil::Data(); }
    void SetLevel(int level, int exp, int lastCashedOut) const
    {
        Data()->CurrentLevel = level;
        Data()->CurrentExp = exp;
        Data()->LastLevelCashedOut = lastCashedOut;
    }

    PlayerStateServer server;
    QQuickItem* fullScreen = nullptr;
};

} // namespace LevelsTesting
