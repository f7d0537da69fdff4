import QtQuick
import Lettaro

IntroCard {
    titleKey: "intro_daily_title"
    bodyKey: "intro_daily_body"
    accent: Theme.gold
    picture: "events/daily-background"
    extraContent: [
        DailyChallengeIntroScreen {
            streakText: day
        },
        Chip {
            id: day

            anchors.horizontalCenter: parent.horizontalCenter
            icon: "🔥"
            color: Theme.gold
        }
    ]
}
