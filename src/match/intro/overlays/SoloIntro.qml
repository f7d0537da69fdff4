import QtQuick
import Lettaro

IntroCard {
    titleKey: "intro_solo_title"
    bodyKey: "intro_solo_body"
    accent: Theme.accent
    picture: "events/solo-background"
    extraContent: [
        SoloIntroScreen {
            roundNumberText: round
            targetScoreText: target
        },
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 18

            Chip {
                id: round

                icon: "🎯"
                color: Theme.accent
            }

            Chip {
                id: target

                icon: "⭐"
                color: Theme.rose
            }
        }
    ]
}
