import QtQuick
import Lettaro

IntroCard {
    titleKey: "intro_journey_title"
    bodyKey: "intro_journey_body"
    accent: Theme.go
    picture: "events/journey-background"
    extraContent: [
        JourneysIntroScreen {
            roundNumberText: round
            targetScoreText: target
            targetScoreHolder: target
        },
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 18

            Chip {
                id: round

                icon: "🏝️"
                color: Theme.go
            }

            Chip {
                id: target

                icon: "🎯"
                color: Theme.accent
            }
        }
    ]
}
