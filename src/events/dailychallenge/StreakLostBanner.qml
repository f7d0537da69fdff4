import QtQuick
import Lettaro

// The carousel's banner for a lost daily-challenge streak: the days lost, and a tap to win them back.
DailyChallengeStreakLostBanner {
    id: root

    daysString: days
    tintImage: tint
    sortOrderTag: "DailyChallengeStreakLost"
    analyticsName: "DailyChallengeStreakLost"
    width: 686
    height: 300

    Button {
        objectName: "streakLostBanner"
        anchors.fill: parent
        color: Theme.rose
        radius: Theme.radiusLarge
        onClicked: root.OnClick()

        Item {
            id: badge

            width: 190
            height: 190
            x: 36
            anchors.verticalCenter: parent.verticalCenter

            Picture {
                anchors.fill: parent
                name: "💔"
                opacity: 0.9
            }

            Label {
                id: days

                anchors.centerIn: parent
                anchors.verticalCenterOffset: -6
                color: Theme.onDark
                font.pixelSize: Theme.title
                style: Text.Outline
                styleColor: Qt.rgba(0.5, 0.05, 0.2, 0.6)
            }
        }

        Column {
            anchors.left: badge.right
            anchors.leftMargin: 28
            anchors.right: parent.right
            anchors.rightMargin: 32
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12

            Label {
                width: parent.width
                textKey: "daily_challenge_streak_lost_banner_title"
                wrapMode: Text.WordWrap
                color: Theme.onDark
                font.pixelSize: Theme.textLarge
            }

            Label {
                width: parent.width
                textKey: "daily_challenge_streak_lost_banner_body"
                wrapMode: Text.WordWrap
                color: Theme.onDark
                font.pixelSize: Theme.textSmall
                font.weight: Font.DemiBold
            }
        }
    }

    Rectangle {
        id: tint

        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Qt.rgba(0.06, 0.04, 0.22, 0)
    }
}
