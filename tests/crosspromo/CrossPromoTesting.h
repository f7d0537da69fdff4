/*
 * Builds the inputs for cross-promotion tests without a running server: a happening that is active
 * now and the campaign JSON to put in it. PromoJson's result is meant for PromoHappening's
 * customJson, and the two agree on picture names such as "wm-creative".
 */
#pragma once

#include "backend/happenings/HappeningData.h"
#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "support/Testing.h"

/// A cross-promotion happening that started a minute ago and runs for a week, with pictures at `base`.
inline CorvaneApi::Happenings::HappeningData PromoHappening(const QString& id, qint32 priority,
                                                            const QString& customJson,
                                                            const QString& base = "https://127.0.0.1/")
{
    // Read once, so that the start and the current time in the record are exactly a minute apart.
    const qint64 now = Clock::UtcNow().ToUnixMilliseconds();
    ScheduledHappeningInstance instance;
    instance.Id = id;
    instance.Name = "campaign " + id;
    instance.Priority = priority;
    instance.BaseType = "crossPromo";
    instance.StartTimeUtcEpochMs = now - 60000;
    instance.CurrentTimeUtcEpochMs = now;
    instance.MsDuration = 7 * 86400000LL;
    for (const char* name : {"wm-creative", "wm-overlay", "cq-creative", "cq-overlay"})
        instance.Resources.append(KeyValue(name, base + name + ".png"));
    instance.CustomJson = customJson;
    return CorvaneApi::Happenings::HappeningData(instance);
}

/// A campaign of two games on one placement, in English, with the given pacing and capping.
inline QString PromoJson(const QString& placement = "zuno_xpromo", const QString& pacing = "",
                         const QString& capping = "", const QString& extraGames = "")
{
    const QString asset =
        R"({"locale":"en","overlayImage":"%1-overlay","creativeImage":"%1-creative",)"
        R"("creativeTitle":"Play %2","creativeDescription":"A fine word game.","creativeCta":"Get it"})";
    // The code picks the pictures and the tracking path, the name fills the title: "Crossquill"
    // with "cq" gives "cq-creative", "Play Crossquill" and "/track/cq".
    const auto game = [&](const QString& name, const QString& code) {
        return R"({"gameId":")" + name + R"(","interstitialCreatives":{"placements":[")" + placement +
               R"("],"adjustUrl":"https://127.0.0.1/track/)" + code + R"(","localisedAssets":[)" +
               asset.arg(code, name) + "]}}";
    };
    // Empty pacing or capping becomes an empty object, which keeps the JSON valid. The extra games
    // follow the second game directly, so their text has to begin with a comma.
    return R"({"campaign":{"name":"x","crossPromoteTo":[{"gameId":"Wordmere","priority":0},)"
           R"({"gameId":"Crossquill","priority":0}],"availablePlacements":{"interstitial":[{"placementId":")" +
           placement + R"(","isActive":true,"pacing":)" + (pacing.isEmpty() ? "{}" : pacing) + R"(,"capping":)" +
           (capping.isEmpty() ? "{}" : capping) + R"(}]},"campaignCreatives":{"games":[)" + game("Wordmere", "wm") +
           "," + game("Crossquill", "cq") + extraGames + "]}}}";
}
