/*
 * Picks the cheer for a word, its text, and the pace at which a score counts up. The only state it
 * reads is the current match's bonus.
 */
#include "game/rules/ScoreUtil.h"

#include "engine/core/Faults.h"
#include "engine/core/Texts.h"
#include "game/rules/MatchModel.h"

namespace ScoreUtil {

// Tested from the highest bound down, each bound included: 30 is Amazing, 29 is Great, and 6 gets
// no cheer.
CheerType GetCheerType(int baseScore)
{
    if (baseScore >= 50)
        return CheerType::Spectacular;
    if (baseScore >= 30)
        return CheerType::Amazing;
    if (baseScore >= 10)
        return CheerType::Great;
    if (baseScore >= 7)
        return CheerType::Nice;
    return CheerType::None;
}

QString GetCheerMessage(CheerType cheerType)
{
    switch (cheerType) {
    case CheerType::Nice:
        return Translate("cheer_message_nice");
    case CheerType::Great:
        return Translate("cheer_message_great");
    case CheerType::Amazing:
        return Translate("cheer_message_amazing");
    case CheerType::Spectacular:
        return Translate("cheer_message_spectacular");
    case CheerType::Dicaro:
        // Reads through Current, so with no match it names the blank model's bonus.
        return "+" + QString::number(MatchMain::Model::Current().dicareeBonus()) + " " +
               Translate("ingame_points").toLower();
    default:
        throw Exception("cheerType: no cheer for " + ToText(cheerType));
    }
}

float GetScoreTickUpTime(int currentScore, int targetScore)
{
    // 20 points take 0.4 seconds, and 50 or more take the full second. Only the top is capped, so
    // a target below the current score gives a negative time.
    return std::min(float(targetScore - currentScore) * 0.02f, 1.0f);
}

} // namespace ScoreUtil
