import QtQuick
import Lettaro

// Asks for a rating: five stars, then the rate button; closing it means later.
RateGamePopup {
    id: root

    anchors.fill: parent
    rateGameStars: [star1, star2, star3, star4, star5]
    rateGameButton: rateButton

    PopupFrame {
        titleKey: "rate_game_title"
        onCloseClicked: root.MaybeLater()
        onDimClicked: root.MaybeLater()

        Column {
            width: parent.width
            spacing: 28
            topPadding: 20

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 132
                height: 132
                name: "💜"
            }

            BodyLabel {
                width: parent.width
                textKey: "rate_game_description"
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8

                RateStar { id: star1; starRatingInt: 1 }
                RateStar { id: star2; starRatingInt: 2 }
                RateStar { id: star3; starRatingInt: 3 }
                RateStar { id: star4; starRatingInt: 4 }
                RateStar { id: star5; starRatingInt: 5 }
            }

            Item {
                width: parent.width
                height: Theme.buttonHeight

                PrimaryButton {
                    id: rateButton

                    objectName: "rateGame"
                    anchors.fill: parent
                    textKey: "rate_game_rate"
                    onClicked: root.RateGame()
                }

                BodyLabel {
                    anchors.fill: parent
                    visible: !rateButton.visible
                    color: Theme.inkSoft
                    textKey: "rate_game_tap_star"
                }
            }

            Button {
                objectName: "rateLater"
                width: parent.width
                color: Theme.sunk
                textColor: Theme.ink
                textKey: "rate_game_later"
                onClicked: root.MaybeLater()
            }
        }
    }
}
